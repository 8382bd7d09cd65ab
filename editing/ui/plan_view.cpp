/*
 * Draws the plan document into an off-screen RGB buffer and copies it to the viewport, rendering
 * again only after invalidate() has cleared bufferValid_. Mouse and key events become plan pixels
 * by taking away the scroll origin. They are passed to the PlanEditor inside withCanvas, which
 * lets the editor draw its feedback straight onto the buffer before the viewport updates. On plans
 * of 2000 or more objects, with at least two hardware threads, a second thread paints part of each
 * pass onto layer_, which is then laid over the buffer. The coverage and network overlays are
 * computed again only when a document fingerprint changes. Context menus map command numbers
 * either to editor calls or to signals that the frame answers with dialogs.
 */
#include "editing/ui/plan_view.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <chrono>
#include <thread>

#include "hydraulics/network.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"
#include "platform/canvas_qpainter.h"
#include "platform/qt_text.h"
#include "sections/section_list.h"
#include "startup/application.h"
#include "watering/coverage.h"

using platform::Point;

namespace {

// Menu texts and the commands they stand for.
struct MenuItem {
  // A ContextCommand value: it is the key of the switch in showContextMenu and the suffix of the
  // action's object name.
  int command;
  const char* text;  // the Polish source, translated where the menu is built
  // Every entry built by menuItems sets this true, so each action is enabled.
  bool available;  // the dialog behind it exists
};

// The commands of the context menus.
enum ContextCommand {
  kCmdToggleLabel = 32808,
  kCmdDeleteObject = 32809,
  kCmdDeletePrimitive = 32815,
  kCmdTransform = 32814,
  kCmdFillKind = 32858,
  kCmdReduceRadius = 32818,
  kCmdRememberRange = 32875,
  kCmdRotateLabel = 32825,
  kCmdEditText = 32827,
  kCmdSourceParameters = 32899,
  kCmdCopy = 32864,
  kCmdPaste = 32863,
  kCmdClearClipboard = 32869,
  kCmdLayOutHeads = 33020,
};

// Returns the entries of one context menu in display order; a menu value not listed here gives an
// empty list.
std::vector<MenuItem> menuItems(PlanMenu menu) {
  switch (menu) {
    case kMenuLine:
      return {
          {kCmdRotateLabel, QT_TRANSLATE_NOOP("CProjWnd", "Obróć opis"), true},
          {kCmdToggleLabel, QT_TRANSLATE_NOOP("CProjWnd", "Ukryj/Pokaż opis"), true},
          {kCmdCopy, QT_TRANSLATE_NOOP("CProjWnd", "Kopiuj..."), true},
          {kCmdDeleteObject, QT_TRANSLATE_NOOP("CProjWnd", "Usuń obiekt"), true}};
    case kMenuText:
      return {
          {kCmdEditText, QT_TRANSLATE_NOOP("CProjWnd", "Edytuj"), true},
          {kCmdCopy, QT_TRANSLATE_NOOP("CProjWnd", "Kopiuj..."), true},
          {kCmdDeleteObject, QT_TRANSLATE_NOOP("CProjWnd", "Usuń obiekt"), true}};
    case kMenuWaterSource:
      return {
          {kCmdSourceParameters, QT_TRANSLATE_NOOP("CProjWnd", "Zmien parametry"), true},
          {kCmdToggleLabel, QT_TRANSLATE_NOOP("CProjWnd", "Ukryj/Pokaż opis"), true},
          {kCmdCopy, QT_TRANSLATE_NOOP("CProjWnd", "Kopiuj..."), true},
          {kCmdDeleteObject, QT_TRANSLATE_NOOP("CProjWnd", "Usuń obiekt"), true}};
    case kMenuSprinkler:
      return {
          {kCmdToggleLabel, QT_TRANSLATE_NOOP("CProjWnd", "Ukryj/Pokaż opis"), true},
          {kCmdCopy, QT_TRANSLATE_NOOP("CProjWnd", "Kopiuj..."), true},
          {kCmdRememberRange, QT_TRANSLATE_NOOP("CProjWnd", "Zapamiętaj zakres zraszania"), true},
          {kCmdReduceRadius, QT_TRANSLATE_NOOP("CProjWnd", "Redukuj promień zraszania"), true},
          {kCmdDeleteObject, QT_TRANSLATE_NOOP("CProjWnd", "Usuń obiekt"), true}};
    case kMenuObject:
      return {
          {kCmdToggleLabel, QT_TRANSLATE_NOOP("CProjWnd", "Ukryj/Pokaż opis"), true},
          {kCmdCopy, QT_TRANSLATE_NOOP("CProjWnd", "Kopiuj..."), true},
          {kCmdDeleteObject, QT_TRANSLATE_NOOP("CProjWnd", "Usuń obiekt"), true}};
    // Terrain shapes (this menu and kMenuShape) delete through kCmdDeletePrimitive, which reaches
    // editor_.deleteSelectedPrimitive rather than deleteSelectedObject.
    case kMenuArea:
      return {
          {kCmdTransform, QT_TRANSLATE_NOOP("CProjWnd", "Transformuj"), true},
          {kCmdCopy, QT_TRANSLATE_NOOP("CProjWnd", "Kopiuj..."), true},
          {kCmdFillKind, QT_TRANSLATE_NOOP("CProjWnd", "Przypisz/Zmień rodzaj wypełnienia"), true},
          {kCmdLayOutHeads, QT_TRANSLATE_NOOP("CProjWnd", "Rozmieść zraszacze"), true},
          {kCmdDeletePrimitive, QT_TRANSLATE_NOOP("CProjWnd", "Usuń obiekt"), true}};
    case kMenuShape:
      return {
          {kCmdFillKind, QT_TRANSLATE_NOOP("CProjWnd", "Przypisz/Zmień rodzaj wypełnienia"), true},
          {kCmdCopy, QT_TRANSLATE_NOOP("CProjWnd", "Kopiuj..."), true},
          {kCmdLayOutHeads, QT_TRANSLATE_NOOP("CProjWnd", "Rozmieść zraszacze"), true},
          {kCmdDeletePrimitive, QT_TRANSLATE_NOOP("CProjWnd", "Usuń obiekt"), true}};
    case kMenuPaste:
      return {
          {kCmdPaste, QT_TRANSLATE_NOOP("CProjWnd", "Wklej.."), true},
          {kCmdClearClipboard, QT_TRANSLATE_NOOP("CProjWnd", "Wyczyść schowek"), true}};
    default: return {};
  }
}

}  // namespace

