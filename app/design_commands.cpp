/*
 * Carries out the design commands on the open plan through the CommandFrame: source and system
 * parameters, the sections and network dialogs, automatic design, pipe routing, head layout and
 * zoning. The commands that edit objects record those edits as one undo step between beginStep and
 * endStep. They then mark the view modified, refresh it and call commandsChanged. The sections and
 * network dialogs are modeless and held in QPointer members, so a second request brings the open
 * one forward, and closeWindows deletes whichever still exist.
 */
#include "app/design_commands.h"

#include <QCheckBox>
#include <QDialog>

#include "app/calculation_dialogs.h"
#include "app/command_frame.h"
#include "app/design_dialog.h"
#include "app/frame_commands.h"
#include "app/layout_dialog.h"
#include "app/network_dialog.h"
#include "app/object_dialogs.h"
#include "app/options_bar.h"
#include "app/routing_dialog.h"
#include "app/section_dialog.h"
#include "app/zoning_dialog.h"
#include "editing/ui/plan_view.h"
#include "hydraulics/system_parameters.h"
#include "objects/polylines.h"
#include "platform/message_sink.h"
#include "platform/numtext.h"
#include "platform/qt_text.h"
#include "sections/section_list.h"
#include "startup/application.h"
#include "watering/coverage.h"

using platform::cp;
using platform::toQString;

namespace {

// A preview's figures as the plan view draws them.
std::vector<CProjWnd::PreviewHead> previewHeads(std::vector<layout::PreviewFigure> figures) {
  std::vector<CProjWnd::PreviewHead> heads;
  heads.reserve(figures.size());
  // Keeps each figure's position, outline, closed flag and colour, with 0 in the second field;
  // outlines are moved out of the by-value argument.
  for (layout::PreviewFigure& f : figures) heads.push_back({f.at, 0, std::move(f.outline), f.closed, f.colour});
  return heads;
}

}  // namespace

CProjWnd* DesignCommands::view() const { return frame_.planView(); }
CMUndo& DesignCommands::undo() { return frame_.history(); }

void DesignCommands::sourceParameters() {
  if (!view()) return;
  CGraphicPlane& doc = view()->document();
  CDlgSourceParams dlg(doc.sourcePressure, doc.sourceCapacity, frame_.dialogParent());
  std::optional<SourceParameters> accepted;
  if (dlg.exec() == QDialog::Accepted) accepted = SourceParameters{dlg.pressure(), dlg.capacity()};
  // Called even when the dialog is cancelled, with an empty optional. The view is marked and
  // refreshed only when it reports a change.
  if (ChangeSourceParameters(doc, accepted)) {
    view()->modified = true;
    view()->refresh();
  }
}

void DesignCommands::sectionsDialog() {
  if (!view() || !app().projectOpen) return;
  if (bringForward(sections_)) return;
  auto* dlg = new CDlgSecSel(*view(), frame_.dialogParent());
  // The main window is the context object, so these connections end when it is destroyed.
  QObject::connect(dlg, &CDlgSecSel::systemParametersRequested, frame_.dialogParent(), [this] { systemParameters(); });
  QObject::connect(dlg, &CDlgSecSel::autoZonesRequested, frame_.dialogParent(), [this] { autoZones(); });
  QObject::connect(dlg, &CDlgSecSel::sectionsChanged, frame_.dialogParent(), [this] {
    if (view()) view()->refresh();
  });
  sections_ = dlg;
  frame_.placeAtPlanCorner(dlg);
  dlg->show();
}

void DesignCommands::systemParameters() {
  if (!view() || !app().projectOpen) return;
  CDlgSystemParams dlg(view()->document(), frame_.dialogParent());
  dlg.exec();
}

void DesignCommands::networkAnalysis() {
  if (!frame_.projectOrTell()) return;
  // One at a time: asked again, the open one comes forward with fresh figures.
  if (network_) {
    // network_ is only ever set to a CDlgNetwork, below.
    static_cast<CDlgNetwork*>(network_.data())->recompute();
    bringForward(network_);
    return;
  }
  auto* dlg = new CDlgNetwork(view()->document(), [this](const network::SizingResult& s) { applySizing(s); }, frame_.dialogParent());
  // Deletes itself on close; the QPointer then reads null, so the next request builds a fresh
  // dialog.
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  network_ = dlg;
  QObject::connect(dlg, &CDlgNetwork::objectChosen, frame_.dialogParent(), [this](int index) { showObject(index); });
  frame_.placeAtPlanCorner(dlg);
  dlg->show();
}

