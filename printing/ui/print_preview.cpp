/*
 * Shows a print sheet on screen exactly as it will print and lets the user change the print layout
 * around it. CPrintPrevWnd paints the sheet in a scroll area at a zoom and lets the user drag the
 * scale bar and north arrow. CPPrevTool only builds the toolbar controls. CPrintViewFrame connects
 * those controls and its menu to the PrintLayout, which the sheet window holds by reference, so
 * each change shows on the next repaint. The frame must create sheet_ before buildTool and call
 * buildTool before buildMenu. It swaps the application's preview pen factor while it lives.
 */
#include "printing/ui/print_preview.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QMouseEvent>
#include <cmath>

#include "document/graphic_plane.h"
#include "platform/message_sink.h"
#include "platform/qt_text.h"
#include "printing/print_job.h"
#include "printing/sheet_renderer.h"
#include "printing/ui/print_dialogs.h"
#include "settings/app_state.h"
#include "widgets/gui_pictures.h"

namespace {

// Grey around the sheet, and the room left around it.
const QColor kSurround(0x85, 0x85, 0x85);
// Pixels of grey between the sheet and the window edge on each side; the scrollable extent is the
// sheet plus twice this.
constexpr int kRoom = 20;

// buildMenu gives paper entry i the id kCmdPaperA4 + i, and syncChecks finds it the same way, so
// no other id may fall inside that run.
enum PreviewCommand {
  kCmdPaperA4 = 32917,  // .. 32922 "Dowolny"
  kCmdLandscape = 32913,
  kCmdPortrait = 32914,
  kCmdPosition = 32915,
  kCmdMargins = 32916,
  kCmdPrintProject = 32842,
  kCmdBack = 32848,
  kCmdScaleDialog = 32841,
};

// Builds an auto-raised button whose tooltip and accessible name are `tip`, from a picture and its
// mask composed over the parent's button colour. `parent` must not be null, since its palette is
// read. If the picture does not load, the button shows `tip` as text.
QToolButton* pictureButton(const QString& picture, const QString& tip, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setToolTip(tip);
  b->setAccessibleName(tip);
  b->setAutoRaise(true);
  const QImage composed = loadComposedPicture(picture + ".bmp", picture + "_m.bmp", parent->palette().button().color());
  if (composed.isNull())
    b->setText(tip);
  else
    b->setIcon(buttonIcon(composed));
  return b;
}

// The name of the paper table's entry `index` as the toolbar and the menu show
// it: the sizes by their standard names, the custom one in the user's language.
QString paperName(int index) {
  // Any other index goes straight into paperTable, so callers keep it within 0..kPaperCount-1.
  if (index == kPaperCustom) return platform::qtr("CPrintViewFrame", "Dowolny");
  return QString::fromStdString(paperTable()[static_cast<size_t>(index)].name);
}

}  // namespace

// --- the sheet window --------------------------------------------------------------------------

CPrintPrevWnd::CPrintPrevWnd(CGraphicPlane& doc, PrintLayout& layout, const platform::Image* background,
                             QWidget* parent)
    : QAbstractScrollArea(parent), doc_(doc), layout_(layout), background_(background),
      titleBlock_(loadTitleBlockPicture()) {
  setObjectName("previewSheet");
  setAccessibleName(tr("Podglad wydruku"));
  // paintSheetOn fills the whole viewport on every paint, so Qt need not clear it first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // Ranges are set after the scale so the scroll bars fit the paper at zoom 1 from the start.
  scale_ = sheetPrintScale(doc, layout.printScale);
  updateRanges();
}

// For example, 40 document pixels per cm at zoom 1.5 gives 60.
double CPrintPrevWnd::pixelsPerCm() const { return doc_.pixelsPerCm * zoom_; }

QPoint CPrintPrevWnd::sheetOrigin() const {
  const double p = pixelsPerCm();
  const int w = static_cast<int>(layout_.paperWidth * p);
  // A sheet narrower than the window stands in its middle.
  const int x = w + 2 * kRoom < viewport()->width() ? (viewport()->width() - w) / 2 : kRoom;
  // The scroll values are subtracted, so the sheet moves against the scrolling; its top always
  // starts kRoom below the content's top.
  return {x - horizontalScrollBar()->value(), kRoom - verticalScrollBar()->value()};
}