// doc, undo and state_ are declared before editor_, so they are initialised before the editor is
// built from them.
CProjWnd::CProjWnd(CGraphicPlane& doc, CMUndo& undo, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(&doc), undo_(undo), editor_(doc, undo, state_) {
  setObjectName("planView");
  setAccessibleName(tr("Plan"));
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setMouseTracking(true);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAttribute(Qt::WA_NoSystemBackground);
  viewport()->setFocusProxy(this);
  doc_->undo = &undo_;
  // These callbacks capture this view; the destructor does not take them out of the document, so
  // detachDocument is what removes them when the document stays.
  doc_->requestRepaint = [this] { invalidate(); };
  app().planView = this;
  undo_.onModified = [this] {
    modified = true;
    emit changed();
  };
  updateScrollRanges();
  updateCursor();
}

// Dialogs go first, and onModified is cleared before clearAll, so clearing the history no longer
// has a callback into this view.
CProjWnd::~CProjWnd() {
  // Dialogs that work on the view (the scaling dialog) go while it is whole.
  qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
  // The document may be gone already (another project was opened in its
  // place): only the view's own links are taken down here.
  undo_.onModified = nullptr;
  if (app().planView == this) app().planView = nullptr;
  // The history refers to the document's objects.
  undo_.clearAll();
}

// Clears every pointer the document keeps to this view's history, repaint callback and canvas,
// including each terrain primitive's and each object's dc.
void CProjWnd::detachDocument() {
  doc_->undo = nullptr;
  doc_->requestRepaint = nullptr;
  doc_->dc = nullptr;
  for (const auto& p : doc_->terrain()) p->dc = nullptr;
  for (const auto& o : doc_->objects()) o->dc = nullptr;
}

// --- switches --------------------------------------------------------------------

void CProjWnd::setGridShown(bool on) {
  state_.gridShown = on;
  invalidate();
}

void CProjWnd::setHideBackground(bool on) {
  state_.hideBackground = on;
  invalidate();
}

// Does nothing when both values are unchanged; otherwise the flags are reset, so the next render's
// updateCoverage computes the map even if the fingerprint still matches.
void CProjWnd::setCoverageShown(bool on, int section) {
  if (coverageShown_ == on && coverageSection_ == section) return;
  coverageShown_ = on;
  coverageSection_ = section;
  overlayTried_ = overlayValid_ = false;
  invalidate();
}

// The map is computed again with the new options; a repaint is asked for only when the map is
// shown.
void CProjWnd::setCoverageOptions(const CoverageOptions& options) {
  coverageOptions_ = options;
  overlayTried_ = overlayValid_ = false;
  if (coverageShown_) invalidate();
}

// Called from every render: state_.coverage is cleared first, so a hidden map or a failed analysis
// paints nothing, and it is pointed at overlay_ again only if the latest attempt succeeded.
void CProjWnd::updateCoverage() {
  state_.coverage = nullptr;
  if (!coverageShown_) return;
  const unsigned long long key = coverageFingerprint(*doc_);
  if (!overlayTried_ || key != overlayKey_) {
    CoverageOptions options = coverageOptions_;
    options.mapSection = coverageSection_;
    options.sets = application().sets.get();
    const CoverageResult r = analyseCoverage(*doc_, options);
    // A refused map is not tried again until the plan or the options change.
    overlayTried_ = true;
    overlayValid_ = r.ok;
    overlayKey_ = key;
    if (!r.ok) {
      emit statusText(QString::fromStdString(r.error));
      return;
    }
    // Sections are counted from 0 here and shown from 1: section 2 is titled with 3, and -1 means
    // all sections.
    const QString title = coverageSection_ < 0 ? tr("Opad: wszystkie sekcje")
                                               : tr("Opad: sekcja %1").arg(coverageSection_ + 1);
    overlay_ = makeCoverageOverlay(r, title.toStdString());
  }
  if (overlayValid_) state_.coverage = &overlay_;
}

void CProjWnd::setNetworkShown(bool on) {
  if (networkShown_ == on) return;
  networkShown_ = on;
  networkTried_ = networkValid_ = false;
  invalidate();
}

void CProjWnd::updateNetwork() {
  state_.network = nullptr;
  if (!networkShown_) return;
  const unsigned long long key = network::fingerprint(*doc_);
  if (!networkTried_ || key != networkKey_) {
    network::Options options;
    options.sectionCount = sectionList().count();
    const network::Result r = network::analyse(*doc_, application().sets.get(), options);
    networkTried_ = true;
    networkKey_ = key;
    networkValid_ = r.ok;
    if (!r.ok) {
      emit statusText(platform::toQString(r.error));
      return;
    }
    network_ = makeNetworkOverlay(r, *doc_);
  }
  if (networkValid_) state_.network = &network_;
}

void CProjWnd::setEditFilter(int filter) {
  // The filter is kept within 0..2: 5 becomes 2 and -1 becomes 0.
  state_.editFilter = std::clamp(filter, 0, 2);
  // A selection of the kind the filter now leaves alone would block the other tools.
  if (state_.editFilter == 1) doc_->selected = nullptr;
  invalidate();
}

void CProjWnd::refresh() { invalidate(); }

void CProjWnd::setBackground(std::shared_ptr<const platform::Image> image) {
  background_ = std::move(image);
  state_.background = background_.get();
  updateScrollRanges();
  invalidate();
}

// Only marks the buffer stale and schedules a paint; ensureBuffer does the rendering, so several
// invalidations before a paint cost a single render.
void CProjWnd::invalidate() {
  bufferValid_ = false;
  viewport()->update();
}

// --- scroll and zoom ----------------------------------------------------------------

void CProjWnd::setScrollOrigin(Point origin) {
  state_.scroll = origin;
  invalidate();
}

void CProjWnd::updateScrollRanges() {
  double e = 0;
  // e is the larger side of the background; above 5000 it is raised by 30 %, otherwise 5000 is
  // used.
  if (background_) e = std::max(background_->width, background_->height);
  e = e > 5000 ? e * 1.3 : 5000;
  // The range grows with the zoom but never shrinks below zoom 1: an 8000 x 6000 background at
  // zoom 2 gives e = 10400 and a range of 20800, and no background at zoom 0.5 gives 5000.
  scrollRange_ = static_cast<int>(std::max(doc_->zoom, 1.0) * e);
  // The bars are set back to 0 each time, so they only carry relative moves while state_.scroll
  // holds the absolute origin; ignoreScroll_ keeps that reset from shifting the origin.
  ignoreScroll_ = true;
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    bar->setRange(-scrollRange_, scrollRange_);
    bar->setPageStep(std::max(1, viewport()->width() / 2));
    bar->setSingleStep(20);
    bar->setValue(0);
  }
  ignoreScroll_ = false;
}

