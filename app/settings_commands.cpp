/*
 * Runs the settings commands of the main window. Each method opens one dialog on the application's
 * settings or on the open plan's document, then carries the result back into the settings, the
 * document, the autosave timer, the equipment palette or the reports. view() may be null when no
 * plan is open, so each method that touches the plan checks it first. Some dialogs write into the
 * settings or their own fields while they are open, so their results are taken whether the dialog
 * was accepted or not. The plan is marked modified only when a dialog reports a change or the
 * copied fields differ.
 */
#include "app/settings_commands.h"

#include <QDialog>
#include <string>
#include <vector>

#include "app/command_frame.h"
#include "app/palette.h"
#include "app/set_dialogs.h"
#include "app/settings_dialogs.h"
#include "app/small_dialogs.h"
#include "editing/ui/plan_view.h"
#include "platform/file_sys.h"
#include "platform/message_sink.h"
#include "platform/qt_text.h"
#include "reports/reports.h"
#include "sections/extra_elements.h"
#include "settings/registry_values.h"
#include "startup/application.h"

using platform::cp;

CProjWnd* SettingsCommands::view() const { return frame_.planView(); }
CMUndo& SettingsCommands::undo() { return frame_.history(); }

void SettingsCommands::preferences() {
  CDlgSettings dlg(app().settings, frame_.dialogParent());
  dlg.exec();
  // However it was closed, the colours shown are taken.
  dlg.takeColours();
  // The dialog writes autosaveMinutes into the settings as it is typed, so the timer is reset from
  // the settings once the dialog closes.
  application().autosave.setInterval(app().settings.autosaveMinutes);
  if (view()) view()->refresh();
}

void SettingsCommands::projectProperties() {
  // Returns at once when projectOrTell reports that no project is open.
  if (!frame_.projectOrTell()) return;
  CGraphicPlane& doc = view()->document();
  CDlgProjProp dlg(doc, app().settings, frame_.dialogParent());
  dlg.exec();
  // However it was closed, the fields go into the project.
  const std::vector<std::string> before{doc.investor, doc.objectName, doc.projectNo, doc.projectDate,
                                        doc.companyName, doc.companyAddress, doc.companyPhone, doc.companyEmail,
                                        doc.companyWww, doc.companyLogo, doc.author};
  // The two snapshots list the same eleven fields in the order copyInto writes them. The plan is
  // marked modified only if one of them differs, so opening the dialog and closing it untouched
  // leaves the plan clean.
  dlg.copyInto(doc);
  const std::vector<std::string> after{doc.investor, doc.objectName, doc.projectNo, doc.projectDate,
                                       doc.companyName, doc.companyAddress, doc.companyPhone, doc.companyEmail,
                                       doc.companyWww, doc.companyLogo, doc.author};
  if (before != after) view()->modified = true;
}

// vat chooses both the kind of dialog and its starting value: the VAT percent or the price
// multiplier.
void SettingsCommands::priceValue(bool vat) {
  AppSettings& s = app().settings;
  CDlgPriceValue dlg(vat ? CDlgPriceValue::Kind::Vat : CDlgPriceValue::Kind::Multiplier,
                     vat ? s.vatPercent : s.priceMultiplier, frame_.dialogParent());
  // Only an accepted dialog changes a price; take() has already checked the range by then.
  if (dlg.exec() == QDialog::Accepted) {
    // Taken for the run; "Zachowaj" also keeps it in the configuration.
    if (vat)
      reports::setVatPercent(dlg.value, dlg.keep);
    else
      reports::setPriceMultiplier(dlg.value, dlg.keep);
  }
  // The extra report elements take the prices as they now stand.
  if (!vat) extraReportElements().resolve(application().catalogue);
}

void SettingsCommands::connectionSets() {
  CDBSets* sets = application().sets.get();
  if (!sets) return;
  // The plan's document is passed only when a plan window is open, otherwise null.
  CDlgEditSets dlg(*sets, application().catalogue, view() ? &view()->document() : nullptr, frame_.dialogParent());
  dlg.exec();
  // The editor keeps its work on every exit.
  if (!sets->save(platform::fileSys().dirPath(platform::UserDataDir)))
    platform::tell(cp(tr("Nie można zapisać pliku zestawów (sets.zdb).")), cp(tr("Info!!")),
                   platform::MessageIcon::Error);
  // The palette reloads its list from the sets as they were just saved.
  frame_.equipmentPalette()->refreshSetList(sets);
  if (view()) {
    if (dlg.planChanged) view()->modified = true;
    view()->refresh();
  }
}

void SettingsCommands::extraElements() {
  // Needs both a plan window and an open project; otherwise it returns without a message.
  if (!view() || !app().projectOpen) return;
  CDlgAddRepSec dlg(extraReportElements(), application().catalogue, frame_.dialogParent());
  dlg.exec();
  if (dlg.changed) view()->modified = true;
}

void SettingsCommands::gridSettings() {
  if (!view()) {
    platform::tell(cp(tr("Musi być otwarty projekt aby ustawić parametry siatki.")), cp(tr("Info !!!")));
    return;
  }
  CGraphicPlane& doc = view()->document();
  CDlgGrid dlg(doc.gridStep, app().settings.gridColour, frame_.dialogParent());
  dlg.exec();
  // The dialog's step follows the typed text even when it is closed with Esc, which is why the
  // step is checked again here.
  app().settings.gridColour = dlg.colour();
  // A step of nothing cannot be drawn: the grid keeps its step.
  if (dlg.step > 0) doc.gridStep = dlg.step;
  view()->refresh();
}
