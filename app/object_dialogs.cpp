/*
 * Builds the Qt dialogs that edit one plan object or pick catalogue equipment: a shape's fill
 * kind, water source parameters, nozzle choice with its pressure, flow and radius table and a
 * drawn curve, drip-line type, radius reduction, the object list, label rotation and text
 * settings. Some dialogs only expose their choice through accessors after they close. The
 * reduction, rotation, object-list and text dialogs write into the object, a referenced value, the
 * document's selection or their own settings as each control moves, and the first three then call
 * a `changed` callback so the caller can redraw. Nozzle data are read from catalogue elements by
 * casting `data` according to `kind`, flattened into NozzleRows or read directly, and shown in a
 * QTableWidget and a NozzleCurve. Text settings travel from a CWText through
 * TextSettings::fromText, are edited in CDLGFonSettings, and go back through applyTo.
 */
#include "app/object_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "app/small_dialogs.h"
#include "document/graphic_plane.h"
#include "document/terrain.h"
#include "hydraulics/system_parameters.h"
#include "objects/text_dimension.h"
#include "objects/wbase.h"
#include "partix.h"
#include "platform/message_sink.h"
#include "settings/app_state.h"
#include <cstring>
#include "platform/canvas_qpainter.h"
#include "platform/qt_text.h"

namespace {

QPushButton* button(const QString& text, QWidget* parent) { return namedButton(text, parent); }

// Puts a label in column 0 and a combo box in column 1 of the given grid row, makes the label its
// buddy so the label's mnemonic focuses the list, and gives the list the label as its accessible
// name; the caller fills the items.
QComboBox* labelledList(const QString& label, QGridLayout* grid, int row, QWidget* parent) {
  auto* l = new QLabel(label, parent);
  auto* list = new QComboBox(parent);
  list->setAccessibleName(label);
  l->setBuddy(list);
  grid->addWidget(l, row, 0);
  grid->addWidget(list, row, 1);
  return list;
}

}  // namespace

// --- fill kind --------------------------------------------------------------------

const int kFillDialogKinds[8] = {kFillBuilding, kFillPaving, kFillWater, kFillLawn,
                                 kFillHedge,    kFillTrees,  kFillFlowers, kFillOther};

// Linear search of the eight dialog kinds; a kind not among them falls back to entry 7, the last
// one (kFillOther). For example kFillWater gives entry 2.
int fillDialogEntry(int kind) {
  for (int i = 0; i < 8; ++i)
    if (kFillDialogKinds[i] == kind) return i;
  return 7;
}

// The colour is stored whatever the kind; the fill dialog only lets the user change it when the
// kind is kFillOther.
void applyFillChoice(CPrimitive& shape, int kind, platform::Colour fillColour) {
  shape.SetFillKind(kind);  // the outline colour of the kind, the cached brush dropped
  shape.fillColour = fillColour;
}

// Each combo entry carries its fill kind as item data, in the same order as kFillDialogKinds, so a
// combo index and an array index name the same kind.
CDlgFillSel::CDlgFillSel(int kind, platform::Colour fillColour, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Przypisz/Zmień wypełnienie"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  list_ = new QComboBox(this);
  list_->setObjectName("list1022");
  list_->setAccessibleName(tr("Rodzaj wypełnienia"));
  // Adding the first item already makes entry 0 current, before the currentIndexChanged connection
  // exists.
  for (int k : kFillDialogKinds) list_->addItem(platform::toQString(fillKindName(k)), k);
  layout->addWidget(list_);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(tr("Kolor"), this);
  swatch_ = new ColourSwatch(fillColour, this);
  swatch_->setAccessibleName(tr("Kolor"));
  auto* change = button(tr("zmień"), this);
  change_ = change;
  row->addWidget(label);
  row->addWidget(swatch_);
  row->addWidget(change);
  row->addStretch();
  layout->addLayout(row);
  addDialogButtons(this, layout);
  connect(change, &QPushButton::clicked, this, [this] { swatch_->pick(tr("Kolor")); });
  connect(list_, &QComboBox::currentIndexChanged, this, [this](int i) { choose(i); });
  list_->setCurrentIndex(fillDialogEntry(kind));
  // Needed because setCurrentIndex emits nothing when the kind maps to entry 0, which is already
  // current; without it fillKind and the swatch state would stay unset.
  choose(list_->currentIndex());
}

void CDlgFillSel::choose(int entry) {
  // The clamp maps an index of -1 (no selection) to the first kind and keeps any index inside the
  // eight-entry array.
  fillKind = kFillDialogKinds[std::clamp(entry, 0, 7)];
  // Only "Inne" has a colour of its own.
  const bool own = fillKind == kFillOther;
  swatch_->setEnabled(own);
  change_->setEnabled(own);
}

// Returns the swatch colour even while the swatch is disabled, so a caller gets the colour it
// passed in when the kind is not kFillOther.
platform::Colour CDlgFillSel::colour() const { return swatch_->colour(); }

// --- water source ---------------------------------------------------------------------