// Adds the bars' movement to the plan origin and redraws, except during updateScrollRanges' reset.
void CProjWnd::scrollContentsBy(int dx, int dy) {
  if (ignoreScroll_) return;
  state_.scroll.x += dx;
  state_.scroll.y += dy;
  invalidate();
}

bool CProjWnd::applyZoom(double z) {
  // Not while panning or dragging: the points held are pixels of this zoom.
  if (panning_ || leftHeld_ || z == doc_->zoom || !(z > 0)) return false;
  // The plan point in the middle of the view stays in the middle.
  const double hw = viewport()->width() / 2, hh = viewport()->height() / 2;
  const double old = doc_->zoom;
  const double ux = (hw - state_.scroll.x) / old, uy = (hh - state_.scroll.y) / old;
  state_.scroll = {static_cast<int>(std::lround(hw - ux * z)), static_cast<int>(std::lround(hh - uy * z))};
  // setZoom takes a float; the assignment after it leaves doc_->zoom at the double value the new
  // scroll was computed with.
  doc_->setZoom(static_cast<float>(z));
  doc_->zoom = z;
  // A line being drawn goes on at the new zoom.
  if (doc_->toolPrimitive) doc_->toolPrimitive->Rescale(static_cast<float>(z));
  if (doc_->toolObject) doc_->toolObject->Rescale(static_cast<float>(z));
  updateScrollRanges();
  invalidate();
  emit zoomed();
  return true;
}

// A held pan also ends here, which puts noFill back and redraws.
void CProjWnd::forgetPress() {
  leftHeld_ = false;
  if (panning_) endPan();
  updateCursor();
}

void CProjWnd::resetOrigin() {
  state_.scroll = {};
  invalidate();
}

