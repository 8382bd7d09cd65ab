/*
 * Carries out the plan's exchange commands: importing a DXF drawing onto the open plan or onto a
 * new project, inserting a raster background, and the scaling dialog that follows a background
 * scaled from a segment. importDxf reads the file before anything else, so a failed read leaves
 * the open project untouched; the dialog's options then drive dxf::importDrawing, and what that
 * returns is recorded as a single history step. insertBackground writes the chosen file and scale
 * into the document, tries to load the image, and puts the previous file and scale back if loading
 * fails. The scaling dialog is held in a QPointer, so closeWindows can delete it before its
 * project goes.
 */
#include "app/exchange_commands.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "app/command_frame.h"
#include "app/dxf_import_dialog.h"
#include "app/options_bar.h"
#include "editing/ui/background_dialogs.h"
#include "editing/ui/plan_view.h"
#include "exchange/dxf_import.h"
#include "platform/message_sink.h"
#include "platform/qt_text.h"
#include "printing/print_job.h"
#include "startup/application.h"

using platform::cp;

// Null while no project is open; importDxf reads that as the cue to make a new project.
CProjWnd* ExchangeCommands::view() const { return frame_.planView(); }
CMUndo& ExchangeCommands::undo() { return frame_.history(); }

void ExchangeCommands::importDxf() {
  const QString path =
      frame_.chooseOpenName(tr("Importuj plan DXF"), tr("Rysunki DXF (*.dxf *.DXF);;Wszystkie pliki (*)"), "dxfDialog");
  if (path.isEmpty()) return;
  const QString caption = tr("Importuj plan DXF");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The wait cursor covers only the file read and comes off before any message or dialog appears.
  const dxf::ReadResult read = dxf::readDrawing(path.toStdString());
  QApplication::restoreOverrideCursor();
  if (!read.ok) {
    // The open project stays as it was.
    platform::tell(read.error, platform::fromQString(caption), platform::MessageIcon::Error);
    return;
  }
  // With no view the import makes its own project, and the dialog is offered a scale of 100;
  // otherwise it gets the open plan's scale.
  const bool fresh = !view();
  CDlgDxfImport dlg(read.drawing, QFileInfo(path).fileName(), fresh,
                    fresh ? 100.0f : view()->document().scaleDenominator, frame_.dialogParent());
  if (!fresh) {
    const CGraphicPlane& doc = view()->document();
    // A zoom of zero or less counts as 1, so the division stays finite. Example: scroll origin
    // (-500, -200) at zoom 2 gives the view corner (250, 100) in plan units, and a positive origin
    // clamps to 0.
    const double zoom = doc.zoom > 0 ? doc.zoom : 1.0;
    dlg.setLanding(doc.pixelsPerCm,
                   {std::max(0.0, -view()->scrollOrigin().x / zoom), std::max(0.0, -view()->scrollOrigin().y / zoom)});
  }
  if (dlg.exec() != QDialog::Accepted) return;
  const dxf::ImportOptions options = dlg.options();
  // The project is made only after the dialog is accepted, so cancelling never loses the open
  // state; startProject must set a view here, because view() is dereferenced right below.
  if (fresh) {
    // A new project of the drawing's scale.
    frame_.startProject(static_cast<float>(dlg.scale()));
  }
  CGraphicPlane& doc = view()->document();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const dxf::ImportResult r = dxf::importDrawing(doc, read.drawing, options);
  QApplication::restoreOverrideCursor();
  if (!r.ok) {
    platform::tell(r.error, platform::fromQString(caption), platform::MessageIcon::Error);
    return;
  }
  // One step of the history.
  undo().beginStep();
  // Every primitive and object the import made is pushed as a toggle between one beginStep and
  // endStep, so one undo takes the whole import away.
  for (CPrimitive* p : r.primitives) undo().pushToggle(*p, p->GetType());
  for (CWBase* o : r.objects) undo().pushToggle(*o, o->GetType());
  undo().endStep();
  view()->modified = true;
  view()->refresh();
  frame_.commandsChanged();
  platform::tell(dxf::summaryText(r), platform::fromQString(caption), platform::MessageIcon::Information);
}

bool ExchangeCommands::loadBackground() {
  CGraphicPlane& doc = view()->document();
  // The image is wrapped in a shared_ptr so the same image can go to adoptBackground and then to
  // the view; a width or height of zero or less means the file could not be read.
  auto image = std::make_shared<platform::Image>(readBackgroundFile(backgroundPath(doc)));
  if (image->width <= 0 || image->height <= 0) {
    platform::tell(cp(tr("Błąd pliku bitmapy.")), cp(tr("Błąd")), platform::MessageIcon::Error);
    return false;
  }
  adoptBackground(image);
  view()->setBackground(std::move(image));
  return true;
}

void ExchangeCommands::insertBackground() {
  if (!view() || !app().projectOpen) {
    platform::tell(cp(tr("Zeby wstawic bitmape musi byc otwarty projekt")), cp(tr("Info !!!")),
                   platform::MessageIcon::Information);
    return;
  }
  CGraphicPlane& doc = view()->document();
  CBmpProp dlg(doc, frame_.dialogParent());
  if (dlg.exec() != QDialog::Accepted) return;
  // What the plan had, should the image not load.
  const std::string file = doc.backgroundFile;
  // The previous file and scale are saved before they are overwritten; loadBackground reads the
  // path from the document, so the new path must be set before that call.
  const float scale = doc.scaleDenominator;
  doc.backgroundFile = dlg.chosenPath.toStdString();
  frame_.optionsBar()->resetZoom();
  // A georeferenced picture sets the scale itself, unrounded: one of its
  // pixels is one plan unit.
  doc.scaleDenominator = static_cast<float>(dlg.georeferencedScale > 0 ? dlg.georeferencedScale : dlg.scaleDenominator);
  // The segment flag is stored as 1 or 0; when set, the scaling dialog opens at the end.
  doc.scaleFromSegment = dlg.scaleFromSegment ? 1 : 0;
  // On failure loadBackground has already shown the error, and the file and scale go back to what
  // the plan had.
  if (!loadBackground()) {
    doc.backgroundFile = file;
    doc.scaleDenominator = scale;
    return;
  }
  doc.hasBackground = 1;
  view()->modified = true;
  view()->refresh();
  frame_.commandsChanged();
  if (dlg.georeferencedScale > 0)
    platform::tell(cp(tr("Skalę rysunku ustalono z georeferencji obrazu. %1").arg(dlg.georeferenceNote)),
                   cp(tr("Wstaw obraz rastrowy")), platform::MessageIcon::Information);
  if (doc.scaleFromSegment) openScaling();
}

void ExchangeCommands::openScaling() {
  // Any earlier scaling dialog is deleted first, so at most one exists; the QPointer is null if Qt
  // already destroyed it.
  if (scaling_) delete scaling_.data();
  frame_.clearToolButtons();
  // The dialog is made without a parent and shown modeless; its callback resets the zoom.
  auto* dlg = new CDlgScale(*view(), [this] { frame_.optionsBar()->resetZoom(); });
  // The lambda's context object is the dialog parent, so the connection ends when that object is
  // destroyed.
  QObject::connect(dlg, &CDlgScale::scaleChanged, frame_.dialogParent(), [this] {
    view()->modified = true;
    frame_.commandsChanged();
  });
  scaling_ = dlg;
  frame_.placeAtPlanCorner(dlg);
  dlg->show();
}

void ExchangeCommands::closeWindows() {
  // Deletes the scaling dialog if it still exists.
  if (scaling_) delete scaling_.data();
}