CDlgSourceParams::CDlgSourceParams(float pressure, float capacity, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Parametry źródła wody"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // Builds one row: label, an edit showing the value with six significant digits, and the unit in
  // column 2; the returned edit is read back by pressure() and capacity().
  auto field = [&](int row, const QString& label, const QString& unit, float value) {
    auto* l = new QLabel(label, this);
    auto* edit = new QLineEdit(QString::fromStdString(significantText(value, 6)), this);
    edit->setAccessibleName(label);
    l->setBuddy(edit);
    grid->addWidget(l, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(unit, this), row, 2);
    return edit;
  };
  pressure_ = field(0, tr("Ciśnienie robocze (dynamiczne).:"), "atm.", pressure);
  capacity_ = field(1, tr("Wydajność................................:"), "m3/h", capacity);
  // Typing replaces the value shown.
  pressure_->setFocus();
  pressure_->selectAll();
  layout->addLayout(grid);
  addDialogButtons(this, layout, tr("OK"), tr("Anuluj"));
}

// Both readers parse the current text on every call, so accept() validates exactly what is typed
// at that moment.
float CDlgSourceParams::pressure() const { return parseDecimalText(platform::fromQString(pressure_->text())); }
float CDlgSourceParams::capacity() const { return parseDecimalText(platform::fromQString(capacity_->text())); }

void CDlgSourceParams::accept() {
  // On invalid parameters the message is shown and the function returns without closing, so the
  // user can correct the values.
  if (!sourceParametersValid({pressure(), capacity()})) {
    platform::tell(platform::cp(tr("Nieprawidłowe parametry źródła wody.")), platform::cp(tr("Info")),
                   platform::MessageIcon::Error);
    return;
  }
  QDialog::accept();
}

// --- rotary nozzles and radius reduction -----------------------------------------------

