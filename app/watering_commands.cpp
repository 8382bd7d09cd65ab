/*
 * Serves the watering commands of the open project, each of which first checks that a project is
 * open. The coverage analysis is a modeless dialog that deletes itself on close; `coverage_`
 * tracks it, and the options it reports are kept in `coverageOptions_` and passed to the view. The
 * climate editor is modal and, when accepted, records the old climate as one history step before
 * writing the new one. The schedule dialog is modal and turns its buttons into frame commands or a
 * nested climate edit.
 */
#include "app/watering_commands.h"

#include <QCheckBox>
#include <QDialog>

#include "app/command_frame.h"
#include "app/coverage_dialog.h"
#include "app/frame_commands.h"
#include "app/options_bar.h"
#include "app/schedule_dialog.h"
#include "editing/ui/plan_view.h"
#include "platform/message_sink.h"
#include "platform/qt_text.h"
#include "sections/section_list.h"

using platform::cp;

CProjWnd* WateringCommands::view() const { return frame_.planView(); }
CMUndo& WateringCommands::undo() { return frame_.history(); }

void WateringCommands::coverageAnalysis() {
  if (!frame_.projectOrTell()) return;
  // One at a time: asked again, the open one comes forward with fresh figures.
  if (coverage_) {
    // The cast holds because `coverage_` is only ever set to the `CDlgCoverage` made below.
    static_cast<CDlgCoverage*>(coverage_.data())->recompute();
    bringForward(coverage_);
    return;
  }
  auto* dlg = new CDlgCoverage(view()->document(), coverageOptions_, frame_.dialogParent());
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  coverage_ = dlg;
  // The options outlive the dialog, so the next analysis opens with them; the view is checked
  // because it may be gone when the signal arrives.
  QObject::connect(dlg, &CDlgCoverage::optionsChanged, frame_.dialogParent(), [this](const CoverageOptions& o) {
    coverageOptions_ = o;
    if (view()) view()->setCoverageOptions(o);
  });
  QObject::connect(dlg, &CDlgCoverage::showMapRequested, frame_.dialogParent(), [this](int section) { frame_.optionsBar()->showCoverage(section); });
  dlg->show();
}

void WateringCommands::switchCoverageMap() {
  if (!view() || !app().projectOpen) {
    // Unchecks the map action so it does not stay on with no project.
    if (QAction* a = frame_.action(kCmdCoverageMap)) a->setChecked(false);
    platform::tell(cp(tr("Musisz najpierw stworzyć projekt, albo otworzyć istniejący")), cp(tr("Info !!!!")));
    return;
  }
  // The map is switched by flipping the options bar's box, not the view directly.
  QCheckBox* box = frame_.optionsBar()->checkBox(1060);
  box->setChecked(!box->isChecked());
}

bool WateringCommands::editClimate() {
  if (!frame_.projectOrTell()) return false;
  CGraphicPlane& doc = view()->document();
  CDlgClimate dlg(doc.climate, sectionList().count(), frame_.dialogParent());
  if (dlg.exec() != QDialog::Accepted) return false;
  CGraphicPlane* target = &doc;
  // Pushed while `doc.climate` still holds the old values: the first lambda copies the climate
  // into a shared state, the second writes such a copy back into the same document.
  undo().pushState([target] { return std::static_pointer_cast<void>(std::make_shared<SiteClimate>(target->climate)); },
                  [target](const std::shared_ptr<void>& state) { target->climate = *std::static_pointer_cast<SiteClimate>(state); });
  doc.climate = dlg.climate();
  view()->modified = true;
  frame_.commandsChanged();
  return true;
}

void WateringCommands::showSchedule() {
  if (!frame_.projectOrTell()) return;
  CGraphicPlane& doc = view()->document();
  // Without a climate the table comes first.
  if (!doc.climate.used && !editClimate()) return;
  using Action = CDlgSchedule::Action;
  // Report and export buttons run the frame's own commands, so they behave as the matching menu
  // entries do.
  CDlgSchedule dlg(doc, [this](Action a) {
    switch (a) {
      case Action::SaveReport: frame_.runCommand(kCmdScheduleSave); break;
      case Action::PrintReport: frame_.runCommand(kCmdSchedulePrint); break;
      case Action::ExportCsv: frame_.runCommand(kCmdScheduleCsv); break;
      case Action::ExportPdf: frame_.runCommand(kCmdSchedulePdf); break;
      case Action::PrintProgramme: frame_.runCommand(kCmdProgrammePrint); break;
      case Action::EditClimate: editClimate(); break;
    }
  }, frame_.dialogParent());
  dlg.exec();
}

void WateringCommands::closeWindows() {
  // A closed dialog has already deleted itself and left the `QPointer` null, so only an open one
  // is deleted here.
  if (coverage_) delete coverage_.data();
}