void DesignCommands::switchNetworkMap() {
  if (!view() || !app().projectOpen) {
    // Unchecks the command's action, so its toggle does not stay on without a project.
    if (QAction* a = frame_.action(kCmdNetworkMap)) a->setChecked(false);
    platform::tell(cp(tr("Musisz najpierw stworzyć projekt, albo otworzyć istniejący")), cp(tr("Info !!!!")));
    return;
  }
  QCheckBox* box = frame_.optionsBar()->checkBox(1062);
  box->setChecked(!box->isChecked());
}

void DesignCommands::applySizing(const network::SizingResult& sizing) {
  if (!view()) return;
  CGraphicPlane& doc = view()->document();
  // beforeChange records each object before it changes and added records each new pipe, all in one
  // step. The step is closed even when nothing changed, and then the view stays unmodified.
  undo().beginStep();
  network::SizingEdits edits;
  edits.beforeChange = [this](CWBase& o) { undo().pushSnapshot(o); };
  edits.added = [this](CWBase& o) { undo().pushToggle(o, kTypePipe); };
  const int changed = network::applySizing(doc, sizing, edits);
  undo().endStep();
  if (changed == 0) return;
  view()->modified = true;
  view()->refresh();
  frame_.commandsChanged();
}

void DesignCommands::designAutomatically() {
  if (!frame_.projectOrTell()) return;
  CGraphicPlane& doc = view()->document();
  CProjWnd* plan = view();
  // The preview callback draws the proposed figures in the plan view while the dialog is open.
  CDlgDesign dlg(doc, plan->editor().selectedPrimitive(), [plan](const design::Result& r) {
    plan->setPreviewHeads(previewHeads(design::preview(plan->document(), r)));
  }, frame_.dialogParent());
  // Beside the plan, so that the preview stays in sight.
  frame_.placeAtPlanCorner(&dlg);
  // A cancelled dialog or a failed result puts nothing on the plan and opens no undo step.
  if (dlg.exec() != QDialog::Accepted || !dlg.result().ok) return;
  undo().beginStep();
  network::SizingEdits edits;
  edits.beforeChange = [this](CWBase& o) { undo().pushSnapshot(o); };
  edits.added = [this](CWBase& o) { undo().pushToggle(o, o.GetType()); };
  // The callback puts the section table's state into the same step, so undoing the design restores
  // the sections together with the objects.
  design::apply(doc, sectionList(), dlg.result(), dlg.options(), edits, [this] {
    // The section table goes back with the heads.
    undo().pushState([] { return std::static_pointer_cast<void>(std::make_shared<CSectionList>(sectionList())); },
                    [](const std::shared_ptr<void>& state) { sectionList() = *std::static_pointer_cast<CSectionList>(state); });
  });
  undo().endStep();
  view()->modified = true;
  view()->refresh();
  if (sections_) static_cast<CDlgSecSel*>(sections_.data())->refreshRows();
  frame_.commandsChanged();
}

void DesignCommands::routePipes() {
  if (!frame_.projectOrTell()) return;
  CGraphicPlane& doc = view()->document();
  CDlgRoute dlg(doc, frame_.dialogParent());
  if (dlg.exec() != QDialog::Accepted) return;
  undo().beginStep();
  network::SizingEdits edits;
  edits.beforeChange = [this](CWBase& o) { undo().pushSnapshot(o); };
  edits.added = [this](CWBase& o) { undo().pushToggle(o, o.GetType()); };
  const routing::Piped piped = routing::routeAndSize(doc, application().sets.get(), dlg.options(), edits);
  // The step is closed before ok is checked, whatever the routing did.
  undo().endStep();
  if (!piped.ok) {
    // Nothing was put on the plan.
    if (piped.errorObject >= 0) showObject(piped.errorObject);
    platform::tell(piped.error, cp(tr("Poprowadź rury")), platform::MessageIcon::Warning);
    return;
  }
  view()->modified = true;
  view()->refresh();
  frame_.commandsChanged();
  // Lateral lengths are summed over the sections for the report, and each unmet sizing warning
  // goes on its own line below it.
  double laterals = 0;
  for (const routing::SectionRoute& s : piped.route.sections) laterals += s.lateralM;
  std::string text = cp(tr("Sekcji z nowymi rurami: %1, rury boczne %2 m, rura główna %3 m, zaworów: %4.")
                            .arg(static_cast<qulonglong>(piped.route.sections.size()))
                            .arg(toQString(platform::formatFixedComma(laterals, 1)))
                            .arg(toQString(platform::formatFixedComma(piped.route.mainM, 1)))
                            .arg(static_cast<qulonglong>(piped.route.valves.size())));
  for (const network::Warning& w : piped.sizing.unmet) text += "\n" + w.text;
  platform::tell(text, cp(tr("Poprowadź rury")));
}