// --- tools -------------------------------------------------------------------------------

void CProjWnd::setTool(int code) {
  doc_->tool = code;
  updateCursor();
}

void CProjWnd::cancelTool() {
  withCanvas([&] { editor_.cancel(); });
}

void CProjWnd::updateCursor() {
  // The closed hand shows only while the pan tool is active and the left button is held.
  if (doc_->tool == kToolPan)
    viewport()->setCursor(leftHeld_ ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
  else
    viewport()->setCursor(Qt::CrossCursor);
}

// --- painting ------------------------------------------------------------------------------

void CProjWnd::ensureBuffer() {
  // The buffer is sized in device pixels (logical size times the ratio) and is at least 1 x 1, so
  // an empty viewport still gives a usable image; a new size or ratio forces a render.
  const qreal dpr = viewport()->devicePixelRatioF();
  const QSize size = viewport()->size() * dpr;
  if (buffer_.size() != size || buffer_.devicePixelRatio() != dpr) {
    buffer_ = QImage(size.expandedTo({1, 1}), QImage::Format_RGB32);
    buffer_.setDevicePixelRatio(dpr);
    bufferValid_ = false;
  }
  if (!bufferValid_) render();
}

// Order matters: the overlays are updated before the plan is painted, and the culling, dot and
// text limits apply only to the plan itself. They are reset to zero before the highlight and the
// editor's feedback, so those two are drawn in full.
void CProjWnd::render() {
  state_.client = {viewport()->width(), viewport()->height()};
  QPainter painter(&buffer_);
  platform::QPainterCanvas canvas(painter);
  // On the screen what lies outside the view is not drawn, letters too small
  // to read are left out and, in the overview zooms, objects smaller than a
  // few pixels become dots of their colour.
  doc_->cullRect = {0, 0, state_.client.cx, state_.client.cy};
  // At zoom 0.4 small objects become 8-pixel dots; at 0.5 and above dotPixels is 0 and no dots are
  // drawn.
  doc_->dotPixels = doc_->zoom < kOverviewZoom ? kDotPixels : 0;
  doc_->minTextPixels = kMinTextPixels;
  updateCoverage();
  updateNetwork();
  // When this returns false, the objects, overlays and legends are not drawn.
  if (paintUnderObjects(painter, canvas)) {
    paintObjectsShared(painter, canvas);
    paintOverlaysOverObjects(*doc_, canvas, state_);
    paintOverlayLegends(canvas, state_);
  }
  doc_->cullRect = {};
  doc_->dotPixels = doc_->minTextPixels = 0;
  if (CPrimitive* prim = editor_.selectedPrimitive(); prim && !prim->deleted) {
    prim->dc = &canvas;
    prim->viewOrgX = state_.scroll.x;
    prim->viewOrgY = state_.scroll.y;
    prim->DrawHighlight();
  }
  editor_.setCanvas(&canvas);
  editor_.redrawFeedback();
  editor_.setCanvas(nullptr);
  bufferValid_ = true;
}

bool CProjWnd::paintUnderObjects(QPainter& painter, platform::Canvas& canvas) {
  // Only the grid goes to the second thread, so the work is shared only when the grid is shown,
  // the plan has at least 2000 objects and two hardware threads exist.
  if (!state_.gridShown || doc_->objects().size() < 2000 || std::thread::hardware_concurrency() < 2)
    return paintPlanUnderObjects(*doc_, canvas, state_);
  // The grid on its own layer while the terrain is drawn, then laid over it.
  prepareLayer();
  PlanViewState withoutGrid = state_;
  withoutGrid.gridShown = 0;
  // This thread paints with state_, whose gridShown is set, on layer_, while the calling thread
  // paints the terrain with withoutGrid on the buffer.
  std::thread grid([this] {
    QPainter p(&layer_);
    platform::QPainterCanvas c(p);
    c.setViewportOrigin(state_.scroll);
    paintGrid(*doc_, c, state_);
  });
  const bool objects = paintPlanUnderObjects(*doc_, canvas, withoutGrid);
  grid.join();
  // After the grid is laid over the terrain, the terrain's lines are drawn again on top of it.
  if (objects) {
    overlayLayer(painter);
    doc_->paintTerrainLines(canvas);
  }
  return objects;
}

void CProjWnd::prepareLayer() {
  // A new layer is made only when its size or ratio differs from the buffer's; it is always
  // cleared, so no earlier pass shows through.
  if (layer_.size() != buffer_.size() || layer_.devicePixelRatio() != buffer_.devicePixelRatio()) {
    layer_ = QImage(buffer_.size(), QImage::Format_ARGB32_Premultiplied);
    layer_.setDevicePixelRatio(buffer_.devicePixelRatio());
  }
  layer_.fill(Qt::transparent);
}

void CProjWnd::overlayLayer(QPainter& painter) {
  // Transform and clipping are dropped, so the buffer-sized layer lands pixel for pixel at 0,0;
  // restore gives the canvas back its own state.
  painter.save();
  painter.resetTransform();
  painter.setClipping(false);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.drawImage(QPoint(0, 0), layer_);
  painter.restore();
}

void CProjWnd::paintObjectsShared(QPainter& painter, platform::Canvas& canvas) {
  CGraphicPlane& doc = *doc_;
  doc.dc = &canvas;
  const size_t n = doc.objects().size();
  // A large plan is drawn by two threads: the second half of the list on a
  // layer of its own, laid over the first half after each pass, so that
  // what is drawn later still lies on top.
  if (n < 2000 || std::thread::hardware_concurrency() < 2) {
    doc.paintObjects(canvas);
    return;
  }
  // half is taken from split_ once and used by every pass of this picture; the learned split only
  // takes effect in the next picture, through split_ at the end.
  const size_t half = static_cast<size_t>(n * split_);
  double split = split_;
  const platform::Point origin = canvas.viewportOrigin();
  // The second thread draws objects [half, n) on layer_ while this thread draws [0, half) on the
  // buffer. The layer is then laid over the buffer, so the later half lies on top, as it would
  // when drawn in sequence.
  auto shared = [&](auto pass, bool learn) {
    prepareLayer();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    double secondMs = 0;
    std::thread second([&] {
      QPainter p(&layer_);
      platform::QPainterCanvas c(p);
      c.setViewportOrigin(origin);
      pass(c, half, n);
      secondMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    });
    pass(canvas, 0, half);
    const double firstMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    second.join();
    // The next picture moves the split toward the thread that was done
    // first, so that both finish together.
    const double f = static_cast<double>(half) / n;
    // Learns only from passes where both threads took over 1 ms. Example: f = 0.5, first 40 ms and
    // second 20 ms give rates 80 and 40 and a target of 40/120 = 0.333. The new split is 0.5*0.5 +
    // 0.5*0.333 = 0.417, kept between 0.2 and 0.8.
    if (learn && firstMs > 1 && secondMs > 1) {
      const double rateFirst = firstMs / f, rateSecond = secondMs / (1 - f);
      split = std::clamp(0.5 * split + 0.5 * rateSecond / (rateFirst + rateSecond), 0.2, 0.8);
    }
    overlayLayer(painter);
  };
  shared([&](platform::Canvas& c, size_t a, size_t b) { doc.paintBodies(c, a, b); }, true);
  if (doc.showLabels) {
    // The labels' places are decided over the whole list before it is shared out.
    doc.layoutLabels(canvas);
    shared([&](platform::Canvas& c, size_t a, size_t b) { doc.paintLabels(c, a, b); }, false);
  }
  // Flows are drawn only when the document reports its labels as readable.
  if (doc.showFlows && doc.labelsReadable())
    shared([&](platform::Canvas& c, size_t a, size_t b) { doc.paintFlows(c, a, b); }, false);
  split_ = split;
  // The selection is drawn after every shared pass, on the main canvas, so it lies above both
  // halves.
  doc.paintSelection(canvas);
}

void CProjWnd::renderNow() {
  bufferValid_ = false;
  ensureBuffer();
}

// While panning, the old buffer is drawn shifted by how far the origin has moved since the pan
// began, and the background colour fills the uncovered part; nothing is rendered. The previews and
// the outline below are painted on the viewport, not the buffer, so changing them needs only an
// update.
void CProjWnd::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  if (panning_) {
    // While the plan moves with the pointer, the last picture moves with it;
    // the plan is drawn anew when the button is let go.
    const QPoint shift(state_.scroll.x - panOrigin_.x, state_.scroll.y - panOrigin_.y);
    p.fillRect(viewport()->rect(), platform::toQColor(app().settings.backgroundColour));
    p.drawImage(shift, buffer_);
    return;
  }
  ensureBuffer();
  p.drawImage(0, 0, buffer_);
  if (!previewHeads_.empty()) {
    // The heads a layout would place, in outline over the plan.
    p.setRenderHint(QPainter::Antialiasing, true);
    // Plan units times the zoom plus the scroll origin give viewport pixels: a head at (10, 20) at
    // zoom 2 with origin (100, 50) is drawn at (120, 90).
    p.translate(state_.scroll.x, state_.scroll.y);
    p.setBrush(Qt::NoBrush);
    const double z = doc_->zoom;
    for (const PreviewHead& h : previewHeads_) {
      const QColor colour = h.colour ? platform::toQColor(h.colour) : QColor(0, 100, 255);
      if (!h.closed) {
        // A pipe's run, solid.
        p.setPen(QPen(colour, 3));
        QPolygonF run;
        for (const PointD& v : h.outline) run << QPointF(v.x * z, v.y * z);
        p.drawPolyline(run);
        continue;
      }
      // A closed head gets a translucent dashed outline, a polygon from 3 vertices up and
      // otherwise the circle of radiusU, then a centre mark 3 pixels across that does not scale
      // with the zoom.
      p.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), 160), 1, Qt::DashLine));
      if (h.outline.size() >= 3) {
        QPolygonF poly;
        for (const PointD& v : h.outline) poly << QPointF(v.x * z, v.y * z);
        p.drawPolygon(poly);
      } else {
        p.drawEllipse(QPointF(h.at.x * z, h.at.y * z), h.radiusU * z, h.radiusU * z);
      }
      p.setPen(QPen(QColor(0, 60, 200), 2));
      p.drawEllipse(QPointF(h.at.x * z, h.at.y * z), 3, 3);
    }
    p.resetTransform();
  }
  // The outline is in plan-view pixels, so it is only moved by the scroll origin, not scaled by
  // the zoom; at least 2 vertices are needed.
  if (outline_.size() >= 2) {
    // The outline a dialog previews, over the plan (never part of it).
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(platform::toQColor(0x0064FF), 2));
    p.translate(state_.scroll.x, state_.scroll.y);
    QPolygon poly;
    for (const Point& v : outline_) poly << QPoint(v.x, v.y);
    if (outlineClosed_) p.drawPolygon(poly);
    else p.drawPolyline(poly);
  }
}