// Each range is the content extent less the viewport, floored at 0, so a sheet smaller than the
// window does not scroll. For example, 29.7 cm at 40 px/cm is 1188 + 40 = 1228 px, and in a 700 px
// viewport the maximum is 528.
void CPrintPrevWnd::updateRanges() {
  const double p = pixelsPerCm();
  const int w = static_cast<int>(layout_.paperWidth * p) + 2 * kRoom;
  const int h = static_cast<int>(layout_.paperHeight * p) + 2 * kRoom;
  horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
  verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    bar->setSingleStep(10);
    // The page step is half the viewport side, and never under 5.
    bar->setPageStep(std::max(10, bar == horizontalScrollBar() ? viewport()->width() : viewport()->height()) / 2);
  }
}

void CPrintPrevWnd::setZoom(double z) {
  // Rejects zero, negative values and NaN.
  if (!(z > 0)) return;
  // The scroll positions keep their share of the ranges.
  QScrollBar* bars[] = {horizontalScrollBar(), verticalScrollBar()};
  double share[2];
  for (int i = 0; i < 2; ++i)
    share[i] = bars[i]->maximum() > 0 ? static_cast<double>(bars[i]->value()) / bars[i]->maximum() : 0.0;
  zoom_ = z;
  updateRanges();
  for (int i = 0; i < 2; ++i)
    bars[i]->setValue(z <= 1.01 ? 0 : static_cast<int>(std::lround(share[i] * bars[i]->maximum())));
  viewport()->update();
}

void CPrintPrevWnd::setScale(int n) {
  // Only the window's scale changes; the frame writes layout_.printScale itself. Since scale_ is
  // part of the tiling key, the next tiling() measures again.
  scale_ = std::clamp(n, 1, PrintLayout::kMaxPrintScale);
  viewport()->update();
}

// paintEvent and picture() both paint through this, so the screen and the image match.
void CPrintPrevWnd::paintSheetOn(QPainter& p) {
  p.fillRect(viewport()->rect(), kSurround);
  const double ppcm = pixelsPerCm();
  const int w = static_cast<int>(layout_.paperWidth * ppcm), h = static_cast<int>(layout_.paperHeight * ppcm);
  // A paper of no size or of an absurd size leaves only the grey surround, and no legendPlaced is
  // emitted.
  if (w <= 0 || h <= 0 || w > 200000 || h > 200000) return;
  p.save();
  p.translate(sheetOrigin());
  // A shadow under the paper, then the paper.
  p.fillRect(QRect(4, 4, w, h), QColor(0x60, 0x60, 0x60));
  p.fillRect(QRect(0, 0, w, h), Qt::white);
  // The clip keeps the plan off the shadow and the surround.
  p.setClipRect(QRect(0, 0, w, h));
  PrintRequest request;
  request.printScale = scale_;
  request.background = background_;
  request.titleBlock = &titleBlock_;
  request.tile = sheetIndex_;
  // Without a split, request.tiling stays unset.
  if (layout_.extras.split) request.tiling = &tiling();
  // ppcm * 2.54 gives pixels per inch. drawn_ receives the mark boxes and frame that markAt and
  // the drag read.
  const bool ownSheet = paintSheet(p, ppcm * 2.54, doc_, layout_, request, true, &drawn_);
  p.restore();
  // The signal fires only on a change, so the frame's status line is not rewritten on every
  // repaint. The first result "beside the plan" emits nothing, because the flag starts false.
  if (ownSheet != legendOwnSheet_) {
    legendOwnSheet_ = ownSheet;
    emit legendPlaced(ownSheet);
  }
}

void CPrintPrevWnd::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  paintSheetOn(p);
}

QImage CPrintPrevWnd::picture() {
  // The image has the viewport's size and shows the same scroll position.
  QImage image(viewport()->size(), QImage::Format_RGB32);
  QPainter p(&image);
  paintSheetOn(p);
  return image;
}

const SheetTiling& CPrintPrevWnd::tiling() {
  const PrintLayout& l = layout_;
  // The key holds the scale and every layout value that feeds the tiling. A layout value outside
  // this list reuses the cached tiling.
  std::vector<double> key{static_cast<double>(scale_), l.paperWidth,   l.paperHeight,  l.marginLeft,
                          l.marginRight,               l.marginTop,    l.marginBottom, l.planOffsetX,
                          l.planOffsetY,               l.extras.overlapCm, l.printLawnFill ? 1.0 : 0.0,
                          l.printGrid ? 1.0 : 0.0};
  if (key != tilingKey_) {
    tiling_ = sheetTiling(doc_, layout_, scale_, titleBlock_, true);
    tilingKey_ = std::move(key);
  }
  // The reference always points to the one member, which the next call may overwrite in place.
  return tiling_;
}