namespace {

// The catalogue's names are fixed-size char arrays that may have no terminator; strnlen stops at
// the first NUL or at the array's end, so nothing past the field is read.
std::string fieldText(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

// --- nozzle curve ---------------------------------------------------------------------

namespace {

// Uses the open document's source pressure, otherwise the application's current value; NozzleCurve
// reads it once when built, so later changes are not reflected in an open dialog.
float sourcePressureNow() {
  return app().document ? app().document->sourcePressure : app().currentSourcePressure;
}

}  // namespace

NozzleCurve::NozzleCurve(const QString& flowUnit, QWidget* parent) : QWidget(parent), flowUnit_(flowUnit) {
  setMinimumSize(240, 170);
  setAccessibleName(tr("Krzywa dyszy"));
  source_ = sourcePressureNow();
}

// Drops points whose pressure is not positive (the negated test also drops NaN) and sorts the rest
// by rising pressure, so paintEvent can take the range from the first and last points and draw the
// polylines left to right.
void NozzleCurve::setPoints(std::vector<Point3> points) {
  std::erase_if(points, [](const Point3& x) { return !(x.p > 0); });
  std::sort(points.begin(), points.end(), [](const Point3& a, const Point3& b) { return a.p < b.p; });
  points_ = std::move(points);
  update();
}

void NozzleCurve::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  // Margins of 34 on the left and right leave room for the flow and radius scales, and 24 at the
  // bottom for the pressure caption.
  const QRectF area = QRectF(rect()).adjusted(34, 10, -34, -24);
  p.setPen(QColor(120, 120, 120));
  p.drawRect(area);
  // With no points only the white frame is drawn.
  if (points_.size() < 1) return;
  // The points are sorted, so front and back give the pressure range; the flow and radius maxima
  // start at 0 and are found by the loop.
  float pMin = points_.front().p, pMax = points_.back().p, qMax = 0, rMax = 0;
  for (const Point3& x : points_) {
    qMax = std::max(qMax, x.q);
    rMax = std::max(rMax, x.r);
  }
  // Widens the pressure range to include a positive source pressure so its dashed line falls
  // inside the plot: points at 1 to 3 atm with a source of 4 give 1 to 4, a source of 0.5 gives
  // 0.5 to 3.
  pMin = std::min(pMin, source_ > 0 ? source_ : pMin);
  pMax = std::max(pMax, source_);
  // A single point or equal pressures would divide by zero in `at`; one point at 2 atm gives the
  // range 2 to 3.
  if (pMax <= pMin) pMax = pMin + 1;
  if (qMax <= 0) qMax = 1;
  if (rMax <= 0) rMax = 1;
  // Maps pressure linearly across the width and a value up the height with 10% headroom: a value
  // equal to its top lands at 1/1.1, about 91% of the height, so the highest point is never on the
  // frame.
  auto at = [&](float pressure, float value, float top) {
    return QPointF(area.left() + (pressure - pMin) / (pMax - pMin) * area.width(),
                   area.bottom() - value / (top * 1.1f) * area.height());
  };
  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  p.setFont(small);
  // Flow in blue on the left axis, radius in green on the right.
  const QColor flow(30, 90, 200), radius(40, 150, 60);
  // Series 0 is flow and series 1 radius; each is scaled to its own maximum, so the two curves
  // share the x axis but not the y scale.
  for (int series = 0; series < 2; ++series) {
    QPolygonF line;
    for (const Point3& x : points_) line << at(x.p, series == 0 ? x.q : x.r, series == 0 ? qMax : rMax);
    p.setPen(QPen(series == 0 ? flow : radius, 2));
    p.drawPolyline(line);
    for (const QPointF& q : line) p.drawEllipse(q, 2.5, 2.5);
  }
  p.setPen(flow);
  // The scale labels show top times 1.1 because that is the value at the area's upper edge under
  // the headroom in `at`.
  p.drawText(QRectF(2, area.top(), 32, 14), Qt::AlignLeft, QString::number(qMax * 1.1, 'g', 3));
  p.drawText(QRectF(2, area.bottom() + 4, 120, 16), Qt::AlignLeft, "Q " + flowUnit_);
  p.setPen(radius);
  p.drawText(QRectF(area.right() + 2, area.top(), 32, 14), Qt::AlignLeft, QString::number(rMax * 1.1, 'g', 3));
  p.drawText(QRectF(area.right() - 80, area.bottom() + 4, 112, 16), Qt::AlignRight, "R [m]");
  p.setPen(Qt::black);
  p.drawText(QRectF(area.left(), area.bottom() + 4, area.width(), 16), Qt::AlignHCenter,
             QString("P [atm] %1 - %2").arg(pMin, 0, 'g', 3).arg(pMax, 0, 'g', 3));
  // The source's working pressure.
  if (source_ > 0) {
    p.setPen(QPen(QColor(200, 30, 30), 1, Qt::DashLine));
    // Only the x coordinate of the mapped point is used, so the value 0 and top 1 are
    // placeholders.
    const double x = at(source_, 0, 1).x();
    p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    p.drawText(QRectF(x + 3, area.top() + 2, 80, 14), Qt::AlignLeft, QString("%1 atm").arg(source_, 0, 'g', 3));
  }
}

namespace {

// Flattens the four work points into 12 floats as P, Q, R for each point; showRow reads them back
// with the same stride of 3.
void addRow(NozzleRows& out, std::string name, const WorkPoint (&work)[4]) {
  out.rowNames.push_back(std::move(name));
  std::array<float, 12> p{};
  for (int k = 0; k < 4; ++k) {
    p[k * 3] = work[k].P;
    p[k * 3 + 1] = work[k].Q;
    p[k * 3 + 2] = work[k].R;
  }
  out.points.push_back(p);
}

}  // namespace

// Returns an empty NozzleRows unless the element exists, has data and is a sprinkler, which is
// what makes the cast valid; at most 100 nozzles are read.
NozzleRows rotaryNozzleRows(const CElem* body) {
  NozzleRows out;
  if (!body || !body->data || body->kind != kKindSprinkler) return out;
  const auto* r = static_cast<const CDBSprinkler*>(body->data);
  out.elementName = fieldText(r->name, sizeof r->name);
  for (int i = 0; i < std::min<int>(r->nozzleCount, 100); ++i)
    addRow(out, fieldText(r->nozzles[i].nozzleName, sizeof r->nozzles[i].nozzleName), r->nozzles[i].work);
  return out;
}

// The same for an insert, whose data are cast only after the kind check; at most 20 rows are read.
NozzleRows insertNozzleRows(const CElem* insert) {
  NozzleRows out;
  if (!insert || !insert->data || insert->kind != kKindHadarInsert) return out;
  const auto* w = static_cast<const CWkladka*>(insert->data);
  out.elementName = fieldText(w->name, sizeof w->name);
  for (int i = 0; i < std::min<int>(w->rowCount, 20); ++i)
    addRow(out, fieldText(w->rows[i].rowName, sizeof w->rows[i].rowName), w->rows[i].work);
  return out;
}

CDlgNozzle::CDlgNozzle(const CElem* body, int row, QWidget* parent)
    : CDlgNozzle(rotaryNozzleRows(body), row, tr("Wybierz dyszę"), tr("Nazwa zraszacza"), tr("nr dyszy"), "Q [m3/h]",
                 parent) {}

// Builds the same dialog from an insert's rows with its own titles and a flow column in l/h
// instead of m3/h.
CDlgNozzle* CDlgNozzle::forInsert(const CElem* insert, int row, QWidget* parent) {
  return new CDlgNozzle(insertNozzleRows(insert), row, tr("Wybierz średnicę dyszy"), tr("Nazwa wkładki"),
                        tr("Dysza [mm]"), "Q [l/h]", parent);
}

CDlgNozzle::CDlgNozzle(const NozzleRows& rows, int row, const QString& title, const QString& nameLabel,
                       const QString& listLabel, const QString& flowHeader, QWidget* parent)
    : QDialog(parent), data_(rows) {
  build(title, nameLabel, listLabel, flowHeader, row);
}

void CDlgNozzle::build(const QString& title, const QString& nameLabel, const QString& listLabel,
                       const QString& flowHeader, int row) {
  setWindowTitle(title);
  setAccessibleName(title);
  auto* layout = new QVBoxLayout(this);
  auto* nameL = new QLabel(nameLabel, this);
  auto* name = new QLineEdit(platform::toQString(data_.elementName), this);
  name->setReadOnly(true);
  name->setAccessibleName(nameLabel);
  layout->addWidget(nameL);
  layout->addWidget(name);
  auto* rowsLabel = new QLabel(listLabel, this);
  rows_ = new QListWidget(this);
  rows_->setAccessibleName(listLabel);
  for (const std::string& n : data_.rowNames) rows_->addItem(platform::toQString(n));
  layout->addWidget(rowsLabel);
  layout->addWidget(rows_);
  points_ = new QTableWidget(4, 3, this);
  points_->setAccessibleName(tr("Parametry dyszy"));
  points_->setHorizontalHeaderLabels({"P [atm]", flowHeader, "R [m]"});
  points_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  points_->verticalHeader()->setVisible(false);
  points_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  points_->setMinimumSize(240, 140);
  // Drops the leading "Q " of the flow header, so the curve's unit is "[m3/h]" or "[l/h]".
  curve_ = new NozzleCurve(flowHeader.mid(2), this);
  auto* beside = new QHBoxLayout;
  beside->addWidget(points_);
  beside->addWidget(curve_);
  layout->addLayout(beside);
  addDialogButtons(this, layout);
  connect(rows_, &QListWidget::currentRowChanged, this, &CDlgNozzle::showRow);
  // The connection is made first so selecting the starting row fills the table and curve; the row
  // is clamped into the list, so 7 with three rows gives 2 and -1 gives 0. With no rows nothing is
  // selected and the table stays blank.
  if (!data_.rowNames.empty()) rows_->setCurrentRow(std::clamp(row, 0, static_cast<int>(data_.rowNames.size()) - 1));
}

// Maps "no current row" (-1) to 0, so callers always get a valid index when rows exist.
int CDlgNozzle::row() const { return std::max(0, rows_->currentRow()); }

void CDlgNozzle::showRow(int row) {
  // Ignores -1 (selection cleared) and indexes past the flattened points.
  if (row < 0 || row >= static_cast<int>(data_.points.size())) return;
  std::vector<NozzleCurve::Point3> curve;
  for (int i = 0; i < 4; ++i) {
    for (int c = 0; c < 3; ++c)
      points_->setItem(i, c, new QTableWidgetItem(QString::fromStdString(significantText(data_.points[row][i * 3 + c], 6))));
    curve.push_back({data_.points[row][i * 3], data_.points[row][i * 3 + 1], data_.points[row][i * 3 + 2]});
  }
  curve_->setPoints(std::move(curve));
}

namespace {

// The nozzle kinds that CDlgStaticNozzles lists and CDlgNozzleParams can show.
bool isStaticNozzleKind(uint32_t kind) {
  return kind == kKindVanNozzle || kind == kKindStripNozzle || kind == kKindMpNozzle || kind == kKindVanNozzleFixed ||
         kind == kKindMpNozzleFixed || kind == kKindRectRotaryNozzle;
}

// A grid cell: six significant digits, or two decimals with zero left empty.
QString cellText(float v, bool twoDecimals) {
  if (!twoDecimals) return QString::fromStdString(significantText(v, 6));
  return v == 0 ? QString() : QString::number(static_cast<double>(v), 'f', 2);
}

// Read-only table with one column per header; the minimum height grows by 26 per row, so 7 rows
// ask for 222. The accessible name uses the CDlgNozzleParams context because a free function has
// no tr().
QTableWidget* grid(QWidget* parent, int rows, const QStringList& headers) {
  auto* t = new QTableWidget(rows, static_cast<int>(headers.size()), parent);
  t->setAccessibleName(platform::qtr("CDlgNozzleParams", "Parametry dyszy"));
  t->setHorizontalHeaderLabels(headers);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->verticalHeader()->setVisible(false);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  t->setMinimumSize(240, 40 + 26 * rows);
  return t;
}

// Reads `rows` work points from the array, so the caller must pass an array of at least that many.
void fillWork(QTableWidget* t, const WorkPoint* work, int rows, bool twoDecimals) {
  for (int i = 0; i < rows; ++i) {
    const float v[3] = {work[i].P, work[i].Q, work[i].R};
    for (int c = 0; c < 3; ++c) t->setItem(i, c, new QTableWidgetItem(cellText(v[c], twoDecimals)));
  }
}

// Four entries: pressure and flow as numbers, the third column as the entry's size text.
void fillStrips(QTableWidget* t, const CPrDane* strips, bool twoDecimals) {
  for (int i = 0; i < 4; ++i) {
    t->setItem(i, 0, new QTableWidgetItem(cellText(strips[i].pressure, twoDecimals)));
    t->setItem(i, 1, new QTableWidgetItem(cellText(strips[i].flow, twoDecimals)));
    t->setItem(i, 2, new QTableWidgetItem(platform::toQString(fieldText(strips[i].size, sizeof strips[i].size))));
  }
}

}  // namespace

// Walks the catalogue's linked list from head, keeping elements with data that are not archived
// and are static nozzle kinds. The sort is locale aware and stable, so equal names keep catalogue
// order. Each item stores its element pointer as void* under Qt::UserRole, which chosen() casts
// back; the first row is preselected when the list is not empty.
CDlgStaticNozzles::CDlgStaticNozzles(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Wybierz dyszę"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setAccessibleName(tr("Dysze"));
  list_->setMinimumWidth(320);
  std::vector<std::pair<QString, CElem*>> nozzles;
  if (const CPartix* cat = app().catalogue)
    for (CElem* e = cat->head; e; e = e->next)
      if (e->data && !e->archived && isStaticNozzleKind(e->kind))
        nozzles.push_back({platform::toQString(fieldText(e->data->name, sizeof e->data->name)), e});
  std::stable_sort(nozzles.begin(), nozzles.end(),
                   [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
  for (const auto& [text, e] : nozzles) {
    auto* item = new QListWidgetItem(text, list_);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(e)));
  }
  if (list_->count()) list_->setCurrentRow(0);
  layout->addWidget(list_);
  addDialogButtons(this, layout, tr("OK"), tr("Anuluj"));
}

// Null when the list is empty or nothing is current.
CElem* CDlgStaticNozzles::chosen() const {
  const QListWidgetItem* item = list_->currentItem();
  return item ? static_cast<CElem*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

CDlgNozzleParams::CDlgNozzleParams(const CElem* nozzle, QWidget* parent) : QDialog(parent), nozzle_(nozzle) {
  setWindowTitle(tr("Parametry dyszy"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* nameRow = new QHBoxLayout;
  auto* name = new QLineEdit(nozzle && nozzle->data ? platform::toQString(fieldText(nozzle->data->name, sizeof nozzle->data->name)) : QString(), this);
  name->setReadOnly(true);
  name->setAccessibleName(tr("Nazwa"));
  nameRow->addWidget(new QLabel(tr("Nazwa"), this));
  nameRow->addWidget(name);
  layout->addLayout(nameRow);
  const QStringList circle{"P [atm]", "Q [m3/h]", "R [m]"};
  const uint32_t kind = nozzle && nozzle->data ? nozzle->kind : 0xFFFFFFFFu;
  // Creates the angle list with angles rounded to whole degrees; it is added to the layout before
  // the table row, so it stands above the table.
  auto angleList = [&](int count, const std::function<float(int)>& angle) {
    angles_ = new QListWidget(this);
    angles_->setAccessibleName(tr("Kąt"));
    for (int i = 0; i < count; ++i) angles_->addItem(QString::number(static_cast<double>(angle(i)), 'f', 0));
    layout->addWidget(new QLabel(tr("Kąt"), this));
    layout->addWidget(angles_);
  };
  auto angleField = [&](float angle) {
    auto* row = new QHBoxLayout;
    auto* field = new QLineEdit(QString::number(static_cast<double>(angle), 'f', 0), this);
    field->setReadOnly(true);
    field->setAccessibleName(tr("Kąt"));
    row->addWidget(new QLabel(tr("Kąt"), this));
    row->addWidget(field);
    layout->addLayout(row);
  };
  // Regulated VAN and MP kinds get an angle list whose selection fills the table later through
  // showAngle; the fixed kinds show their single angle and fill the table at once with two
  // decimals; the two strip kinds show pressure, flow and a WxL text.
  switch (kind) {
    case kKindVanNozzle: {
      const auto* r = static_cast<const CDyszaVan*>(nozzle->data);
      angleList(std::min<int>(r->rowCount, 20), [r](int i) { return r->rows[i].angle; });
      points_ = grid(this, 4, circle);
      break;
    }
    case kKindMpNozzle: {
      const auto* r = static_cast<const CDyszaMP*>(nozzle->data);
      // The clamp gives an empty list for a negative count and limits the list to 10 angles.
      angleList(std::clamp<int>(r->rowCount, 0, 10), [r](int i) { return r->rows[i].angle; });
      points_ = grid(this, 7, circle);
      break;
    }
    case kKindVanNozzleFixed: {
      const auto* r = static_cast<const CNozzleVanNonReg*>(nozzle->data);
      angleField(r->row.angle);
      points_ = grid(this, 4, circle);
      fillWork(points_, r->row.work, 4, true);
      break;
    }
    case kKindMpNozzleFixed: {
      const auto* r = static_cast<const CNozzleMPNonReg*>(nozzle->data);
      angleField(r->row.angle);
      points_ = grid(this, 4, circle);
      fillWork(points_, r->row.work, 4, true);
      break;
    }
    case kKindStripNozzle:
      points_ = grid(this, 4, {"P [atm]", "Q [m3/h]", "WxL [m]"});
      fillStrips(points_, static_cast<const CDyszaPr*>(nozzle->data)->strips, false);
      break;
    case kKindRectRotaryNozzle:
      points_ = grid(this, 4, {"P [atm]", "Q [m3/h]", "WxL [m]"});
      fillStrips(points_, static_cast<const CNozzleRectNonReg*>(nozzle->data)->strips, true);
      break;
    default: break;
  }
  if (points_) {
    auto* beside = new QHBoxLayout;
    beside->addWidget(points_);
    // Only the arc kinds get a curve; the fixed ones are plotted here, the regulated ones when an
    // angle is chosen.
    if (kind == kKindVanNozzle || kind == kKindMpNozzle || kind == kKindVanNozzleFixed || kind == kKindMpNozzleFixed) {
      curve_ = new NozzleCurve("[m3/h]", this);
      beside->addWidget(curve_);
      const ArcRow4* fixed = kind == kKindVanNozzleFixed ? &static_cast<const CNozzleVanNonReg*>(nozzle->data)->row
                             : kind == kKindMpNozzleFixed ? &static_cast<const CNozzleMPNonReg*>(nozzle->data)->row
                                                          : nullptr;
      if (fixed) {
        std::vector<NozzleCurve::Point3> c;
        for (const WorkPoint& w : fixed->work) c.push_back({w.P, w.Q, w.R});
        curve_->setPoints(std::move(c));
      }
    }
    layout->addLayout(beside);
  }
  if (angles_) {
    connect(angles_, &QListWidget::currentRowChanged, this, &CDlgNozzleParams::showAngle);
    // Selecting row 0 after connecting makes showAngle fill the table and curve for the first
    // angle.
    if (angles_->count()) angles_->setCurrentRow(0);
  }
  addDialogButtons(this, layout, tr("OK"), tr("Anuluj"));
}

// Shows the work points of the chosen angle: 4 for VAN and 7 for MP, matching the table rows made
// in the constructor, written with six significant digits. Other kinds return without change.
void CDlgNozzleParams::showAngle(int row) {
  if (row < 0 || !points_) return;
  const WorkPoint* work = nullptr;
  int n = 0;
  if (nozzle_->kind == kKindVanNozzle) {
    work = static_cast<const CDyszaVan*>(nozzle_->data)->rows[row].work;
    n = 4;
  } else if (nozzle_->kind == kKindMpNozzle) {
    work = static_cast<const CDyszaMP*>(nozzle_->data)->rows[row].work;
    n = 7;
  }
  if (!work) return;
  fillWork(points_, work, n, false);
  if (curve_) {
    std::vector<NozzleCurve::Point3> c;
    for (int i = 0; i < n; ++i) c.push_back({work[i].P, work[i].Q, work[i].R});
    curve_->setPoints(std::move(c));
  }
}

// Takes the text between the first '<' and the next '>': "Line <T16> x" gives "T16", "<>" gives an
// empty string, and a name without both marks is returned whole.
std::string dripTypeShortName(const std::string& name) {
  const size_t open = name.find('<');
  const size_t close = open == std::string::npos ? std::string::npos : name.find('>', open + 1);
  if (close == std::string::npos) return name;
  return name.substr(open + 1, close - open - 1);
}

// Lists every drip-line element with data, archived ones included, sorted by QString's code-unit
// order rather than locale. The item whose element equals `current` is selected; if none matches
// nothing is selected and chosen() returns null.
CDlgDripType::CDlgDripType(CElem* current, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Zmień typ linii kroplującej"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setAccessibleName(tr("Typ linii kroplującej"));
  std::vector<std::pair<QString, CElem*>> types;
  if (const CPartix* cat = app().catalogue)
    for (CElem* e = cat->head; e; e = e->next)
      if (e->kind == kKindDripLine && e->data)
        types.push_back({platform::toQString(dripTypeShortName(fieldText(e->data->name, sizeof e->data->name))), e});
  std::stable_sort(types.begin(), types.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [text, e] : types) {
    auto* item = new QListWidgetItem(text, list_);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(e)));
    if (e == current) list_->setCurrentItem(item);
  }
  layout->addWidget(list_);
  addDialogButtons(this, layout, tr("Zastosuj"), tr("Wyjście"));
}

CElem* CDlgDripType::chosen() const {
  const QListWidgetItem* item = list_->currentItem();
  return item ? static_cast<CElem*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

// The slider runs from 0 to full_, 100 for a micro sprinkler and 25 otherwise, and ReduceRadius
// receives position / full_: with full_ 25, position 5 gives 0.2. The dialog deletes itself on
// close.
CDlgReduction::CDlgReduction(CWBase& object, std::function<void()> changed, QWidget* parent)
    : QDialog(parent), object_(object), changed_(std::move(changed)) {
  setWindowTitle(tr("Redukcja promienia zraszania"));
  setAccessibleName(windowTitle());
  setAttribute(Qt::WA_DeleteOnClose);
  full_ = object.GetType() == kTypeMicroSprinkler ? 100 : 25;
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setRange(0, full_);
  slider_->setAccessibleName(tr("Redukcja promienia"));
  slider_->setMinimumWidth(220);
  row->addWidget(new QLabel("0%", this));
  row->addWidget(slider_);
  row->addWidget(new QLabel(QString("%1%").arg(full_), this));
  layout->addLayout(row);
  auto* levelRow = new QHBoxLayout;
  auto* levelLabel = new QLabel(tr("Poziom redukcji:"), this);
  level_ = new QLineEdit(this);
  level_->setReadOnly(true);
  level_->setAccessibleName(levelLabel->text());
  levelRow->addWidget(levelLabel);
  levelRow->addWidget(level_);
  layout->addLayout(levelRow);
  auto* box = new QDialogButtonBox(this);
  QPushButton* ok = button(tr("Ok"), this);
  QPushButton* leave = button(tr("Wyjdź"), this);
  box->addButton(ok, QDialogButtonBox::AcceptRole);
  box->addButton(leave, QDialogButtonBox::RejectRole);
  layout->addWidget(box);
  // The stored reduction is scaled back to a slider position and truncated: 0.19 with full_ 25
  // gives 4.75, shown as 4.
  const int start = std::clamp(static_cast<int>(object.GetReduction() * full_), 0, full_);
  slider_->setValue(start);
  level_->setText(QString::number(start));
  // Connected after the initial setValue, so opening the dialog does not call ReduceRadius or the
  // callback.
  connect(slider_, &QSlider::valueChanged, this, &CDlgReduction::moved);
  // OK only closes; the value was already applied as the slider moved.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(leave, &QPushButton::clicked, this, [this] {
    // The full radius, whatever it was when the dialog opened.
    object_.ReduceRadius(0);
    if (changed_) changed_();
    reject();
  });
}

// Every slider step writes the reduction into the object and calls the callback, so the plan
// follows the slider live.
void CDlgReduction::moved(int position) {
  level_->setText(QString::number(position));
  object_.ReduceRadius(static_cast<float>(position) / full_);
  if (changed_) changed_();
}

// --- object list -------------------------------------------------------------------------

CDlgObjList::CDlgObjList(CGraphicPlane& doc, std::function<void()> changed, QWidget* parent)
    : QDialog(parent, Qt::Tool), doc_(doc), changed_(std::move(changed)) {
  setWindowTitle(tr("Wybierz obiekt"));
  setAccessibleName(windowTitle());
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName("list1068");
  list_->setAccessibleName(tr("Obiekty planu"));
  list_->setMinimumSize(260, 320);
  // Names are found whatever their case and Polish letters.
  auto* search = new QLineEdit(this);
  search->setObjectName("search");
  search->setAccessibleName(tr("Szukaj"));
  search->setPlaceholderText(tr("Szukaj"));
  search->setClearButtonEnabled(true);
  layout->addWidget(search);
  connect(search, &QLineEdit::textChanged, this, [this](const QString& text) {
    const QString wanted = text.trimmed();
    for (int i = 0; i < list_->count(); ++i)
      list_->item(i)->setHidden(!platform::searchMatches(list_->item(i)->text(), wanted));
  });
  // Deleted objects are skipped; each item keeps its object's index in doc_.objects() rather than
  // a pointer, and is labelled by its kind name, so several items can share a text.
  const auto& objects = doc_.objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    if (objects[i]->deleted) continue;
    auto* item = new QListWidgetItem(platform::toQString(objects[i]->GetKindName()), list_);
    item->setData(Qt::UserRole, static_cast<qulonglong>(i));
  }
  layout->addWidget(list_);
  // The stored index is checked again against the current objects and their deleted flag before it
  // becomes the selection; the callback runs even when nothing was selected.
  connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (!item) return;
    const auto i = static_cast<size_t>(item->data(Qt::UserRole).toULongLong());
    if (i < doc_.objects().size() && !doc_.objects()[i]->deleted) doc_.selected = doc_.objects()[i].get();
    if (changed_) changed_();
  });
}