void CProjWnd::setPreviewHeads(std::vector<PreviewHead> heads) {
  previewHeads_ = std::move(heads);
  viewport()->update();
}

void CProjWnd::setOutline(std::vector<Point> vertices, bool closed) {
  outline_ = std::move(vertices);
  outlineClosed_ = closed;
  viewport()->update();
}

// Both bars page by half the viewport's width, and the next paint renders at the new size.
void CProjWnd::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
    bar->setPageStep(std::max(1, viewport()->width() / 2));
  bufferValid_ = false;
}

void CProjWnd::withCanvas(const std::function<void()>& f) {
  // While panning, f runs with no canvas set on the editor and nothing is repainted.
  if (panning_) {
    f();
    return;
  }
  // A repaint asked for outside an event (a command of the frame) is done
  // first, so that none comes between a press and its drag.
  if (editor_.takeRepaintRequest()) bufferValid_ = false;
  ensureBuffer();
  {
    QPainter painter(&buffer_);
    platform::QPainterCanvas canvas(painter);
    editor_.setCanvas(&canvas);
    f();
    editor_.setCanvas(nullptr);
    // The canvas lives only in this block, so the document's dc is cleared before the canvas goes.
    doc_->dc = nullptr;
  }
  if (editor_.takeRepaintRequest()) bufferValid_ = false;
  viewport()->update();
}

