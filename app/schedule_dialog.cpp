/*
 * Holds three cooperating widgets for irrigation scheduling. CDlgClimate edits a copy of a
 * SiteClimate: site figures, a 12-month table, plant coefficients, per-section soil rows and the
 * watering window. Its read() parses these back, and accept() keeps the result only after
 * climateFault finds nothing wrong. CDlgSchedule builds a schedule from the document with
 * makeSchedule and shows one month at a time in its table, summary and CScheduleChart. A click on
 * a chart bar changes the month combo, which triggers showMonth. Report, export and climate-edit
 * requests go out through the act_ callback, and after a climate edit the schedule is recomputed.
 */
#include "app/schedule_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "document/graphic_plane.h"
#include "platform/i18n.h"
#include "platform/message_sink.h"
#include "platform/qt_text.h"
#include "sections/section_list.h"
#include "startup/application.h"

namespace {

// Section rows shown one by one; the rest take the default row.
constexpr int kMaxSoilRows = 200;

// u() takes UTF-8 source literals; text() takes strings in the program's own encoding and converts
// them with platform::toQString.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QString text(const std::string& cp1250) { return platform::toQString(cp1250); }

// Numbers as the program's language writes them: a decimal comma in Polish,
// a point in English, in the fields and the table alike.
QLocale numbersLocale() {
  QLocale l = platform::currentLanguage() == platform::Language::english ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                                         : QLocale(QLocale::Polish, QLocale::Poland);
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l;
}

// The box is created without a parent; the layout or table cell it is placed in takes it over.
// Range and decimals are set before the value so the value is clamped and rounded, e.g. 120 with a
// maximum of 100 shows 100.
QDoubleSpinBox* spin(double min, double max, double value, int decimals, const QString& suffix = {}) {
  auto* s = new QDoubleSpinBox;
  s->setLocale(numbersLocale());
  s->setRange(min, max);
  s->setDecimals(decimals);
  s->setValue(value);
  if (!suffix.isEmpty()) s->setSuffix(suffix);
  return s;
}

// Any non-finite value gives an empty cell. Otherwise the value is written with up to 6
// significant digits and its point swapped for the language's decimal mark, e.g. 12.5 becomes
// "12,5" in Polish.
QString cellText(double v) {
  return std::isfinite(v) ? QString::number(v, 'g', 6).replace('.', numbersLocale().decimalPoint()) : QString();
}

// An empty cell is a value left out; false for what is no number.
bool cellValue(const QTableWidgetItem* item, double& out) {
  const QString t = item ? item->text().trimmed() : QString();
  if (t.isEmpty()) {
    out = ClimateMonth::none;
    return true;
  }
  bool ok = false;
  out = QString(t).replace(',', '.').toDouble(&ok);
  return ok && std::isfinite(out);
}

// Minutes count from midnight, e.g. 390 gives 06:30; minuteOf drops seconds.
QTime timeOf(int minute) { return QTime(minute / 60, minute % 60); }
int minuteOf(const QTime& t) { return t.hour() * 60 + t.minute(); }

// The section number is left out of the comparison, so read() can drop any row that matches the
// default soil whichever section it belongs to.
bool sameSoil(const SectionSoil& a, const SectionSoil& b) {
  return a.plant == b.plant && a.soil == b.soil && a.intakeMmH == b.intakeMmH && a.availableMmPerM == b.availableMmPerM &&
         a.rootDepthM == b.rootDepthM && a.depletion == b.depletion;
}

}  // namespace

// --- "Klimat i gleba" --------------------------------------------------------------