void CPrintPrevWnd::setSheetIndex(int index) {
  // Only negatives are clamped here; updateSheets puts an index beyond the sheet count back to 0.
  sheetIndex_ = std::max(0, index);
  viewport()->update();
}

int CPrintPrevWnd::markAt(QPoint pos) const {
  const QPoint p = pos - sheetOrigin();
  // right > left rejects a box that was never drawn, and the edges count as inside.
  auto in = [&p](const platform::Rect& r) {
    return r.right > r.left && p.x() >= r.left && p.x() <= r.right && p.y() >= r.top && p.y() <= r.bottom;
  };
  // The north arrow is tested first, so it wins where the two boxes overlap. Only a mark that is
  // switched on can be hit.
  if (layout_.extras.northArrow && in(drawn_.northArrowBox)) return 2;
  if (layout_.extras.scaleBar && in(drawn_.scaleBarBox)) return 1;
  return 0;
}

void CPrintPrevWnd::mousePressEvent(QMouseEvent* e) {
  // Only the left button can start a drag; other buttons record 0.
  dragging_ = e->button() == Qt::LeftButton ? markAt(e->position().toPoint()) : 0;
  dragFrom_ = e->position().toPoint();
  if (dragging_) viewport()->setCursor(Qt::ClosedHandCursor);
  e->accept();
}

void CPrintPrevWnd::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  if (!dragging_) {
    // Without a drag, moving only updates the hover cursor.
    viewport()->setCursor(markAt(pos) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    return;
  }
  const double ppcm = pixelsPerCm();
  // Guards the division by ppcm below.
  if (!(ppcm > 0)) return;
  // The mark follows the pointer as far as the frame lets it.
  const platform::Rect box = dragging_ == 1 ? drawn_.scaleBarBox : drawn_.northArrowBox;
  // The new left edge stays between the frame's left and its right less the box width. std::max
  // keeps the upper bound no lower than the lower one when the box is wider than the frame, as
  // std::clamp requires. For example, left 100, width 50, frame 20..400 and a move of +400 gives
  // 500, clamped to 350.
  const int left = std::clamp(box.left + pos.x() - dragFrom_.x(), drawn_.frameLeft,
                              std::max(drawn_.frameLeft, drawn_.frameRight - (box.right - box.left)));
  const int top = std::clamp(box.top + pos.y() - dragFrom_.y(), drawn_.frameTop,
                             std::max(drawn_.frameTop, drawn_.frameBottom - (box.bottom - box.top)));
  // The origin advances on every move, so each move adds only its own step.
  dragFrom_ = pos;
  SheetExtras& x = layout_.extras;
  constexpr double most = SheetExtras::kMaxOffsetCm;
  // The references pick which pair of offsets this drag edits.
  double& ox = dragging_ == 1 ? x.scaleBarDx : x.northDx;
  double& oy = dragging_ == 1 ? x.scaleBarDy : x.northDy;
  // The shift left after clamping, in pixels, becomes centimetres, and the offset total is bounded
  // by ±kMaxOffsetCm.
  ox = std::clamp(ox + (left - box.left) / ppcm, -most, most);
  oy = std::clamp(oy + (top - box.top) / ppcm, -most, most);
  viewport()->update();
}