// --- mouse ------------------------------------------------------------------------------------

Point CProjWnd::planPoint(QPoint client) const { return {client.x() - state_.scroll.x, client.y() - state_.scroll.y}; }

// A left press outside the viewport is ignored and a press in it clears saved. With the pan tool
// only the start is recorded; panning begins on the first move with the button held.
void CProjWnd::mousePressEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  if (e->button() == Qt::LeftButton) {
    if (!viewport()->rect().contains(at)) return;
    setFocus(Qt::MouseFocusReason);
    leftHeld_ = true;
    saved = false;
    updateCursor();
    if (doc_->tool == kToolPan) {
      startPanAt(at);
      return;
    }
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    withCanvas([&] { editor_.leftDown(planPoint(at), {shift}); });
    // A text is placed where the press landed (snapped), through its dialog.
    if (doc_->tool == kTypeText && state_.editFilter != 1) {
      // The text dialog takes the release, so the button is no longer counted as held; the point
      // sent is the editor's snapped press point.
      leftHeld_ = false;
      emit textPlacementRequested(editor_.pressPoint());
    }
  } else if (e->button() == Qt::RightButton) {
    PlanMenu menu = kMenuNone;
    withCanvas([&] { menu = editor_.rightDown(planPoint(at)); });
    // Kept as the paste point for the menu's Paste command.
    menuPoint_ = editor_.pressPoint();
    if (menu != kMenuNone) showContextMenu(menu, e->globalPosition().toPoint());
  }
}

void CProjWnd::startPanAt(QPoint client) {
  panPress_ = client;
  panOrigin_ = state_.scroll;
}

void CProjWnd::mouseMoveEvent(QMouseEvent* e) {
  const QPoint at = e->position().toPoint();
  // The status text is rebuilt only when the tool or the select mode changes, but it is emitted on
  // every move.
  if (doc_->tool != statusTool_ || editor_.selectMode != statusMode_) {
    statusTool_ = doc_->tool;
    statusMode_ = editor_.selectMode;
    statusTextShown_ = QString::fromUtf8(toolStatusText(statusTool_, statusMode_).c_str());
  }
  emit statusText(statusTextShown_);
  const Point p = planPoint(at);
  // Plan pixels divided by the zoom give plan units, which are turned into metres with the
  // document's scale and pixel density.
  emit pointerAt(planUnitsToMetres(p.x / doc_->zoom, doc_->scaleDenominator, doc_->pixelsPerCm),
                 planUnitsToMetres(p.y / doc_->zoom, doc_->scaleDenominator, doc_->pixelsPerCm));
  const bool held = e->buttons() & Qt::LeftButton;
  if (doc_->tool == kToolPan) {
    if (held && leftHeld_) {
      // On the first held move, the buffer is brought up to date (paintEvent shifts it), and
      // noFill is saved and set to 1 for as long as the pan lasts.
      if (!panning_) {
        ensureBuffer();
        panning_ = true;
        panNoFill_ = doc_->noFill;
        doc_->noFill = 1;
      }
      // The new origin is the origin at the press plus the pointer's shift since the press.
      state_.scroll = {panOrigin_.x + at.x() - panPress_.x(), panOrigin_.y + at.y() - panPress_.y()};
      viewport()->update();
    } else if (panning_) {
      endPan();
    }
    return;
  }
  const bool shift = e->modifiers() & Qt::ShiftModifier;
  withCanvas([&] { editor_.mouseMove(p, held, {shift}); });
}