CDlgClimate::CDlgClimate(const SiteClimate& climate, int sections, QWidget* parent)
    : QDialog(parent), climate_(climate) {
  // climate_ keeps the whole incoming value; read() starts from it, so fields without a widget
  // here pass through unchanged.
  setWindowTitle(tr("Klimat i gleba"));
  // The figures scroll on a small screen; the buttons stay in sight.
  auto* outer = new QVBoxLayout(this);
  // body holds every group and goes into the scroll area, while outer holds the scroll area and
  // the buttons.
  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* site = new QGroupBox(tr("Miejsce"));
  auto* siteForm = new QFormLayout(site);
  station_ = new QLineEdit(text(climate.station));
  station_->setPlaceholderText(tr("skąd pochodzą dane, np. stacja i okres średnich"));
  siteForm->addRow(tr("Źródło danych:"), station_);
  latitude_ = spin(-90, 90, climate.latitudeDeg, 3, u("°"));
  altitude_ = spin(-500, 9000, climate.altitudeM, 0, tr(" m n.p.m."));
  windHeight_ = spin(0.5, 100, climate.windHeightM, 1, u(" m"));
  auto* row = new QHBoxLayout;
  row->addWidget(latitude_);
  row->addWidget(new QLabel(tr("Wysokość:")));
  row->addWidget(altitude_);
  row->addWidget(new QLabel(tr("Pomiar wiatru na wysokości:")));
  row->addWidget(windHeight_);
  siteForm->addRow(tr("Szerokość geograficzna:"), row);
  layout->addWidget(site);

  auto* table = new QGroupBox(tr("Średnie miesięczne (puste pole: brak danych; bez temperatur miesiąc się pomija)"));
  auto* tableLayout = new QVBoxLayout(table);
  // The column order here must match the values[] array below and the v[0..5] order in read(),
  // which fills ClimateMonth in that same field order.
  months_ = new QTableWidget(12, 6);
  months_->setHorizontalHeaderLabels({tr("T max [°C]"), tr("T min [°C]"), tr("Wilgotność [%]"), tr("Wiatr [m/s]"),
                                      tr("Słońce [h/dobę]"), tr("Opad [mm]")});
  QStringList names;
  for (int m = 1; m <= 12; ++m) names << text(schedule::monthName(m));
  months_->setVerticalHeaderLabels(names);
  for (int m = 0; m < 12; ++m) {
    const ClimateMonth& x = climate.months[m];
    const double values[6] = {x.tMaxC, x.tMinC, x.rhMeanPct, x.windMS, x.sunshineH, x.rainMm};
    for (int c = 0; c < 6; ++c) months_->setItem(m, c, new QTableWidgetItem(cellText(values[c])));
  }
  months_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Tall enough for all 12 rows plus the header, so the table never scrolls inside the scrolling
  // body.
  months_->setMinimumHeight(months_->verticalHeader()->length() + months_->horizontalHeader()->height() + 4);
  tableLayout->addWidget(months_);
  tableLayout->addWidget(new QLabel(
      tr("ETo liczy się metodą FAO-56 Penmana-Monteitha; gdy znane są tylko temperatury, metodą Hargreavesa.")));
  layout->addWidget(table);

  auto* plants = new QGroupBox(tr("Współczynniki roślin KL (ET roślin = KL × ETo)"));
  auto* plantRow = new QHBoxLayout(plants);
  for (int i = 0; i < kPlantKinds; ++i) {
    landscape_[i] = spin(0.05, 1.5, climate.landscape[i], 2);
    plantRow->addWidget(new QLabel(text(plantKindName(i)) + ":"));
    plantRow->addWidget(landscape_[i]);
  }
  layout->addWidget(plants);

  auto* soils = new QGroupBox(tr("Rośliny i gleba sekcji"));
  auto* soilLayout = new QVBoxLayout(soils);
  // Column 0 is a read-only label carrying the section number in Qt::UserRole. Columns 1–6 are
  // cell widgets that read() finds by position and casts back to QComboBox or QDoubleSpinBox.
  soils_ = new QTableWidget(0, 7);
  soils_->setHorizontalHeaderLabels({tr("Sekcja"), tr("Rośliny"), tr("Gleba"), tr("Chłonność [mm/h]"),
                                     tr("Woda dostępna [mm/m]"), tr("Korzenie [m]"), tr("Zużycie [%]")});
  soils_->verticalHeader()->hide();
  // Row 0 is always the default soil, which read() takes as defaultSoil. Only the first
  // kMaxSoilRows sections get rows: with 250 sections, rows cover 1..200 and sections above 200
  // keep their stored values.
  addSoilRow(tr("Pozostałe sekcje"), climate.defaultSoil);
  for (int s = 1; s <= std::min(sections, kMaxSoilRows); ++s) addSoilRow(tr("Sekcja %1").arg(s), climate.soilOf(s));
  soils_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  soils_->setMinimumHeight(120);
  soilLayout->addWidget(soils_);
  layout->addWidget(soils);

  auto* water = new QGroupBox(tr("Woda i pora podlewania"));
  auto* waterForm = new QGridLayout(water);
  price_ = spin(0, 1000, climate.pricePerM3, 2, u(" zł/m³"));
  storage_ = spin(0, 50, climate.surfaceStorageMm, 1, u(" mm"));
  earliest_ = new QTimeEdit(timeOf(climate.earliestMinute));
  finish_ = new QTimeEdit(timeOf(climate.finishMinute));
  // Shown as HH:mm only, matching minuteOf, which keeps whole minutes.
  for (QTimeEdit* t : {earliest_, finish_}) t->setDisplayFormat("HH:mm");
  waterForm->addWidget(new QLabel(tr("Cena wody i ścieków:")), 0, 0);
  waterForm->addWidget(price_, 0, 1);
  waterForm->addWidget(new QLabel(tr("Retencja powierzchniowa:")), 0, 2);
  waterForm->addWidget(storage_, 0, 3);
  waterForm->addWidget(new QLabel(tr("Podlewanie nie wcześniej niż:")), 1, 0);
  waterForm->addWidget(earliest_, 1, 1);
  waterForm->addWidget(new QLabel(tr("i kończy się przed:")), 1, 2);
  waterForm->addWidget(finish_, 1, 3);
  layout->addWidget(water);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Anuluj"));
  // Routed to CDlgClimate::accept so the input is parsed and checked before the dialog closes.
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgClimate::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(body);
  const QSize whole = body->sizeHint();
  // The scroll bar's width is added so a vertical bar never forces a horizontal one; a taller body
  // scrolls within the capped height.
  scroll->setMinimumWidth(whole.width() + scroll->verticalScrollBar()->sizeHint().width());
  // As tall as a 1366 x 768 screen leaves room for.
  scroll->setMinimumHeight(std::min(whole.height(), 580));
  outer->addWidget(scroll);
  outer->addWidget(buttons);
}

