/*
 * Builds the calculation dialogs: a free pipe calculator, the pipe and cable dialogs that pair a
 * form with a pointing tool on the plan view, and a read-only system parameters window. The
 * calculator, pipe and cable dialogs pass their inputs to a calculation object held in calc_.
 * After compute they copy that object's result texts into read-only fields. PlanToolDialog gives
 * the plan-bound dialogs one ending. end runs once, cancels the view's tool, lets the subclass
 * finish or close its calculation, restores the document's tool and emits ended. The system
 * parameters window fills two lists from systemParametersView and GatherSections, and draws each
 * section's share of the source capacity as a bar.
 */
#include "app/calculation_dialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/mbutton.h"
#include "app/small_dialogs.h"
#include "document/graphic_plane.h"
#include "editing/ui/plan_view.h"
#include "hydraulics/system_parameters.h"
#include "platform/message_sink.h"
#include "platform/qt_text.h"
#include "sections/section_list.h"

using platform::cp;
using platform::toQString;

namespace {

// A read-only field for a computed value, found by its object name and accessible name, wide
// enough for short numbers.
QLineEdit* resultEdit(const QString& name, const QString& accessible, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  e->setAccessibleName(accessible);
  e->setMinimumWidth(90);
  return e;
}

// The editable counterpart of resultEdit, starting with the given text. It has no validator of its
// own, so callers add one where the text must be a count.
QLineEdit* inputEdit(const QString& name, const QString& accessible, const QString& text, QWidget* parent) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(name);
  e->setAccessibleName(accessible);
  e->setMinimumWidth(90);
  return e;
}

// A labelled row of the grid: label, field, unit.
void addRow(QGridLayout* grid, const QString& label, QWidget* field, const QString& unit = {}) {
  // Each call puts its row below those added before, so rows appear in the order of the calls.
  const int row = grid->rowCount();
  auto* l = new QLabel(label, field->parentWidget());
  // The buddy ties the label to its field, so the label names the field for focus and
  // accessibility.
  l->setBuddy(field);
  grid->addWidget(l, row, 0);
  grid->addWidget(field, row, 1);
  // Rows without a unit leave the third column empty.
  if (!unit.isEmpty()) grid->addWidget(new QLabel(unit, field->parentWidget()), row, 2);
}

// Adds the name of each choice in order, so a combo index equals the index into choices, which is
// the number the selection slots hand to calc_. The selected index is set after filling; -1 leaves
// no item current.
template <typename Choice>
QComboBox* choiceList(const std::vector<Choice>& choices, int selected, const QString& accessible, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName("list1022");
  list->setAccessibleName(accessible);
  for (const Choice& c : choices) list->addItem(toQString(c.name));
  list->setCurrentIndex(selected);
  list->setMinimumContentsLength(24);
  return list;
}

}  // namespace

// --- the free calculator ----------------------------------------------------------------------