// Restores noFill and redraws the plan in full at the new origin.
void CProjWnd::endPan() {
  panning_ = false;
  doc_->noFill = panNoFill_;
  updateCursor();
  invalidate();
}

// Only the left button counts. A pan-tool click with no move never set panning_, so its release
// reaches editor_.leftUp like any other.
void CProjWnd::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  leftHeld_ = false;
  if (panning_) {
    endPan();
    return;
  }
  updateCursor();
  withCanvas([&] { editor_.leftUp(planPoint(e->position().toPoint())); });
}

void CProjWnd::wheelEvent(QWheelEvent* e) {
  const int delta = e->angleDelta().y();
  // Turning the wheel toward the user zooms in, away zooms out.
  if (delta < 0) emit zoomInRequested();
  else if (delta > 0) emit zoomOutRequested();
  // Events with no vertical turn are still accepted, so the scroll area does not scroll on them.
  e->accept();
}

// --- keys ------------------------------------------------------------------------------------

void CProjWnd::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Control:
      // Only the first press of a held Ctrl switches ortho on; auto-repeats are ignored.
      if (!e->isAutoRepeat()) {
        orthoHeld_ = true;
        app().orthoOn = 1;
        emit orthoChanged(true);
        invalidate();
      }
      return;
    case Qt::Key_Escape:
      cancelTool();
      invalidate();
      return;
    case Qt::Key_PageUp: emit zoomInRequested(); return;
    case Qt::Key_PageDown: emit zoomOutRequested(); return;
    case Qt::Key_Home:
      emit zoomResetRequested();
      invalidate();
      return;
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down: {
      const int dx = e->key() == Qt::Key_Left ? -1 : e->key() == Qt::Key_Right ? 1 : 0;
      const int dy = e->key() == Qt::Key_Up ? -1 : e->key() == Qt::Key_Down ? 1 : 0;
      // Arrow keys move the system pointer by one pixel in the key's direction.
      QCursor::setPos(QCursor::pos() + QPoint(dx, dy));
      return;
    }
    case Qt::Key_Delete:
      withCanvas([&] { editor_.deleteSelection(); });
      return;
    case Qt::Key_D:
      withCanvas([&] { editor_.toggleLabel(); });
      return;
    case Qt::Key_W: requestFill(); return;
    case Qt::Key_T: requestTransform(); return;
    case Qt::Key_O: requestRotation(); return;
    case Qt::Key_E: requestTextEdit(); return;
    case Qt::Key_R: requestReduction(); return;
    case Qt::Key_G:
      // G with Ctrl or Alt is left to the base class.
      if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
      state_.gridShown = !state_.gridShown;
      emit gridToggled(state_.gridShown);
      invalidate();
      return;
    case Qt::Key_M:
      // M remembers the snap setting in force before it and forces snapping on until it is
      // released.
      if (!e->isAutoRepeat() && !snapHeld_) {
        snapHeld_ = true;
        editor_.snapHeld = true;
        snapBefore_ = state_.snapToGrid;
        state_.snapToGrid = 1;
      }
      return;
    case Qt::Key_V:
      // V swaps in the pan tool only when no line is being drawn and pan is not the tool already;
      // heldTool_ is given back on release.
      if (!e->isAutoRepeat() && !panHeld_ && !editor_.drawingLine() && doc_->tool != kToolPan) {
        panHeld_ = true;
        heldTool_ = doc_->tool;
        setTool(kToolPan);
      }
      return;
    default: break;
  }
  QAbstractScrollArea::keyPressEvent(e);
}

void CProjWnd::keyReleaseEvent(QKeyEvent* e) {
  // Auto-repeat releases are ignored, so held modes end only when the key really comes up.
  if (e->isAutoRepeat()) return;
  switch (e->key()) {
    case Qt::Key_Control:
      orthoHeld_ = false;
      app().orthoOn = 0;
      emit orthoChanged(false);
      invalidate();
      return;
    case Qt::Key_M:
      if (snapHeld_) {
        snapHeld_ = false;
        editor_.snapHeld = false;
        state_.snapToGrid = snapBefore_;
      }
      return;
    case Qt::Key_V:
      if (panHeld_) {
        panHeld_ = false;
        if (panning_) endPan();
        // A press made with the temporary pan tool no longer counts once V is let go.
        leftHeld_ = false;
        setTool(heldTool_);
      }
      return;
    default: break;
  }
  QAbstractScrollArea::keyReleaseEvent(e);
}