// The label is enabled but neither editable nor selectable. For the default row the stored section
// number is overwritten with 0 by read().
void CDlgClimate::addSoilRow(const QString& name, const SectionSoil& soil) {
  const int r = soils_->rowCount();
  soils_->insertRow(r);
  auto* label = new QTableWidgetItem(name);
  label->setFlags(Qt::ItemIsEnabled);
  label->setData(Qt::UserRole, soil.section);
  soils_->setItem(r, 0, label);
  auto* plants = new QComboBox;
  plants->addItem(tr("wg obszaru pod zraszaczami"), -1);
  for (int i = 0; i < kPlantKinds; ++i) plants->addItem(text(plantKindName(i)), i);
  // findData maps the stored plant to its entry, where -1 is the by-area choice; a value not in
  // the list leaves the combo with no current item.
  plants->setCurrentIndex(plants->findData(soil.plant));
  soils_->setCellWidget(r, 1, plants);
  auto* kind = new QComboBox;
  for (int i = 0; i < kSoilKinds; ++i) kind->addItem(text(soilKindName(i)), i);
  kind->setCurrentIndex(kind->findData(soil.soil));
  soils_->setCellWidget(r, 2, kind);
  auto* intake = spin(0.1, 1000, soil.intakeMmH, 1);
  auto* available = spin(1, 500, soil.availableMmPerM, 0);
  soils_->setCellWidget(r, 3, intake);
  soils_->setCellWidget(r, 4, available);
  soils_->setCellWidget(r, 5, spin(0.02, 3, soil.rootDepthM, 2));
  // Depletion is stored as a fraction and shown as a percentage: 0.5 shows 50, and read() divides
  // by 100.
  soils_->setCellWidget(r, 6, spin(1, 100, soil.depletion * 100, 0));
  // A soil chosen brings its typical intake and available water.
  connect(kind, &QComboBox::currentIndexChanged, this, [kind, intake, available] {
    const SoilDefaults& d = kSoilDefaults[static_cast<size_t>(std::clamp(kind->currentData().toInt(), 0, kSoilKinds - 1))];
    intake->setValue(d.intakeMmH);
    available->setValue(d.availableMmPerM);
  });
}