CDlgCalculator::CDlgCalculator(CElem* catalogueHead, QWidget* parent) : QDialog(parent), calc_(catalogueHead) {
  setWindowTitle(tr("Kalkulator"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  types_ = choiceList(calc_.types(), calc_.selectedType(), tr("Wybierz średnicę rury:"), this);
  flow_ = inputEdit("edit1013", tr("Wpisz przepływ:"), "0", this);
  length_ = inputEdit("edit1014", tr("Wpisz długość:"), "0", this);
  outlets_ = inputEdit("edit1029", tr("Wpisz liczbę wyjść:"), "0", this);
  // The outlet count takes up to six digits and nothing else, so the text reaching setOutletsText
  // is empty or a whole number below one million.
  outlets_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,6}"), outlets_));
  drop_ = resultEdit("edit1042", tr("Spadek ciśnienia"), this);
  velocity_ = resultEdit("edit1043", tr("Prędkość wody"), this);
  addRow(grid, tr("Wybierz średnicę rury:"), types_);
  addRow(grid, tr("Wpisz przepływ:"), flow_, "m3/h");
  addRow(grid, tr("Wpisz długość:"), length_, "m");
  addRow(grid, tr("Wpisz liczbę wyjść:"), outlets_);
  layout->addLayout(grid);
  QPushButton* compute = namedButton(tr("Oblicz"), this);
  // Default button, so Enter in any field computes. The close button is not auto-default, so Enter
  // never closes the dialog.
  compute->setDefault(true);
  layout->addWidget(compute, 0, Qt::AlignRight);
  auto* results = new QGridLayout;
  addRow(results, tr("Spadek ciśnienia"), drop_, "atm.");
  addRow(results, tr("Prędkość wody"), velocity_, "m/s");
  layout->addLayout(results);
  QPushButton* close = namedButton(tr("Zamknij okno"), this);
  close->setAutoDefault(false);
  layout->addWidget(close, 0, Qt::AlignRight);

  // Connected only after the combo has its initial index, so setting that index does not call back
  // into calc_. Each edit passes its raw text to calc_ on every change, so calc_ always holds the
  // latest texts and parses them itself when asked to compute.
  connect(types_, &QComboBox::currentIndexChanged, this, [this](int i) { calc_.selectType(i); });
  connect(flow_, &QLineEdit::textChanged, this, [this](const QString& t) { calc_.setFlowText(platform::fromQString(t)); });
  connect(length_, &QLineEdit::textChanged, this,
          [this](const QString& t) { calc_.setLengthText(platform::fromQString(t)); });
  connect(outlets_, &QLineEdit::textChanged, this,
          [this](const QString& t) { calc_.setOutletsText(platform::fromQString(t)); });
  connect(compute, &QPushButton::clicked, this, [this] {
    // On a failed compute the fields keep the previous results.
    if (!calc_.compute()) return;
    drop_->setText(toQString(calc_.pressureDropText));
    velocity_->setText(toQString(calc_.velocityText));
  });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// --- dialogs with a pointing tool ----------------------------------------------------------------

PlanToolDialog::PlanToolDialog(CProjWnd& view, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), view_(view) {
  // Non-modal, so the plan can be pointed at while the dialog stays open.
  setModal(false);
}

// Runs at most once however the dialog ends: applied, rejected, closed or destroyed. For example,
// apply calls end(true), and the destructor's later end(false) returns at once on ended_. The
// running tool is cancelled before finishCalculation, so no half-done pointing is left. The view
// is marked modified only when the subclass reports an assignment, and the document's own tool is
// then restored.
void PlanToolDialog::end(bool applied) {
  if (ended_) return;
  ended_ = true;
  view_.cancelTool();
  if (finishCalculation(applied)) view_.modified = true;
  view_.setTool(view_.document().tool);
  view_.refresh();
  emit ended();
}

// Apply, reject and close all end, hide and call deleteLater. The dialog is then deleted once
// control returns to the event loop, not inside its own slot.
void PlanToolDialog::apply() {
  end(true);
  hide();
  deleteLater();
}

// Closing from the window frame counts as cancelling.
void PlanToolDialog::closeEvent(QCloseEvent* e) {
  end(false);
  hide();
  deleteLater();
  e->accept();
}

// Overrides QDialog::reject, so Escape also ends the tool and deletes the dialog instead of only
// hiding it.
void PlanToolDialog::reject() {
  end(false);
  hide();
  deleteLater();
}

// --- the pipes on the plan ----------------------------------------------------------------------

CDlgPipeParams::CDlgPipeParams(PlanPipeCalculation::Kind kind, CProjWnd& view, CElem* catalogueHead, QWidget* parent)
    : PlanToolDialog(view, parent), calc_(kind, catalogueHead) {
  // The kind picks the form: a main pipe takes a typed outlet count, while lateral pipes show the
  // computed count among the results.
  const bool main = kind == PlanPipeCalculation::Kind::MainPipe;
  setWindowTitle(main ? tr("Parametry rury głównej") : tr("Parametry rur bocznych"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  QPushButton* pipe = namedButton(tr("Wskaż rurę"), this);
  QPushButton* consumers = namedButton(main ? tr("Wskaż zasilane zraszacze/linie kr.") : tr("Wskaż podłączone zraszacze/linie kr."), this);
  // The pointing tool in use shows pressed.
  for (QPushButton* b : {pipe, consumers}) {
    // Auto-exclusive checkable buttons with the same parent act like radio buttons, so at most one
    // pointing tool stays pressed. They are not auto-default, so Enter still goes to Oblicz.
    b->setAutoDefault(false);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    layout->addWidget(b);
  }
  auto* grid = new QGridLayout;
  if (main) {
    outlets_ = inputEdit("edit1029", tr("Wpisz liczbę wyjść:"), "0", this);
    // Up to three digits; compute still asks calc_ whether the count is acceptable.
    outlets_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), outlets_));
    addRow(grid, tr("Wpisz liczbę wyjść:"), outlets_);
  }
  types_ = choiceList(calc_.types(), calc_.selectedType(), tr("Wybierz średnicę rury:"), this);
  addRow(grid, tr("Wybierz średnicę rury:"), types_);
  layout->addLayout(grid);
  QPushButton* compute = namedButton(tr("Oblicz"), this);
  compute->setDefault(true);
  layout->addWidget(compute, 0, Qt::AlignRight);
  auto* results = new QGridLayout;
  if (!main) {
    count_ = resultEdit("edit1030", tr("Liczba wyjść:"), this);
    addRow(results, tr("Liczba wyjść:"), count_);
  }
  flow_ = resultEdit("edit1013", tr("Przepływ:"), this);
  length_ = resultEdit("edit1014", tr("Długość:"), this);
  drop_ = resultEdit("edit1042", tr("Spadek ciśnienia"), this);
  velocity_ = resultEdit("edit1043", tr("Prędkość wody"), this);
  addRow(results, tr("Przepływ:"), flow_, "m3/h");
  addRow(results, tr("Długość:"), length_, "m");
  addRow(results, tr("Spadek ciśnienia"), drop_, "atm.");
  addRow(results, tr("Prędkość wody"), velocity_, "m/s");
  layout->addLayout(results);
  QPushButton* apply = namedButton(tr("Zastosuj"), this);
  apply->setAutoDefault(false);
  layout->addWidget(apply, 0, Qt::AlignRight);

  // Each pointing button cancels whatever tool is running before setting its own, so switching
  // between them leaves no pointing half done.
  connect(pipe, &QPushButton::clicked, this, [this] {
    view_.cancelTool();
    view_.setTool(kToolPointPipe);
  });
  connect(consumers, &QPushButton::clicked, this, [this] {
    view_.cancelTool();
    view_.setTool(kToolMarkConnected);
  });
  connect(types_, &QComboBox::currentIndexChanged, this, [this](int i) { calc_.selectType(i); });
  connect(compute, &QPushButton::clicked, this, &CDlgPipeParams::compute);
  connect(apply, &QPushButton::clicked, this, &PlanToolDialog::apply);
}

// Calls end(false) for a dialog destroyed without apply, reject or close; after those it does
// nothing, because of ended_. Called from this destructor, the virtual finishCalculation still
// resolves to this class; from the base destructor it would not.
CDlgPipeParams::~CDlgPipeParams() { end(false); }

// Only the main-pipe form has outlets_. An empty or non-numeric field fails toInt, and a number
// that setOutletCount refuses fails too. Either way the warning names 0 to 100 as the range, and
// focus returns to the field with its text selected.
void CDlgPipeParams::compute() {
  if (outlets_) {
    bool ok = false;
    const int n = outlets_->text().trimmed().toInt(&ok);
    if (!ok || !calc_.setOutletCount(n)) {
      platform::tell(cp(tr("Wpisz liczbę wyjść od 0 do 100.")), cp(tr("Parametry rury głównej")),
                     platform::MessageIcon::Warning);
      outlets_->setFocus();
      outlets_->selectAll();
      return;
    }
  }
  if (!calc_.compute(view_.document())) {
    // The lateral pipe's count and flow show even when no pipe was pointed at.
    if (count_ && !calc_.results.outlets.empty()) {
      count_->setText(toQString(calc_.results.outlets));
      flow_->setText(toQString(calc_.results.flow));
    }
    return;
  }
  const PipeResults& r = calc_.results;
  if (count_) count_->setText(toQString(r.outlets));
  flow_->setText(toQString(r.flow));
  length_->setText(toQString(r.length));
  drop_->setText(toQString(r.pressureDrop));
  velocity_->setText(toQString(r.velocity));
}

// When cancelled, calc_ is closed on the document and nothing counts as changed. When applied,
// assigned is taken before apply runs: it is true only when a pipe was pointed at and a type is
// chosen, and apply runs in both cases.
bool CDlgPipeParams::finishCalculation(bool applied) {
  CGraphicPlane& doc = view_.document();
  if (!applied) {
    calc_.close(doc);
    return false;
  }
  const bool assigned = pointedPipeOf(doc) && calc_.selectedType() >= 0;
  calc_.apply(doc);
  return assigned;
}

// --- cables -------------------------------------------------------------------------------------

CDlgVoltageDrop::CDlgVoltageDrop(CProjWnd& view, CElem* catalogueHead, QWidget* parent)
    : PlanToolDialog(view, parent, Qt::Tool), calc_(catalogueHead) {
  // Qt::Tool makes it a tool window over its parent rather than a normal dialog.
  setWindowTitle(tr("Parametry kabli"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  QPushButton* point = namedButton(tr("Wskaż kabel"), this);
  point->setObjectName("button1007");
  point->setAutoDefault(false);
  point->setCheckable(true);
  layout->addWidget(point);
  layout->addWidget(new QLabel(tr("Wybierz liczbę żył i przekrój kabla"), this));
  cables_ = choiceList(calc_.cables(), calc_.selected(), tr("Wybierz liczbę żył i przekrój kabla"), this);
  layout->addWidget(cables_);
  QPushButton* compute = namedButton(tr("Oblicz"), this);
  compute->setDefault(true);
  layout->addWidget(compute, 0, Qt::AlignRight);
  layout->addWidget(new QLabel(tr("--------------------Wyniki-----------------------"), this));
  auto* grid = new QGridLayout;
  length_ = resultEdit("edit1029", tr("Długość:"), this);
  drop_ = resultEdit("edit1042", tr("Spadek napięcia:"), this);
  addRow(grid, tr("Długość:"), length_, "m");
  addRow(grid, tr("Spadek napięcia:"), drop_, "V");
  layout->addLayout(grid);
  QPushButton* apply = namedButton(tr("Zastosuj"), this);
  apply->setObjectName("button1001");
  apply->setAutoDefault(false);
  layout->addWidget(apply, 0, Qt::AlignRight);

  connect(point, &QPushButton::clicked, this, [this] {
    view_.cancelTool();
    view_.setTool(kToolPointCable);
  });
  connect(cables_, &QComboBox::currentIndexChanged, this, [this](int i) { calc_.select(i); });
  connect(compute, &QPushButton::clicked, this, &CDlgVoltageDrop::compute);
  connect(apply, &QPushButton::clicked, this, &PlanToolDialog::apply);
  // It opens where the pointer is, as a tool window, whole on the screen.
  adjustSize();
  QPoint at = QCursor::pos() - QPoint(width() / 2, height() / 2);
  // With no screen under the pointer, the dialog stays centred on the pointer unclamped.
  if (const QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
    const QRect room = screen->availableGeometry();
    // Clamps the top-left corner into the screen's free area; max keeps the upper bound at least
    // the lower one when the dialog is larger than the area. For example, a 400 px wide dialog on
    // an area spanning x 0 to 1919 gets its left edge between 0 and 1519. A further 30 px is kept
    // free below the dialog.
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height() - 30)));
  }
  move(at);
}