void CProjWnd::focusOutEvent(QFocusEvent* e) {
  // Keys let go elsewhere never reach the view: held modes end here (Ctrl
  // of a shortcut that opened a dialog, say).
  if (orthoHeld_) {
    orthoHeld_ = false;
    app().orthoOn = 0;
    emit orthoChanged(false);
  }
  if (snapHeld_) {
    snapHeld_ = false;
    editor_.snapHeld = false;
    state_.snapToGrid = snapBefore_;
  }
  if (panHeld_) {
    panHeld_ = false;
    if (panning_) endPan();
    setTool(heldTool_);
  }
  QAbstractScrollArea::focusOutEvent(e);
}

// --- context menus -------------------------------------------------------------------------

void CProjWnd::rememberRange() {
  // Only the two sprinkler classes remember a range; any other selection, or none, does nothing.
  CWBase* o = doc_->selected;
  if (auto* rotary = dynamic_cast<CWSprinkler*>(o)) rotary->RememberRange();
  else if (auto* fixed = dynamic_cast<CWStaticSprinkler*>(o)) fixed->RememberRange();
}

bool CProjWnd::labelTurns() const {
  const CWBase* o = doc_->selected;
  if (!o || o->deleted) return false;
  // Only pipes, sets, driplines, cables and dimensions have labels that turn.
  switch (o->listCode) {
    case kTypePipe: case kTypeSet: case kTypeDripline: case kTypeCable: case kListCodeDimension: return true;
    default: return false;
  }
}

void CProjWnd::requestFill() {
  if (CPrimitive* shape = editor_.selectedPrimitive(); shape && !shape->deleted) emit fillKindRequested(shape);
}

void CProjWnd::requestTransform() {
  CPrimitive* shape = editor_.selectedPrimitive();
  if (!shape || shape->deleted) return;
  // Only terrain areas and polylines can be transformed; other primitives are ignored.
  if (shape->GetType() == kTerrainArea || shape->GetType() == kTerrainPolyline) emit transformRequested(shape);
}

void CProjWnd::requestRotation() {
  if (labelTurns()) emit labelRotationRequested(doc_->selected);
}

void CProjWnd::requestReduction() {
  // CanReduceRadius must return exactly 1.
  if (CWBase* o = doc_->selected; o && !o->deleted && o->CanReduceRadius() == 1) emit reductionRequested(o);
}

void CProjWnd::requestTextEdit() {
  if (CWBase* o = doc_->selected; o && !o->deleted && o->listCode == kTypeText) emit textEditRequested(o);
}

void CProjWnd::showContextMenu(PlanMenu menu, QPoint global) {
  // The menu lives on the stack; exec blocks until an item is chosen or the menu closes, so each
  // triggered handler runs while the menu still exists.
  QMenu m(this);
  m.setObjectName(QString("menu%1").arg(static_cast<int>(menu)));
  for (const MenuItem& item : menuItems(menu)) {
    // Heads are laid out in the areas meant to be watered.
    if (item.command == kCmdLayOutHeads) {
      const CPrimitive* shape = editor_.selectedPrimitive();
      if (!shape || shape->deleted || !isWateredSurface(*shape)) continue;
    }
    QAction* a = m.addAction(tr(item.text));
    a->setObjectName(QString("cmd%1").arg(item.command));
    a->setEnabled(item.available);
    const int command = item.command;
    // command is captured by value, so each action keeps its own command after the loop moves on.
    connect(a, &QAction::triggered, this, [this, command] {
      switch (command) {
        case kCmdToggleLabel: withCanvas([&] { editor_.toggleLabel(); }); break;
        case kCmdDeleteObject: withCanvas([&] { editor_.deleteSelectedObject(); }); break;
        case kCmdDeletePrimitive: withCanvas([&] { editor_.deleteSelectedPrimitive(); }); break;
        case kCmdRememberRange: rememberRange(); break;
        case kCmdFillKind: requestFill(); break;
        case kCmdTransform: requestTransform(); break;
        case kCmdRotateLabel: requestRotation(); break;
        case kCmdEditText: requestTextEdit(); break;
        case kCmdSourceParameters: emit sourceParametersRequested(); break;
        case kCmdReduceRadius: requestReduction(); break;
        case kCmdCopy: editor_.copySelection(); break;
        // Pastes at the right click's press point, not where the menu item was chosen.
        case kCmdPaste: withCanvas([&] { editor_.paste(menuPoint_); }); break;
        case kCmdClearClipboard: editor_.clipboard.clear(); break;
        case kCmdLayOutHeads:
          if (CPrimitive* shape = editor_.selectedPrimitive(); shape && !shape->deleted) emit layoutRequested(shape);
          break;
        default: break;
      }
    });
  }
  m.exec(global);
}