// Stops at the first cell that is not a number, checking row by row. It selects that cell, tells
// the user and returns false, leaving out partly filled. On success out.used is set.
bool CDlgClimate::read(SiteClimate& out) {
  out = climate_;
  out.used = true;
  out.station = platform::fromQString(station_->text().trimmed());
  out.latitudeDeg = latitude_->value();
  out.altitudeM = altitude_->value();
  out.windHeightM = windHeight_->value();
  for (int m = 0; m < 12; ++m) {
    double v[6];
    for (int c = 0; c < 6; ++c) {
      if (!cellValue(months_->item(m, c), v[c])) {
        months_->setCurrentCell(m, c);
        platform::tell(platform::cp(tr("To nie jest liczba: %1").arg(months_->item(m, c)->text())), platform::cp(tr("Info!!")));
        return false;
      }
    }
    out.months[m] = {v[0], v[1], v[2], v[3], v[4], v[5]};
  }
  for (int i = 0; i < kPlantKinds; ++i) out.landscape[i] = landscape_[i]->value();
  // Reads one row back through the fixed column layout that addSoilRow builds.
  auto soilOfRow = [this](int r) {
    SectionSoil s;
    s.section = soils_->item(r, 0)->data(Qt::UserRole).toInt();
    s.plant = static_cast<QComboBox*>(soils_->cellWidget(r, 1))->currentData().toInt();
    s.soil = static_cast<QComboBox*>(soils_->cellWidget(r, 2))->currentData().toInt();
    s.intakeMmH = static_cast<QDoubleSpinBox*>(soils_->cellWidget(r, 3))->value();
    s.availableMmPerM = static_cast<QDoubleSpinBox*>(soils_->cellWidget(r, 4))->value();
    s.rootDepthM = static_cast<QDoubleSpinBox*>(soils_->cellWidget(r, 5))->value();
    s.depletion = static_cast<QDoubleSpinBox*>(soils_->cellWidget(r, 6))->value() / 100;
    return s;
  };
  out.defaultSoil = soilOfRow(0);
  out.defaultSoil.section = 0;
  // The sections shown keep their own rows where they differ from the
  // default; those beyond the table keep what they had.
  std::vector<SectionSoil> kept;
  // rowCount() - 1 is the highest section number with a row, so stored sections above it are
  // carried over as they were.
  for (const SectionSoil& s : climate_.sections)
    if (s.section > soils_->rowCount() - 1) kept.push_back(s);
  // A shown row equal to the default is dropped, so a section edited back to the default values
  // loses its own entry.
  for (int r = 1; r < soils_->rowCount(); ++r) {
    SectionSoil s = soilOfRow(r);
    if (!sameSoil(s, out.defaultSoil)) kept.push_back(s);
  }
  // The kept rows come from two sources, so they are sorted by section number.
  std::sort(kept.begin(), kept.end(), [](const SectionSoil& a, const SectionSoil& b) { return a.section < b.section; });
  out.sections = std::move(kept);
  out.pricePerM3 = price_->value();
  out.surfaceStorageMm = storage_->value();
  out.earliestMinute = minuteOf(earliest_->time());
  out.finishMinute = minuteOf(finish_->time());
  return true;
}

