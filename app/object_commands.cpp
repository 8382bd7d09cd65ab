/*
 * Carries out the object-level commands of the plan: fill, label angle, text, radius reduction,
 * object list, shape transform and the palette's calculation dialogs. Each command reaches the
 * plan view, the undo history and the dialog parent through the CommandFrame. Without an open
 * view, every command except the calculator returns at once. An undo entry is pushed only when the
 * object actually changed, using a clone taken before the edit. The modeless dialogs are held in
 * QPointer slots, one per kind, and closeWindows removes the ones that work on the project's
 * objects.
 */
#include "app/object_commands.h"

#include <QDialog>

#include "app/calculation_dialogs.h"
#include "app/command_frame.h"
#include "app/object_dialogs.h"
#include "app/palette.h"
#include "editing/ui/plan_view.h"
#include "editing/ui/transform_dialog.h"
#include "objects/polylines.h"
#include "objects/text_dimension.h"
#include "startup/application.h"

CProjWnd* ObjectCommands::view() const { return frame_.planView(); }
CMUndo& ObjectCommands::undo() { return frame_.history(); }

void ObjectCommands::editFill(CPrimitive* shape) {
  if (!view() || !shape) return;
  CDlgFillSel dlg(shape->fillKind, shape->fillColour, frame_.dialogParent());
  dlg.exec();
  // However the dialog was closed, the shape takes what it shows.
  auto before = shape->clone();
  applyFillChoice(*shape, dlg.fillKind, dlg.colour());
  if (before->fillKind != shape->fillKind || before->fillColour != shape->fillColour)
    undo().pushCopy(*shape, std::move(before));
  view()->refresh();
}

void ObjectCommands::rotateLabel(CWBase* object) {
  if (!view() || !object) return;
  int* angle = nullptr;
  if (auto* line = dynamic_cast<CWPolyline*>(object)) angle = &line->labelAngle;
  else if (auto* dimension = dynamic_cast<CWDimension*>(object)) angle = &dimension->labelAngle;
  if (!angle) return;
  // Taken before the dialog, because the dialog writes the angle through the pointer and refreshes
  // the view while it is open.
  auto before = object->clone();
  const int start = *angle;
  CDLGRotText dlg(*angle, [this] { view()->refresh(); }, frame_.dialogParent());
  dlg.exec();
  if (*angle != start) undo().pushCopy(*object, std::move(before));
  view()->refresh();
}

void ObjectCommands::editText(CWBase* object) {
  auto* text = dynamic_cast<CWText*>(object);
  if (!view() || !text) return;
  const TextSettings start = TextSettings::fromText(*text);
  CDLGFonSettings dlg(start, frame_.dialogParent());
  dlg.exec();
  // Unchanged settings leave no undo entry and need no refresh.
  if (dlg.settings == start) return;
  // The clone is taken before applyTo, so undo brings back the text as it was.
  undo().pushCopy(*text, text->clone());
  dlg.settings.applyTo(*text);
  view()->refresh();
}

void ObjectCommands::placeText(platform::Point at) {
  if (!view()) return;
  CDLGFonSettings dlg(TextSettings{}, frame_.dialogParent());
  dlg.exec();
  // An empty text would be an object nobody can see or pick.
  if (dlg.settings.text.empty()) return;
  CGraphicPlane& doc = view()->document();
  auto text = std::make_unique<CWText>();
  // The new text is placed at the clicked point, using the document's current zoom.
  text->PlaceAt(at, doc.zoom);
  dlg.settings.applyTo(*text);
  CWBase* added = doc.addObject(kTypeText, std::move(text));
  // The addition is recorded as a toggle, so undo can remove the new object again.
  undo().pushToggle(*added, kTypeText);
  view()->refresh();
}

void ObjectCommands::reduceRadius(CWBase* object) {
  if (!view() || !object) return;
  // One at a time: a new one replaces the open one.
  if (reduction_) reduction_->close();
  // Held in a shared_ptr so that the copied lambda below can keep the pre-edit state until the
  // dialog finishes.
  auto before = std::shared_ptr<CWBase>(object->clone());
  auto* dlg = new CDlgReduction(*object, [this] {
    if (!view()) return;
    view()->modified = true;
    view()->refresh();
  }, frame_.dialogParent());
  reduction_ = dlg;
  // The frame is the connection's context. On finish, undo gets a fresh clone of the old state
  // only if the reduction changed.
  QObject::connect(dlg, &QDialog::finished, frame_.dialogParent(), [this, object, before] {
    if (view() && object->GetReduction() != before->GetReduction()) undo().pushCopy(*object, before->clone());
  });
  dlg->show();
}

void ObjectCommands::objectList() {
  if (!view()) return;
  // One at a time; it belongs to the plan view and goes with the project.
  if (bringForward(objectList_)) return;
  auto* dlg = new CDlgObjList(view()->document(), [this] {
    if (view()) view()->refresh();
  }, view());
  objectList_ = dlg;
  dlg->show();
}

void ObjectCommands::transformShape(CPrimitive* shape) {
  auto* poly = dynamic_cast<CPoly*>(shape);
  // Only a live polygon can be transformed, and not while scaling is open.
  if (!view() || !poly || poly->deleted || frame_.scalingOpen()) return;
  CDlgTransform dlg(*view(), undo(), *poly, frame_.dialogParent());
  frame_.placeAtPlanCorner(&dlg);
  dlg.exec();
}

void ObjectCommands::paletteDialog(int buttonId) {
  // The calculator (1047) needs no project and is modal. For the other buttons, 1045 opens the
  // voltage-drop dialog, 1048 the main-pipe parameters and any other id the lateral-pipe
  // parameters.
  if (buttonId == 1047) {
    CDlgCalculator dlg(application().catalogue.head, frame_.dialogParent());
    dlg.exec();
    return;
  }
  if (!view() || frame_.scalingOpen()) return;
  QPointer<QDialog>& slot = buttonId == 1045 ? cableDialog_ : pipeDialog_;
  // One at a time: a new one takes the place of the one open.
  if (slot) delete slot.data();
  frame_.equipmentPalette()->releasePaletteButtons();
  QDialog* dlg = nullptr;
  if (buttonId == 1045) {
    dlg = new CDlgVoltageDrop(*view(), application().catalogue.head, frame_.dialogParent());
  } else {
    const auto kind = buttonId == 1048 ? PlanPipeCalculation::Kind::MainPipe : PlanPipeCalculation::Kind::LateralPipe;
    dlg = new CDlgPipeParams(kind, *view(), application().catalogue.head, frame_.dialogParent());
    frame_.placeAtPlanCorner(dlg);
  }
  // When the tool dialog ends, the palette buttons are released and the command states refreshed.
  QObject::connect(static_cast<PlanToolDialog*>(dlg), &PlanToolDialog::ended, frame_.dialogParent(), [this] {
    frame_.equipmentPalette()->releasePaletteButtons();
    frame_.commandsChanged();
  });
  slot = dlg;
  dlg->show();
}

void ObjectCommands::closeWindows() {
  // The reduction dialog works on an object of the project.
  if (reduction_) {
    // Disconnecting first keeps its finished handler from pushing an undo entry for an object of
    // the project being closed.
    reduction_->disconnect(frame_.dialogParent());
    delete reduction_.data();
  }
  for (QPointer<QDialog>* d : {&pipeDialog_, &cableDialog_})
    if (*d) delete d->data();
}