CDlgVoltageDrop::~CDlgVoltageDrop() { end(false); }

void CDlgVoltageDrop::compute() {
  // On failure the result fields keep their previous texts.
  if (!calc_.compute(view_.document())) return;
  length_->setText(toQString(calc_.lengthText));
  drop_->setText(toQString(calc_.dropText));
}

// Same ending as the pipe dialog: cancelling closes calc_ and reports no change. Applying reports
// a change only when a cable was pointed at and a cable kind is selected.
bool CDlgVoltageDrop::finishCalculation(bool applied) {
  CGraphicPlane& doc = view_.document();
  if (!applied) {
    calc_.close(doc);
    return false;
  }
  const bool assigned = pointedCableOf(doc) && calc_.selected() >= 0;
  calc_.apply(doc);
  return assigned;
}

// --- system parameters ----------------------------------------------------------------------------

namespace {

// The pink band with its caption that stands above each list.
class CaptionBand : public QWidget {
 public:
  CaptionBand(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    // Fixed height, so the band does not grow with the layout.
    setFixedHeight(19);
    setAccessibleName(text);
  }

 protected:
  // Fills the band, draws a dotted frame and writes the caption 4 px in and 2 px down. The
  // rectangle is shrunk by one pixel on the right and bottom so the 1-pixel frame's right and
  // bottom lines fall inside the widget.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xAF, 0xAF, 0xFF));
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    drawOwnerText(p, {4, 2}, platform::fromQString(text_));
  }