// A non-empty fault keeps the dialog open and leaves climate_ unchanged; climate_ is replaced only
// when both parsing and the check pass.
void CDlgClimate::accept() {
  SiteClimate c;
  if (!read(c)) return;
  if (const std::string fault = climateFault(c); !fault.empty()) {
    platform::tell(fault, platform::cp(tr("Info!!")));
    return;
  }
  climate_ = std::move(c);
  QDialog::accept();
}

// --- the chart -----------------------------------------------------------------------

CScheduleChart::CScheduleChart(QWidget* parent) : QWidget(parent) {
  setMinimumHeight(130);
  setAccessibleName(tr("Zużycie wody w miesiącach"));
}

// Keeps a pointer, not a copy, so the schedule must stay alive while the chart shows it;
// CDlgSchedule passes its own member. chosen is the bar index drawn highlighted.
void CScheduleChart::setSchedule(const schedule::Schedule* s, int chosen) {
  schedule_ = s;
  chosen_ = chosen;
  update();
}

void CScheduleChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  if (!schedule_ || schedule_->months.empty()) return;
  const auto& months = schedule_->months;
  double most = 0;
  for (const auto& m : months) most = std::max(most, m.volumeM3);
  // When no month has a positive volume, the scale becomes 1 to avoid dividing by zero, and every
  // bar gets zero height.
  if (!(most > 0)) most = 1;
  const QFontMetrics fm(font());
  // The top leaves room for the title and the bottom for the month labels.
  const int top = fm.height() + 4, bottom = height() - fm.height() - 6;
  const int n = static_cast<int>(months.size());
  // The width minus 10 px margins is split evenly. Each bar takes 60% of its slot (at least 4 px),
  // offset by 20%: with a width of 620 and 12 months, slot is 50 and each bar is 30 px wide,
  // starting 10 px into its slot.
  const double slot = static_cast<double>(width() - 20) / n;
  for (int i = 0; i < n; ++i) {
    const int x = 10 + static_cast<int>(i * slot);
    const int w = std::max(4, static_cast<int>(slot * 0.6));
    const int h = static_cast<int>((bottom - top) * months[i].volumeM3 / most);
    const QRect bar(x + static_cast<int>(slot * 0.2), bottom - h, w, h);
    p.fillRect(bar, i == chosen_ ? QColor(0x1f, 0x77, 0xb4) : QColor(0x9e, 0xc5, 0xe6));
    const QRect label(x, bottom + 2, static_cast<int>(slot), fm.height());
    p.setPen(palette().text().color());
    // Month names are cut to three letters to fit narrow slots.
    p.drawText(label, Qt::AlignHCenter, text(schedule::monthName(months[i].climate.month)).left(3));
    p.drawText(QRect(x, bar.top() - fm.height() - 1, static_cast<int>(slot), fm.height()), Qt::AlignHCenter,
               QString::number(months[i].volumeM3, 'f', 1));
  }
  p.drawText(QRect(4, 0, width() - 8, fm.height()), Qt::AlignLeft, tr("Woda w miesiącu [m³]"));
}

void CScheduleChart::mousePressEvent(QMouseEvent* e) {
  if (!schedule_ || schedule_->months.empty()) return;
  // Uses the same slot geometry as paintEvent, so a click lands in its bar's slot; positions past
  // the last slot are ignored.
  const double slot = static_cast<double>(width() - 20) / static_cast<double>(schedule_->months.size());
  const int i = static_cast<int>((e->position().x() - 10) / slot);
  if (i >= 0 && i < static_cast<int>(schedule_->months.size())) emit monthClicked(i);
}