// --- label rotation -------------------------------------------------------------------

int rotationSliderPosition(int angle) { return static_cast<int>(angle / 3600.0 * 360); }
// The stored angle uses ten units per slider degree: a slider at 90 gives 900, and
// rotationSliderPosition(905) gives 90 because the fraction is truncated.
int rotationAngle(int sliderPosition) { return static_cast<int>(sliderPosition / 360.0 * 3600); }

// angle_ refers to the caller's int and is written on every slider move, so that int must outlive
// the dialog.
CDLGRotText::CDLGRotText(int& angle, std::function<void()> changed, QWidget* parent)
    : QDialog(parent), angle_(angle), changed_(std::move(changed)) {
  setWindowTitle(tr("Obróć opis"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setObjectName("slider1046");
  slider_->setAccessibleName(tr("Kąt opisu"));
  slider_->setRange(0, 360);
  slider_->setMinimumWidth(260);
  layout->addWidget(slider_);
  auto* row = new QHBoxLayout;
  edit_ = new QLineEdit(this);
  edit_->setObjectName("edit1013");
  edit_->setReadOnly(true);
  edit_->setAccessibleName(tr("Kąt [°]"));
  auto* plus = button("+", this);
  auto* minus = button("-", this);
  row->addWidget(edit_);
  row->addWidget(plus);
  row->addWidget(minus);
  layout->addLayout(row);
  addDialogButtons(this, layout, tr("Ok"));
  // Out-of-range angles are clamped to the slider's 0 to 360: 4000 maps to 400 and shows 360, a
  // negative angle shows 0.
  const int start = std::clamp(rotationSliderPosition(angle_), 0, 360);
  slider_->setValue(start);
  edit_->setText(QString::number(start));
  // The label turns as the slider moves.
  connect(slider_, &QSlider::valueChanged, this, &CDLGRotText::moved);
  // One degree per click; QSlider keeps setValue inside its range, so + at 360 and - at 0 change
  // nothing.
  connect(plus, &QPushButton::clicked, this, [this] { slider_->setValue(slider_->value() + 1); });
  connect(minus, &QPushButton::clicked, this, [this] { slider_->setValue(slider_->value() - 1); });
}

void CDLGRotText::moved(int position) {
  edit_->setText(QString::number(position));
  angle_ = rotationAngle(position);
  if (changed_) changed_();
}

// --- text settings -----------------------------------------------------------------------

TextSettings TextSettings::fromText(const CWText& t) {
  // Text is cut to kMaxText; no angle is read from the text, while applyTo writes settings.angle
  // into textAngle.
  TextSettings s;
  s.text = t.text.substr(0, kMaxText);
  s.fontFace = t.fontFace;
  s.fontSize = t.fontHeight;
  s.fontWeight = t.fontWeight;
  s.italic = t.italic;
  s.underline = t.underline;
  s.textColour = t.textColour;
  return s;
}

// Text and face go through setters; the other fields are assigned directly.
void TextSettings::applyTo(CWText& t) const {
  t.setText(text);
  t.setFontFace(fontFace);
  t.fontHeight = fontSize;
  t.fontWeight = fontWeight;
  t.textAngle = angle;
  t.italic = italic;
  t.underline = underline;
  t.textColour = textColour;
}

namespace {

// The preview: the text as it will stand on the plan, on white.
class TextPreview : public QWidget {
 public:
  // Keeps a reference to the dialog's own settings and reads them on every paint, so refresh()
  // only needs to call update().
  TextPreview(const TextSettings& s, QWidget* parent) : QWidget(parent), s_(s) {
    setMinimumSize(223, 97);
    setAccessibleName(platform::qtr("CDLGFonSettings", "Podgląd"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // With no face set only the white background is drawn.
    if (s_.fontFace.empty()) return;
    p.setClipRect(rect());
    platform::QPainterCanvas c(p);
    platform::Font f;
    f.face = s_.fontFace;
    f.height = s_.fontSize;
    f.weight = s_.fontWeight;
    f.italic = s_.italic != 0;
    f.underline = s_.underline != 0;
    f.escapement = s_.angle;
    c.setFont(f);
    c.setTextColour(s_.textColour);
    c.setOpaqueBackground(false);
    // The text is drawn at a fixed point, with the angle passed as the font's escapement.
    c.text({75, 25}, s_.text);
  }

 private:
  const TextSettings& s_;
};

}  // namespace

CDLGFonSettings::CDLGFonSettings(const TextSettings& start, QWidget* parent) : QDialog(parent), settings(start) {
  setWindowTitle(tr("Ustawienia tekstu"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* textLabel = new QLabel(tr("Wpisz tekst:"), this);
  text_ = new QLineEdit(platform::toQString(settings.text), this);
  text_->setObjectName("edit1013");
  text_->setAccessibleName(textLabel->text());
  text_->setMaxLength(static_cast<int>(TextSettings::kMaxText));
  textLabel->setBuddy(text_);
  layout->addWidget(textLabel);
  layout->addWidget(text_);

  auto* grid = new QGridLayout;
  face_ = labelledList(tr("Czcionka"), grid, 0, this);
  size_ = labelledList(tr("Rozmiar"), grid, 1, this);
  style_ = labelledList(tr("Styl"), grid, 2, this);
  face_->setObjectName("list1022");
  size_->setObjectName("list1041");
  style_->setObjectName("list1024");
  QStringList families = QFontDatabase::families();
  // "Arial" is what projects name; the system shows it in its metric twin.
  if (!families.contains("Arial")) families << "Arial";
  families.sort(Qt::CaseInsensitive);
  for (const QString& f : families) face_->addItem(f, f);
  // Sizes 0 to 79 with index equal to size, so a font size maps straight to an index.
  for (int i = 0; i < 80; ++i) size_->addItem(QString::number(i), i);
  // Weights are stored as item data; any weight other than 700 shows as Normal.
  style_->addItem(tr("Normal"), 400);
  style_->addItem(tr("Bold"), 700);
  layout->addLayout(grid);

  italic_ = new QCheckBox(tr("kursywa"), this);
  italic_->setObjectName("check1002");
  italic_->setAccessibleName(tr("kursywa"));
  underline_ = new QCheckBox(tr("podkreślenie"), this);
  underline_->setObjectName("check1020");
  underline_->setAccessibleName(tr("podkreślenie"));
  auto* checks = new QHBoxLayout;
  checks->addWidget(italic_);
  checks->addWidget(underline_);
  checks->addStretch();
  layout->addLayout(checks);

  auto* colourRow = new QHBoxLayout;
  auto* colourLabel = new QLabel(tr("Kolor tekstu ..."), this);
  swatch_ = new ColourSwatch(settings.textColour, this);
  swatch_->setAccessibleName(colourLabel->text());
  auto* change = button(tr("zmień"), this);
  colourRow->addWidget(colourLabel);
  colourRow->addWidget(swatch_);
  colourRow->addWidget(change);
  colourRow->addStretch();
  layout->addLayout(colourRow);

  preview_ = new TextPreview(settings, this);
  layout->addWidget(preview_);
  addDialogButtons(this, layout);

  // The entries of the settings; a face no longer installed selects nothing
  // and is kept.
  face_->setCurrentIndex(face_->findData(platform::toQString(settings.fontFace)));
  // These initial selections come before the connections below, so they do not write into
  // settings: a font size of 120 shows 79 but stays 120 until the user picks another size.
  size_->setCurrentIndex(std::clamp(settings.fontSize, 0, 79));
  style_->setCurrentIndex(settings.fontWeight == 700 ? 1 : 0);
  italic_->setChecked(settings.italic != 0);
  underline_->setChecked(settings.underline != 0);

  auto refresh = [this] { preview_->update(); };
  connect(text_, &QLineEdit::textChanged, this, [this, refresh](const QString& t) {
    settings.text = platform::fromQString(t).substr(0, TextSettings::kMaxText);
    refresh();
  });
  connect(face_, &QComboBox::currentIndexChanged, this, [this, refresh](int i) {
    // An index of -1 (no selection) keeps the current face.
    if (i >= 0) settings.fontFace = platform::fromQString(face_->itemData(i).toString());
    refresh();
  });
  connect(size_, &QComboBox::currentIndexChanged, this, [this, refresh](int i) {
    if (i >= 0) settings.fontSize = size_->itemData(i).toInt();
    refresh();
  });
  connect(style_, &QComboBox::currentIndexChanged, this, [this, refresh](int i) {
    if (i >= 0) settings.fontWeight = style_->itemData(i).toInt();
    refresh();
  });
  connect(italic_, &QCheckBox::toggled, this, [this, refresh](bool on) {
    settings.italic = on;
    refresh();
  });
  connect(underline_, &QCheckBox::toggled, this, [this, refresh](bool on) {
    settings.underline = on;
    refresh();
  });
  connect(change, &QPushButton::clicked, this, [this, refresh] {
    // The colour is read back from the swatch after pick returns and copied into the settings the
    // preview draws.
    swatch_->pick(tr("Kolor tekstu"));
    settings.textColour = swatch_->colour();
    refresh();
  });
}