 private:
  QString text_;
};

// The bar of a section's flow against the source capacity.
class ShareDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Draws the column from two data roles instead of the default text. kShareRole sets the bar
  // width, capped at the full box, and kOverRole switches to a red fill with white text. For
  // example, share 0.5 in a box 102 px wide fills 50 of its 100 inner pixels. Share 1.4 fills all
  // 100 while the text still reads 140%.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const double share = index.data(CDlgSystemParams::kShareRole).toDouble();
    const bool over = index.data(CDlgSystemParams::kOverRole).toBool();
    const QRect box = option.rect.adjusted(4, 4, -4, -4);
    // Painter state is saved and restored, so the pen and brush changes do not reach other items.
    p->save();
    p->setPen(QColor(0x90, 0x90, 0x90));
    p->setBrush(Qt::white);
    p->drawRect(box.adjusted(0, 0, -1, -1));
    const int w = static_cast<int>(std::min(share, 1.0) * (box.width() - 2));
    p->fillRect(QRect(box.left() + 1, box.top() + 1, w, box.height() - 2),
                over ? QColor(0xD0, 0x20, 0x20) : QColor(0x3C, 0x8C, 0xDC));
    p->setPen(over ? Qt::white : Qt::black);
    p->drawText(box, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // At least 120 by 22, so the bar stays visible in narrow or short rows.
    return QStyledItemDelegate::sizeHint(option, index).expandedTo({120, 22});
  }
};