// --- "Harmonogram nawadniania" ------------------------------------------------------

CDlgSchedule::CDlgSchedule(const CGraphicPlane& doc, std::function<void(Action)> act, QWidget* parent)
    : QDialog(parent), doc_(doc), act_(std::move(act)) {
  // act_ may be empty, in which case the action buttons and the climate button do nothing but
  // recompute.
  setWindowTitle(tr("Harmonogram nawadniania"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(tr("Miesiąc:")));
  month_ = new QComboBox;
  top->addWidget(month_);
  top->addStretch();
  auto* climate = new QPushButton(tr("Klimat i gleba..."));
  top->addWidget(climate);
  layout->addLayout(top);

  table_ = new QTableWidget(0, 12);
  table_->setHorizontalHeaderLabels({tr("Sekcja"), tr("Rośliny"), tr("Gleba"), tr("Potrzeba [mm]"), tr("Opad [mm/h]"),
                                     tr("DU lq [%]"), tr("Dni"), tr("Czas [min]"), tr("Cykle × min"), tr("Wsiąkanie [min]"),
                                     tr("Start"), tr("Woda [m³]")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setMinimumSize(900, 200);
  layout->addWidget(table_);
  summary_ = new QLabel;
  summary_->setWordWrap(true);
  layout->addWidget(summary_);
  chart_ = new CScheduleChart;
  layout->addWidget(chart_);

  auto* buttons = new QHBoxLayout;
  // QT_TRANSLATE_NOOP only marks the captions for extraction; platform::qtr translates them at
  // runtime under the same context.
  const std::pair<const char*, Action> actions[] = {
      {QT_TRANSLATE_NOOP("CDlgSchedule", "Zapisz raport"), Action::SaveReport},
      {QT_TRANSLATE_NOOP("CDlgSchedule", "Drukuj raport"), Action::PrintReport},
      {QT_TRANSLATE_NOOP("CDlgSchedule", "Eksportuj CSV"), Action::ExportCsv},
      {QT_TRANSLATE_NOOP("CDlgSchedule", "Eksportuj PDF"), Action::ExportPdf},
      {QT_TRANSLATE_NOOP("CDlgSchedule", "Drukuj program sterownika"), Action::PrintProgramme}};
  for (const auto& [caption, action] : actions) {
    auto* b = new QPushButton(platform::qtr("CDlgSchedule", caption));
    // Not auto-default, so Enter does not trigger a report or export.
    b->setAutoDefault(false);
    // An init-capture copies each button's action, since structured bindings cannot be captured
    // directly before C++20.
    connect(b, &QPushButton::clicked, this, [this, action = action] {
      if (act_) act_(action);
    });
    buttons->addWidget(b);
  }
  buttons->addStretch();
  auto* close = new QPushButton(tr("Zamknij"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(close);
  layout->addLayout(buttons);

  // The schedule is rebuilt after the callback returns, whether or not the climate was changed.
  connect(climate, &QPushButton::clicked, this, [this] {
    if (act_) act_(Action::EditClimate);
    recompute();
  });
  connect(month_, &QComboBox::currentIndexChanged, this, [this](int i) { showMonth(i); });
  // Setting the combo emits currentIndexChanged, which calls showMonth; clicking the month already
  // shown emits nothing.
  connect(chart_, &CScheduleChart::monthClicked, month_, &QComboBox::setCurrentIndex);
  resize(1120, 560);
  recompute();
}

void CDlgSchedule::recompute() {
  // The month number, not the combo index, is remembered, because the list of months can change
  // after a climate edit. Month numbers start at 1, so 0 means nothing is remembered.
  const int kept = month_->currentIndex() >= 0 ? month_->currentData().toInt() : 0;
  schedule_ = schedule::makeSchedule(doc_, doc_.climate, 0, sectionList().count(), application().sets.get());
  // Signals are blocked while the combo is refilled, so clear() and addItem() do not call
  // showMonth for each step; it is called once at the end.
  QSignalBlocker block(month_);
  month_->clear();
  for (const auto& m : schedule_.months) month_->addItem(text(schedule::monthName(m.climate.month)), m.climate.month);
  int index = kept ? month_->findData(kept) : -1;
  // Falls back to the peak month when the remembered month is no longer in the schedule.
  if (index < 0) index = schedule::peakMonthIndex(schedule_);
  month_->setCurrentIndex(index);
  showMonth(index);
}

// The table is emptied and the chart updated before the checks, so an error or an out-of-range
// index, such as -1 with no months, leaves an empty table.
void CDlgSchedule::showMonth(int index) {
  table_->setRowCount(0);
  chart_->setSchedule(&schedule_, index);
  if (!schedule_.ok) {
    summary_->setText(text(schedule_.error));
    return;
  }
  if (index < 0 || index >= static_cast<int>(schedule_.months.size())) {
    summary_->clear();
    return;
  }
  const schedule::MonthSchedule& m = schedule_.months[static_cast<size_t>(index)];
  for (const schedule::SectionMonth& x : m.sections) {
    const int r = table_->rowCount();
    table_->insertRow(r);
    // Sections with no run time show "-" in the days, time, cycles and soak columns.
    const bool watered = x.runTimeMin > 0;
    QString starts;
    for (int t : x.startMinutes) starts += (starts.isEmpty() ? "" : ", ") + QString::fromStdString(schedule::clockText(t));
    // Sections count from 1 in the schedule but from 0 in the list; an item whose nr is -1 gets
    // the plain label.
    const CSectionItem& item = sectionList().find(x.section - 1);
    const QString name = item.nr != -1 && !item.desc.empty() ? tr("Sekcja %1 - %2").arg(x.section).arg(text(item.desc))
                                                             : tr("Sekcja %1").arg(x.section);
    const QString cells[] = {name,
                             text(plantKindName(x.plant)) + QString(" (%1)").arg(x.kl, 0, 'f', 2),
                             text(soilKindName(x.soil)),
                             QString::number(x.needMm, 'f', 0),
                             QString::number(x.precipMmH, 'f', 1),
                             QString::number(x.duLq, 'f', 0),
                             watered ? text(schedule::daysText(x.days)) : "-",
                             watered ? QString::number(x.runTimeMin) : "-",
                             watered ? QString("%1 × %2").arg(x.cycles).arg(x.cycleMin) : "-",
                             watered && x.cycles > 1 ? QString::number(x.soakMin) : "-",
                             starts,
                             QString::number(x.volumeM3, 'f', 2)};
    for (int c = 0; c < 12; ++c) {
      auto* cell = new QTableWidgetItem(cells[c]);
      // Every cell of the row gets the note as its tooltip, so it shows wherever the pointer
      // rests.
      if (!x.note.empty()) cell->setToolTip(text(x.note));
      table_->setItem(r, c, cell);
    }
  }
  QString line = tr("ETo %1 mm/dobę (%2), opad efektywny %3 mm. Woda w miesiącu: %4 m³, koszt %5 zł; w sezonie %6 m³, "
                    "%7 zł.")
                     .arg(m.climate.etoMmDay, 0, 'f', 2)
                     .arg(m.climate.penmanMonteith ? u("Penman-Monteith") : u("Hargreaves"))
                     .arg(m.climate.effectiveRainMm, 0, 'f', 0)
                     .arg(m.volumeM3, 0, 'f', 1)
                     .arg(m.cost, 0, 'f', 2)
                     .arg(schedule_.volumeM3, 0, 'f', 1)
                     .arg(schedule_.cost, 0, 'f', 2);
  // The month's own fault comes first, then each section fault, each on its own line.
  if (!m.fault.empty()) line += "\n" + text(m.fault);
  for (const std::string& f : schedule_.sectionFaults) line += "\n" + text(f);
  summary_->setText(line);
}