void DesignCommands::layOutSelected() {
  if (!frame_.projectOrTell()) return;
  CPrimitive* area = view()->editor().selectedPrimitive();
  // Needs a selected, undeleted watered surface; otherwise the message says which areas qualify.
  if (!area || area->deleted || !isWateredSurface(*area)) {
    platform::tell(cp(tr("Zaznacz na planie trawnik, kwiaty, drzewa i krzewy, żywopłot albo obszar "
                         "„Inne”, w którym mają stanąć zraszacze.")),
                   cp(tr("Rozmieść zraszacze")));
    return;
  }
  layOutHeads(area);
}

void DesignCommands::layOutHeads(CPrimitive* area) {
  if (!view() || !app().projectOpen || !area || area->deleted) return;
  CGraphicPlane& doc = view()->document();
  CProjWnd* plan = view();
  // Where pipes already run in the area, the heads work at the pressure
  // the network gives there.
  const double networkPressure = layout::networkPressureIn(doc, application().sets.get(), *area);
  CDlgLayout dlg(doc, *area, networkPressure, [plan](const layout::Result& r, const layout::Options& o) {
    plan->setPreviewHeads(previewHeads(layout::preview(plan->document(), r, o)));
  }, frame_.dialogParent());
  frame_.placeAtPlanCorner(&dlg);
  if (dlg.exec() != QDialog::Accepted || !dlg.result().ok) return;
  // The heads placed as one step of the history.
  undo().beginStep();
  // Each placed object is recorded as a toggle, so one undo removes all the heads of this layout.
  for (CWBase* o : layout::place(doc, dlg.result(), dlg.options())) undo().pushToggle(*o, o->GetType());
  undo().endStep();
  view()->modified = true;
  view()->refresh();
  frame_.commandsChanged();
}

void DesignCommands::autoZones() {
  if (!view() || !app().projectOpen) return;
  CGraphicPlane& doc = view()->document();
  CDlgAutoZones dlg(doc, frame_.dialogParent());
  if (dlg.exec() != QDialog::Accepted || !dlg.result().ok) return;
  undo().beginStep();
  // The section table goes back with the heads.
  undo().pushState([] { return std::static_pointer_cast<void>(std::make_shared<CSectionList>(sectionList())); },
                  [](const std::shared_ptr<void>& state) { sectionList() = *std::static_pointer_cast<CSectionList>(state); });
  // Each object the zoning changes is snapshotted first, in the same step as the section table.
  zoning::apply(doc, sectionList(), dlg.result(), [this](CWBase& o) { undo().pushSnapshot(o); });
  undo().endStep();
  view()->modified = true;
  view()->refresh();
  if (sections_) static_cast<CDlgSecSel*>(sections_.data())->refreshRows();
  frame_.commandsChanged();
}

void DesignCommands::showObject(int index) {
  if (!view()) return;
  CGraphicPlane& doc = view()->document();
  // Indices out of range or naming a deleted object are ignored. Otherwise the object is selected,
  // and the view scrolls only when its point lies outside the viewport.
  if (index < 0 || index >= static_cast<int>(doc.objects().size()) || doc.objects()[index]->deleted) return;
  CWBase& o = *doc.objects()[index];
  doc.selected = &o;
  // Brought to the middle of the view when it lies outside it.
  PointD at = network::placeOf(o);
  if (const auto* line = dynamic_cast<const CWPolyline*>(&o); line && !line->verticesU.empty()) {
    // For a polyline the point is the mean of its vertices; for example, (0,0) and (10,4) give
    // (5,2).
    double x = 0, y = 0;
    for (const PointD& v : line->verticesU) x += v.x, y += v.y;
    at = {x / line->verticesU.size(), y / line->verticesU.size()};
  }
  // Plan units times zoom give pixels, and the scroll origin shifts them into the viewport. For
  // example, at zoom 2 a point at (100,50) is pixel (200,100), and with origin (-150,0) it lies at
  // (50,100). The new origin, half the viewport minus the pixel, puts the point in the middle.
  const platform::Point px{static_cast<int>(at.x * doc.zoom), static_cast<int>(at.y * doc.zoom)};
  const platform::Point origin = view()->scrollOrigin();
  const QSize size = view()->viewport()->size();
  const int sx = px.x + origin.x, sy = px.y + origin.y;
  if (sx < 0 || sy < 0 || sx >= size.width() || sy >= size.height())
    view()->setScrollOrigin({size.width() / 2 - px.x, size.height() / 2 - px.y});
  view()->refresh();
}

void DesignCommands::closeWindows() {
  // Deletes whichever of the two modeless dialogs is still open; their QPointers then read null.
  for (QPointer<QDialog>* d : {&sections_, &network_})
    if (*d) delete d->data();
}