// A flat display list: no tree decorations, no selection and no keyboard focus. Uniform row
// heights let the first row's height stand for every row.
QTreeWidget* plainList(int columns, QWidget* parent) {
  auto* list = new QTreeWidget(parent);
  list->setColumnCount(columns);
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->setFocusPolicy(Qt::NoFocus);
  list->setUniformRowHeights(true);
  return list;
}

}  // namespace

CDlgSystemParams::CDlgSystemParams(const CGraphicPlane& doc, QWidget* parent) : QDialog(parent) {
  setWindowTitle(toQString(SystemParametersTexts::title()));
  setAccessibleName(windowTitle());
  // view gives the rows' texts and summaries gives each section's flow sum; the two are paired by
  // position below.
  const SystemParametersView view = systemParametersView(doc, ::sectionList());
  const std::vector<SectionSummary> summaries = GatherSections(doc);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->addWidget(new CaptionBand(toQString(SystemParametersTexts::sourceCaption()), this));
  source_ = plainList(2, this);
  source_->setObjectName("sourceList");
  source_->setAccessibleName(toQString(SystemParametersTexts::sourceCaption()));
  source_->setHeaderHidden(true);
  source_->setColumnWidth(0, 140);
  source_->setColumnWidth(1, 130);
  for (const SourceParameterRow& r : view.source)
    source_->addTopLevelItem(new QTreeWidgetItem({toQString(r.label), toQString(r.value)}));
  // Sized for exactly two rows of the first row's height plus 8 px, so the source list never takes
  // more room than that.
  source_->setFixedHeight(source_->sizeHintForRow(0) * 2 + 8);
  layout->addWidget(source_);
  layout->addSpacing(12);
  layout->addWidget(new CaptionBand(toQString(SystemParametersTexts::sectionCaption()), this));
  sections_ = plainList(4, this);
  sections_->setObjectName("sectionList");
  sections_->setAccessibleName(toQString(SystemParametersTexts::sectionCaption()));
  sections_->setHeaderLabels({toQString(SystemParametersTexts::sectionColumn()),
                              toQString(SystemParametersTexts::flowColumn()),
                              toQString(SystemParametersTexts::devicesColumn()),
                              tr("Wykorzystanie źródła")});
  // Wide enough for the descriptions and the column titles.
  const int widths[] = {230, 125, 160, 150};
  for (int c = 0; c < 4; ++c) sections_->setColumnWidth(c, widths[c]);
  sections_->setItemDelegateForColumn(3, new ShareDelegate(sections_));
  for (size_t i = 0; i < view.sections.size(); ++i) {
    const SectionParameterRow& r = view.sections[i];
    auto* item = new QTreeWidgetItem({toQString(r.section), toQString(r.flow), toQString(r.devices)});
    item->setTextAlignment(1, Qt::AlignCenter);
    item->setTextAlignment(2, Qt::AlignCenter);
    // A section with no matching summary counts as zero flow.
    const float flow = i < summaries.size() ? summaries[i].flowSum : 0.0f;
    // For example, flow 3 with capacity 4 gives 0.75, shown as 75%. Flow 5 with capacity 4 gives
    // 1.25: a full red bar reading 125%. With no positive capacity, any flow gives a full bar and
    // zero flow an empty one, and the text is a dash. Over is flow above capacity, so with zero
    // capacity any positive flow is over.
    const double share = doc.sourceCapacity > 0 ? flow / doc.sourceCapacity : (flow > 0 ? 1.0 : 0.0);
    item->setData(3, kShareRole, share);
    item->setData(3, kOverRole, flow > doc.sourceCapacity);
    item->setText(3, doc.sourceCapacity > 0 ? QString("%1%").arg(qRound(share * 100)) : QString("-"));
    sections_->addTopLevelItem(item);
  }
  // The sum of the four column widths plus 4 px, so every column fits without a scroll bar.
  sections_->setMinimumSize(230 + 125 + 160 + 150 + 4, 220);
  layout->addWidget(sections_, 1);
  layout->addSpacing(8);
  addDialogButtons(this, layout, toQString(SystemParametersTexts::exitButton()));
}