void CPrintPrevWnd::mouseReleaseEvent(QMouseEvent* e) {
  if (dragging_) {
    dragging_ = 0;
    viewport()->setCursor(markAt(e->position().toPoint()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    // One markMoved per drag, on release, even if the mark did not move.
    emit markMoved();
  }
  e->accept();
}

void CPrintPrevWnd::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  updateRanges();
}

// Only repaints, since sheetOrigin reads the scroll values itself; the base class's pixel scroll
// is not used.
void CPrintPrevWnd::scrollContentsBy(int, int) { viewport()->update(); }

void CPrintPrevWnd::wheelEvent(QWheelEvent* e) {
  // Each notch toward the user adds half of the zoom's unit; away takes it.
  const int notches = e->angleDelta().y() / 120;
  if (notches == 0) return;
  // (toward the user the wheel reports a negative turn)
  setZoom(std::clamp(zoom_ - 0.5 * notches, 0.1, 16.0));
  emit zoomChangedByWheel();
  e->accept();
}

// --- the toolbar ---------------------------------------------------------------------------------

const int CPPrevTool::kZoomPercent[13] = {10, 25, 50, 100, 150, 200, 250, 300, 350, 400, 600, 800, 1600};

// Builds the controls and exposes them as public pointers; the frame sets their values and
// connects them.
CPPrevTool::CPPrevTool(QWidget* parent) : QToolBar(tr("Podgląd"), parent) {
  setObjectName("previewTool");
  setAccessibleName(tr("Podgląd"));
  setMovable(false);
  setIconSize({32, 32});
  zoomIn = pictureButton("loopa_plus", tr("Powiększ widok"), this);
  zoomOut = pictureButton("loopa_minus", tr("Pomniejsz widok"), this);
  zoomIn->setObjectName("ctl1007");
  zoomOut->setObjectName("ctl1008");
  addWidget(zoomIn);
  addWidget(zoomOut);
  auto label = [this](const QString& text) {
    auto* l = new QLabel(text, this);
    l->setContentsMargins(8, 0, 4, 0);
    addWidget(l);
    return l;
  };
  // The zoom box is created inside the call and becomes the label's buddy.
  label(tr("Zoom:"))->setBuddy(zoomBox = new QComboBox(this));
  zoomBox->setObjectName("ctl1028");
  zoomBox->setToolTip(tr("Powiększenie"));
  zoomBox->setAccessibleName(tr("Zoom:"));
  // Each entry keeps its percent as item data; the zoom buttons and applyZoomPercent look entries
  // up by that data.
  for (int p : kZoomPercent) zoomBox->addItem(QString("%1%").arg(p), p);
  // Entry 3 is 100%.
  zoomBox->setCurrentIndex(3);
  addWidget(zoomBox);
  label(tr("Linie:"));
  lines = new QSlider(Qt::Horizontal, this);
  lines->setObjectName("ctl1073");
  lines->setAccessibleName(tr("Linie:"));
  // The slider gives a line width in percent; the frame divides it by 100.
  lines->setRange(1, 100);
  lines->setFixedWidth(110);
  addWidget(lines);
  label(tr("Skala:"));
  addWidget(new QLabel("1 :", this));
  scaleEdit = new QLineEdit(this);
  scaleEdit->setObjectName("ctl1013");
  scaleEdit->setAccessibleName(tr("Skala:"));
  scaleEdit->setFixedWidth(70);
  addWidget(scaleEdit);
  setScale = new QPushButton(tr("Ustal skalę"), this);
  setScale->setObjectName("ctl1006");
  setScale->setToolTip(tr("Zmienia skalę rysunku"));
  setScale->setAccessibleName(setScale->text());
  addWidget(setScale);
  addSeparator();
  auto check = [this](int id, const QString& text) {
    auto* c = new QCheckBox(text, this);
    c->setObjectName(QString("ctl%1").arg(id));
    c->setAccessibleName(text);
    addWidget(c);
    return c;
  };
  lawnFill = check(1002, tr("Drukuj wypełnienie trawnika"));
  backgroundImage = check(1057, tr("Drukuj podkład"));
  grid = check(1072, tr("Drukuj siatkę"));
  addSeparator();
  legend = check(1090, tr("Legenda"));
  legend->setToolTip(tr("Legenda i zestawienie urządzeń na arkuszu"));
  scaleBar = check(1091, tr("Podziałka"));
  scaleBar->setToolTip(tr("Podziałka liniowa w metrach; przeciągnij ją na podglądzie, aby przesunąć"));
  northArrow = check(1092, tr("Północ"));
  northArrow->setToolTip(tr("Strzałka północy; przeciągnij ją na podglądzie, aby przesunąć"));
  north = new QSpinBox(this);
  north->setObjectName("ctl1093");
  north->setRange(-180, 180);
  north->setSuffix(QString::fromUtf8("°"));
  north->setToolTip(tr("Kierunek północy: stopnie w prawo od góry arkusza"));
  north->setAccessibleName(tr("Kierunek północy"));
  addWidget(north);
  addSeparator();
  split = check(1094, tr("Podziel na arkusze"));
  split->setToolTip(tr("Plan większy od arkusza w tej skali drukuje się na kilku arkuszach z liniami podziału"));
  label(tr("Arkusz"));
  sheet = new QSpinBox(this);
  sheet->setObjectName("ctl1095");
  sheet->setAccessibleName(tr("Arkusz"));
  sheet->setToolTip(tr("Pokazany arkusz podzielonego planu"));
  // One sheet until updateSheets sets the real range.
  sheet->setRange(1, 1);
  addWidget(sheet);
  addSeparator();
  label(tr("Papier"));
  paper = new QComboBox(this);
  paper->setObjectName("ctl1070");
  paper->setAccessibleName(tr("Papier"));
  // Entries follow the paper table, so a combo index is a paper index, like the menu's paper ids.
  for (int i = 0; i < kPaperCount; ++i) paper->addItem(paperName(i));
  addWidget(paper);
  label(tr("Układ"));
  orientation = new QComboBox(this);
  orientation->setObjectName("ctl1022");
  orientation->setAccessibleName(tr("Układ"));
  // Index 0 is landscape and index 1 portrait; the frame relies on this order.
  orientation->addItems({tr("Poziomo"), tr("Pionowo")});
  addWidget(orientation);
  position = new QPushButton(tr("Pozycja planu"), this);
  position->setObjectName("ctl1068");
  position->setAccessibleName(position->text());
  margins = new QPushButton(tr("Marginesy"), this);
  margins->setObjectName("ctl1075");
  margins->setAccessibleName(margins->text());
  addWidget(position);
  addWidget(margins);
  addSeparator();
  print = pictureButton("print", tr("Drukuj/Opcje drukowania"), this);
  print->setObjectName("ctl1012");
  addWidget(print);
}

// --- the frame ------------------------------------------------------------------------------------

CPrintViewFrame::CPrintViewFrame(CGraphicPlane& doc, std::shared_ptr<const platform::Image> background,
                                 std::function<void(int)> print, QWidget* parent)
    : QMainWindow(parent, Qt::Window), doc_(doc), layout_(printLayout()), background_(std::move(background)),
      print_(std::move(print)) {
  setObjectName("printPreview");
  setWindowTitle(tr("Pogląd wydruku"));
  setAttribute(Qt::WA_DeleteOnClose);
  // The first preview of a project prints at the drawing scale.
  layout_.ensurePrintScale(doc_.scaleDenominator);
  // The previous factor is kept for the destructor to put back.
  penFactorBefore_ = app().previewPenFactor;
  app().previewPenFactor = layout_.lineWidthPercent / 100.0f;
  statusBar()->showMessage(tr("Gotów"));
  // The sheet must exist before buildTool, which reads its scale and tiling. buildMenu comes after
  // buildTool, since syncChecks reads the toolbar's paper box.
  sheet_ = new CPrintPrevWnd(doc_, layout_, background_.get(), this);
  setCentralWidget(sheet_);
  buildTool();
  buildMenu();
  connect(sheet_, &CPrintPrevWnd::legendPlaced, this, [this](bool ownSheet) {
    statusBar()->showMessage(ownSheet ? tr("Legenda nie mieści się obok planu: drukuje się na osobnym arkuszu.")
                                      : tr("Gotów"));
  });
  connect(sheet_, &CPrintPrevWnd::zoomChangedByWheel, this, [this] {
    statusBar()->showMessage(QString("%1%").arg(qRound(sheet_->zoom() * 100)));
  });
}

CPrintViewFrame::~CPrintViewFrame() { app().previewPenFactor = penFactorBefore_; }

// Returns nullptr for an id buildMenu did not register.
QAction* CPrintViewFrame::command(int id) const {
  auto it = commands_.find(id);
  return it == commands_.end() ? nullptr : it->second;
}

void CPrintViewFrame::buildTool() {
  tool_ = new CPPrevTool(this);
  addToolBar(Qt::TopToolBarArea, tool_);
  // The controls get the layout's values before any connection below exists, so filling them runs
  // no handler.
  settingUp_ = true;
  tool_->lines->setValue(std::clamp(layout_.lineWidthPercent, 1, 100));
  tool_->scaleEdit->setText(QString::number(sheet_->scale()));
  tool_->lawnFill->setChecked(layout_.printLawnFill);
  tool_->backgroundImage->setChecked(layout_.printBackground);
  tool_->grid->setChecked(layout_.printGrid);
  tool_->legend->setChecked(layout_.extras.legend);
  tool_->scaleBar->setChecked(layout_.extras.scaleBar);
  tool_->northArrow->setChecked(layout_.extras.northArrow);
  tool_->north->setValue(static_cast<int>(std::lround(layout_.extras.northDeg)));
  tool_->split->setChecked(layout_.extras.split);
  tool_->orientation->setCurrentIndex(layout_.portrait ? 1 : 0);
  // The larger side is passed first, so the match does not depend on orientation; no match (-1)
  // shows the custom paper.
  const int paper = findPaper(std::max(layout_.paperWidth, layout_.paperHeight),
                              std::min(layout_.paperWidth, layout_.paperHeight));
  tool_->paper->setCurrentIndex(paper >= 0 ? paper : kPaperCustom);
  settingUp_ = false;

  CPPrevTool* t = tool_;
  connect(t->zoomIn, &QToolButton::clicked, this, [this] {
    const int i = tool_->zoomBox->currentIndex();
    // Steps to the next entry of the box by its data; at the last entry nothing happens.
    if (i + 1 < tool_->zoomBox->count()) applyZoomPercent(tool_->zoomBox->itemData(i + 1).toInt());
  });
  connect(t->zoomOut, &QToolButton::clicked, this, [this] {
    const int i = tool_->zoomBox->currentIndex();
    if (i > 0) applyZoomPercent(tool_->zoomBox->itemData(i - 1).toInt());
  });
  connect(t->zoomBox, &QComboBox::activated, this,
          [this](int i) { applyZoomPercent(tool_->zoomBox->itemData(i).toInt()); });
  connect(t->lines, &QSlider::valueChanged, this, [this](int v) {
    // Only the preview's lines: the printed widths stay those of the preferences.
    app().previewPenFactor = v / 100.0f;
    layout_.lineWidthPercent = v;
    repaintSheet();
  });
  connect(t->setScale, &QPushButton::clicked, this, &CPrintViewFrame::takeScale);
  connect(t->scaleEdit, &QLineEdit::returnPressed, this, &CPrintViewFrame::takeScale);
  connect(t->lawnFill, &QCheckBox::toggled, this, [this](bool on) {
    layout_.printLawnFill = on;
    repaintSheet();
  });
  connect(t->backgroundImage, &QCheckBox::toggled, this, [this](bool on) {
    layout_.printBackground = on;
    repaintSheet();
  });
  connect(t->grid, &QCheckBox::toggled, this, [this](bool on) {
    layout_.printGrid = on;
    repaintSheet();
  });
  // Each box gets its own handler, which writes a bool of SheetExtras through a member pointer.
  // The init-capture copies `flag` because a structured binding cannot always be captured
  // directly.
  for (auto [box, flag] : {std::pair{t->legend, &SheetExtras::legend}, std::pair{t->scaleBar, &SheetExtras::scaleBar},
                           std::pair{t->northArrow, &SheetExtras::northArrow}}) {
    connect(box, &QCheckBox::toggled, this, [this, flag = flag](bool on) {
      layout_.extras.*flag = on;
      repaintSheet();
    });
  }
  // Skipped while the frame fills controls in code.
  connect(t->north, &QSpinBox::valueChanged, this, [this](int deg) {
    if (settingUp_) return;
    layout_.extras.northDeg = deg;
    repaintSheet();
  });
  connect(t->split, &QCheckBox::toggled, this, [this](bool on) {
    if (!settingUp_) chooseSplit(on);
  });
  connect(t->sheet, &QSpinBox::valueChanged, this, [this](int n) {
    // The box counts from 1, the window from 0.
    if (!settingUp_) sheet_->setSheetIndex(n - 1);
  });
  connect(t->paper, &QComboBox::activated, this, [this](int i) { choosePaper(i); });
  connect(t->orientation, &QComboBox::activated, this, [this](int i) { chooseOrientation(i == 1); });
  connect(t->position, &QPushButton::clicked, this, &CPrintViewFrame::planPosition);
  connect(t->margins, &QPushButton::clicked, this, &CPrintViewFrame::setMargins);
  connect(t->print, &QToolButton::clicked, this, &CPrintViewFrame::printSheet);
  // Sets the first zoom and sheet range once everything is connected.
  applyZoomPercent(100);
  updateSheets();
}

void CPrintViewFrame::chooseSplit(bool on) {
  if (on) {
    const SheetTiling& tiling = sheet_->tiling();
    // A plan that fits needs no question. If the plan does not fit and the user refuses, the box
    // is unchecked under settingUp_ so its handler does not run again.
    if (!tiling.fits && !mayMakeSheets(tiling.needed, sheet_->scale())) {
      settingUp_ = true;
      tool_->split->setChecked(false);
      settingUp_ = false;
      return;
    }
    // Recorded so that updateSheets does not ask again for the same count.
    confirmedSheets_ = tiling.needed;
  }
  layout_.extras.split = on;
  updateSheets();
  repaintSheet();
}

void CPrintViewFrame::updateSheets() {
  const SheetTiling& tiling = sheet_->tiling();
  // A new scale or paper that makes more than 100 sheets asks again.
  if (layout_.extras.split && !tiling.fits && tiling.needed > kManySheets && tiling.needed != confirmedSheets_) {
    if (mayMakeSheets(tiling.needed, sheet_->scale())) {
      confirmedSheets_ = tiling.needed;
    } else {
      layout_.extras.split = false;
      settingUp_ = true;
      tool_->split->setChecked(false);
      settingUp_ = false;
    }
  }
  // A split is active only when it is on, the plan does not fit and the tiling is not empty.
  const bool split = layout_.extras.split && !tiling.fits && !tiling.empty;
  int count = split ? static_cast<int>(std::min<double>(tiling.needed, kMostSheets)) : 1;
  // A count over kMostSheets shows a single sheet, and the sheet box is disabled.
  if (split && tiling.needed > kMostSheets) count = 1;
  settingUp_ = true;
  // Offered where the plan does not fit; taken back only by the designer.
  tool_->split->setEnabled(layout_.extras.split || (!tiling.fits && !tiling.empty));
  tool_->sheet->setRange(1, std::max(1, count));
  tool_->sheet->setEnabled(count > 1);
  settingUp_ = false;
  // A shown sheet past the new count goes back to the first.
  if (sheet_->sheetIndex() >= count) sheet_->setSheetIndex(0);
  if (!tiling.fits && !tiling.empty && !layout_.extras.split)
    statusBar()->showMessage(tr("Plan nie mieści się na arkuszu w skali 1:%1: można go podzielić na "
                                 "%2 arkuszy (Podziel na arkusze).")
                                 .arg(sheet_->scale())
                                 .arg(static_cast<long>(tiling.needed)));
  else if (count > 1)
    statusBar()->showMessage(tr("Plan podzielony na %1 arkuszy.").arg(count));
}

void CPrintViewFrame::buildMenu() {
  // Each action is named cmd<id> and registered for command(). With no menu it is added to the
  // window, which command() can still reach.
  auto add = [this](QMenu* menu, int id, const QString& text, const QKeySequence& key = {}) {
    auto* a = new QAction(text, this);
    a->setObjectName(QString("cmd%1").arg(id));
    if (!key.isEmpty()) a->setShortcut(key);
    if (menu) menu->addAction(a);
    else addAction(a);
    commands_[id] = a;
    return a;
  };
  QMenu* file = menuBar()->addMenu(tr("&Plik"));
  connect(add(file, kCmdPrintProject, tr("Drukuj projekt"), QKeySequence("Ctrl+P")), &QAction::triggered, this,
          &CPrintViewFrame::printSheet);
  file->addSeparator();
  connect(add(file, kCmdBack, tr("Powrót do projektu"), QKeySequence(Qt::Key_Escape)),
          &QAction::triggered, this, &QWidget::close);
  QMenu* papers = menuBar()->addMenu(tr("Rozmiar papieru"));
  auto* paperGroup = new QActionGroup(this);
  for (int i = 0; i < kPaperCount; ++i) {
    QAction* a = add(papers, kCmdPaperA4 + i, paperName(i));
    a->setCheckable(true);
    // The groups make the checks exclusive within each menu.
    a->setActionGroup(paperGroup);
    connect(a, &QAction::triggered, this, [this, i] { choosePaper(i); });
  }
  QMenu* orientations = menuBar()->addMenu(tr("Układ papieru"));
  auto* orientationGroup = new QActionGroup(this);
  for (auto [id, text, portrait] :
       {std::tuple{kCmdLandscape, tr("Poziomo"), false}, {kCmdPortrait, tr("Pionowo"), true}}) {
    QAction* a = add(orientations, id, text);
    a->setCheckable(true);
    a->setActionGroup(orientationGroup);
    connect(a, &QAction::triggered, this, [this, p = portrait] { chooseOrientation(p); });
  }
  QMenu* position = menuBar()->addMenu(tr("Pozycja planu"));
  connect(add(position, kCmdPosition, tr("Ustal pozycję")), &QAction::triggered, this,
          &CPrintViewFrame::planPosition);
  QMenu* margins = menuBar()->addMenu(tr("Marginesy"));
  connect(add(margins, kCmdMargins, tr("Ustaw marginesy")), &QAction::triggered, this, &CPrintViewFrame::setMargins);
  connect(add(nullptr, kCmdScaleDialog, tr("Dodatkowe ustawienia wydruku")), &QAction::triggered, this,
          &CPrintViewFrame::askScale);
  syncChecks();
}

// Copies the toolbar's paper index and the layout's orientation onto the menu checks.
void CPrintViewFrame::syncChecks() {
  const int paper = tool_->paper->currentIndex();
  for (int i = 0; i < kPaperCount; ++i)
    if (QAction* a = command(kCmdPaperA4 + i)) a->setChecked(i == paper);
  if (QAction* a = command(kCmdLandscape)) a->setChecked(!layout_.portrait);
  if (QAction* a = command(kCmdPortrait)) a->setChecked(layout_.portrait);
}

void CPrintViewFrame::repaintSheet() { sheet_->viewport()->update(); }

void CPrintViewFrame::applyZoomPercent(int percent) {
  const int i = tool_->zoomBox->findData(percent);
  // A percent missing from the box leaves the box's entry as it was but is applied anyway.
  if (i >= 0) tool_->zoomBox->setCurrentIndex(i);
  sheet_->setZoom(percent / 100.0);
  statusBar()->showMessage(QString("%1%").arg(percent));
}

void CPrintViewFrame::choosePaper(int index, bool fromUser) {
  if (index < 0 || index >= kPaperCount) return;
  // The dialog opens only for a user's choice outside setup. Otherwise, custom included, the
  // layout takes the index directly.
  if (index == kPaperCustom && fromUser && !settingUp_) {
    CGetPaperSize dlg(layout_.paperWidth, layout_.paperHeight, this);
    if (dlg.exec() != QDialog::Accepted || !layout_.chooseCustomPaper(dlg.width, dlg.height)) {
      // Cancelled: the paper stays as it was.
      syncChecks();
      // After a cancel or a rejected size, the box shows the paper the layout really has.
      const int paper = findPaper(std::max(layout_.paperWidth, layout_.paperHeight),
                                  std::min(layout_.paperWidth, layout_.paperHeight));
      tool_->paper->setCurrentIndex(paper >= 0 ? paper : kPaperCustom);
      return;
    }
  } else {
    layout_.choosePaper(index);
  }
  tool_->paper->setCurrentIndex(index);
  syncChecks();
  // A new paper starts at the top left, at the layout's preview zoom, with the sheets counted
  // again.
  sheet_->horizontalScrollBar()->setValue(0);
  sheet_->verticalScrollBar()->setValue(0);
  applyZoomPercent(layout_.previewZoom());
  updateSheets();
}

void CPrintViewFrame::chooseOrientation(bool portrait) {
  // The orientation change keeps the scroll position, unlike choosePaper.
  layout_.chooseOrientation(portrait);
  tool_->orientation->setCurrentIndex(portrait ? 1 : 0);
  syncChecks();
  applyZoomPercent(layout_.previewZoom());
  updateSheets();
}

void CPrintViewFrame::planPosition() {
  CDlgPlanePos dlg(layout_, this);
  // The dialog edits layout_ directly; the sheet repaints whatever the dialog returns.
  dlg.exec();
  repaintSheet();
}

void CPrintViewFrame::setMargins() {
  CDlgGetMargins dlg(layout_, this);
  dlg.exec();
  // Margins change the tiling, so the sheets are counted again before the repaint.
  updateSheets();
  repaintSheet();
}

void CPrintViewFrame::takeScale() {
  bool ok = false;
  // Surrounding spaces are trimmed: " 250 " gives 250.
  const int n = tool_->scaleEdit->text().trimmed().toInt(&ok);
  if (!ok || n < 1 || n > PrintLayout::kMaxPrintScale) {
    platform::tell(platform::cp(tr("Podaj skalę od 1 do 99999.")), platform::cp(tr("Pogląd wydruku")),
                   platform::MessageIcon::Warning);
    // After an invalid entry, the field goes back to the scale in use.
    tool_->scaleEdit->setText(QString::number(sheet_->scale()));
    return;
  }
  layout_.printScale = n;
  sheet_->setScale(n);
  updateSheets();
}

void CPrintViewFrame::askScale() {
  CDlgPrintSetup dlg(sheet_->scale(), this);
  dlg.exec();
  // A scale below 1 means the dialog chose nothing.
  if (dlg.scale < 1) return;
  layout_.printScale = dlg.scale;
  sheet_->setScale(dlg.scale);
  tool_->scaleEdit->setText(QString::number(dlg.scale));
  updateSheets();
}

void CPrintViewFrame::printSheet() {
  // An empty callback prints nothing.
  if (print_) print_(sheet_->scale());
}

void CPrintViewFrame::closeEvent(QCloseEvent* e) {
  // closed() is emitted before the base handler accepts the close.
  emit closed();
  QMainWindow::closeEvent(e);
}
