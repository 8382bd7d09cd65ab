/*
 * Runs the hydraulic analysis of the document's watering network and shows it section by section:
 * a summary line, a sortable table of heads, one of pipes, and a list of warnings. The analysis
 * result is kept in result_, so recompute fills it and rebuilds the section list, and showSection
 * only redraws the tables from it for the chosen section. Double-clicking a row or a warning that
 * carries an object index emits objectChosen with that index. The sizing button opens
 * CDlgPipeSizing, which runs network::sizePipes over a chosen scope and shows its costs and unmet
 * conditions. Only when that dialog is accepted with a good sizing is the apply callback run,
 * after which the analysis is redone.
 */
#include "app/network_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "app/small_dialogs.h"
#include "document/graphic_plane.h"
#include "platform/message_sink.h"
#include "platform/qt_text.h"
#include "platform/textcodec.h"
#include "sections/section_list.h"
#include "startup/application.h"

namespace {

// Non-finite values show as "-". Other values use the Polish locale with a fixed number of
// decimals, so 1.5 with 2 decimals reads "1,50".
QString number(double v, int decimals) {
  if (!std::isfinite(v)) return "-";
  return QLocale(QLocale::Polish).toString(v, 'f', decimals);
}

// A row that sorts its numeric columns by value.
class Row : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  // Compares by the raw values stored under Qt::UserRole in the sorted column, so 9 sorts before
  // 10. If either row has no such value, it falls back to Qt's text comparison.
  bool operator<(const QTreeWidgetItem& other) const override {
    const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
    const QVariant a = data(c, Qt::UserRole), b = other.data(c, Qt::UserRole);
    if (a.isValid() && b.isValid()) return a.toDouble() < b.toDouble();
    return QTreeWidgetItem::operator<(other);
  }
  // The shown text is rounded and localised, while the exact value stays in Qt::UserRole for the
  // numeric sort above.
  void setNumber(int column, double v, int decimals) {
    setText(column, number(v, decimals));
    setData(column, Qt::UserRole, v);
    setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  }
};

// Every result table is built the same way: flat, sortable, with columns sized to their contents.
QTreeWidget* table(const QString& name, const QStringList& headers, QWidget* parent) {
  auto* t = new QTreeWidget(parent);
  t->setAccessibleName(name);
  t->setRootIsDecorated(false);
  t->setAlternatingRowColors(true);
  t->setSortingEnabled(true);
  t->setHeaderLabels(headers);
  t->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The object's name is long: its column keeps a width of its own (the
  // whole name in its tooltip), so that the figures stay in sight.
  t->header()->setSectionResizeMode(0, QHeaderView::Interactive);
  t->header()->resizeSection(0, 230);
  t->setTextElideMode(Qt::ElideMiddle);
  t->setMinimumSize(720, 260);
  return t;
}

// An index outside the document's object list gives an empty name instead of an out-of-range
// access.
QString kindOf(const CGraphicPlane& doc, int index) {
  if (index < 0 || index >= static_cast<int>(doc.objects().size())) return {};
  return platform::toQString(doc.objects()[index]->GetKindName());
}


}  // namespace

// The constructor ends by running the analysis once, so the dialog opens already filled.
CDlgNetwork::CDlgNetwork(CGraphicPlane& doc, std::function<void(const network::SizingResult&)> apply, QWidget* parent)
    : QDialog(parent), doc_(doc), apply_(std::move(apply)) {
  setWindowTitle(tr("Analiza hydrauliczna sieci"));
  setAccessibleName(windowTitle());

  auto* form = new QFormLayout;
  // The field starts from the analysis options' default diameter, written with one decimal.
  diameter_ = new QLineEdit(number(options_.defaultDiameterMm, 1), this);
  diameter_->setObjectName("defaultDiameter");
  diameter_->setAccessibleName(tr("Średnica rur bez typu [mm]"));
  diameter_->setMaximumWidth(80);
  form->addRow(tr("Średnica rur bez typu [mm]:"), diameter_);
  auto* compute = namedButton(tr("Przelicz"), this);
  compute->setDefault(true);
  auto* top = new QHBoxLayout;
  top->addLayout(form);
  top->addWidget(compute, 0, Qt::AlignBottom);
  top->addStretch();

  sections_ = new QListWidget(this);
  sections_->setObjectName("sections");
  sections_->setAccessibleName(tr("Sekcje"));
  sections_->setMaximumWidth(170);
  summary_ = new QLabel(this);
  summary_->setObjectName("summary");
  summary_->setAccessibleName(tr("Wyniki sekcji"));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  heads_ = table(tr("Głowice"), {tr("Obiekt"), tr("X [m]"), tr("Y [m]"), tr("Ciśnienie [atm]"), tr("Wydatek [m³/h]")},
                 this);
  heads_->setObjectName("heads");
  pipes_ = table(tr("Rury"),
                 {tr("Rura"), tr("Odcinek"), tr("Długość [m]"), tr("Średnica wewn. [mm]"), tr("Przepływ [m³/h]"),
                  tr("Prędkość [m/s]"), tr("Strata [atm]")},
                 this);
  pipes_->setObjectName("pipes");
  warnings_ = new QListWidget(this);
  warnings_->setObjectName("warnings");
  warnings_->setAccessibleName(tr("Uwagi"));
  warnings_->setWordWrap(true);
  tabs_ = new QTabWidget(this);
  tabs_->setAccessibleName(tr("Wyniki"));
  tabs_->addTab(heads_, tr("Głowice"));
  tabs_->addTab(pipes_, tr("Rury"));
  tabs_->addTab(warnings_, tr("Uwagi"));
  auto* right = new QVBoxLayout;
  right->addWidget(summary_);
  right->addWidget(tabs_, 1);
  auto* middle = new QHBoxLayout;
  middle->addWidget(sections_);
  middle->addLayout(right, 1);

  auto* size = namedButton(tr("Dobierz średnice rur"), this);
  size->setObjectName("sizePipes");
  auto* close = namedButton(tr("Zamknij"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(size);
  buttons->addStretch();
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle, 1);
  layout->addLayout(buttons);
  resize(980, 560);

  connect(compute, &QPushButton::clicked, this, &CDlgNetwork::recompute);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  connect(size, &QPushButton::clicked, this, &CDlgNetwork::sizePipes);
  // Changing the selected section only redraws from the stored result; it does not analyse again.
  connect(sections_, &QListWidget::currentRowChanged, this, [this] { showSection(); });
  // A negative index stands for no object and emits nothing.
  auto choose = [this](int index) {
    if (index >= 0) emit objectChosen(index);
  };
  // Both tables keep the object's index in column 0 under kObjectRole, which is what a
  // double-click passes on.
  for (QTreeWidget* t : {heads_, pipes_})
    connect(t, &QTreeWidget::itemDoubleClicked, this,
            [choose](QTreeWidgetItem* item) { choose(item->data(0, kObjectRole).toInt()); });
  connect(warnings_, &QListWidget::itemDoubleClicked, this,
          [choose](QListWidgetItem* item) { choose(item->data(kObjectRole).toInt()); });
  recompute();
}

// The section number stored on the selected list item, or -1 when nothing is selected.
int CDlgNetwork::currentSection() const {
  const QListWidgetItem* item = sections_->currentItem();
  return item ? item->data(kObjectRole).toInt() : -1;
}

// Returns false and keeps the old result when the diameter is rejected. Otherwise it re-analyses
// and returns whether the analysis succeeded.
bool CDlgNetwork::recompute() {
  const auto d = strictDecimalText(diameter_->text());
  // Only text that strictly parses as a number from 2 to 1000 mm inclusive is taken. Anything else
  // tells the user and puts the focus back on the field.
  if (!d || *d < 2 || *d > 1000) {
    platform::tell(platform::cp(tr("Średnica rur bez typu musi wynosić od 2 do 1000 mm.")),
                   platform::cp(tr("Analiza hydrauliczna sieci")));
    diameter_->setFocus();
    return false;
  }
  options_.defaultDiameterMm = *d;
  options_.sectionCount = sectionList().count();
  result_ = network::analyse(doc_, application().sets.get(), options_);
  // Read before clear(), which drops the current item. The same section number is then looked up
  // among the new items.
  const int kept = currentSection();
  sections_->clear();
  for (const network::SectionResult& s : result_.sections) {
    QString name = tr("Sekcja %1").arg(s.section + 1);
    // Sections with their own warnings are marked in the list.
    if (!s.warnings.empty()) name += QString::fromUtf8("  ⚠");
    auto* item = new QListWidgetItem(name, sections_);
    item->setData(kObjectRole, s.section);
  }
  // If the kept section no longer exists, row stays 0 and the first section is selected.
  int row = 0;
  for (int i = 0; i < sections_->count(); ++i)
    if (sections_->item(i)->data(kObjectRole).toInt() == kept) row = i;
  if (sections_->count()) sections_->setCurrentRow(row);
  // Also called directly because an empty list has no row to select and so sends no row change.
  showSection();
  return result_.ok;
}

// Sorting is off while rows are added, so the tables are not re-sorted at every insert.
void CDlgNetwork::showSection() {
  heads_->setSortingEnabled(false);
  pipes_->setSortingEnabled(false);
  heads_->clear();
  pipes_->clear();
  warnings_->clear();
  auto warn = [this](const network::Warning& w) {
    auto* item = new QListWidgetItem(platform::toQString(w.text), warnings_);
    item->setData(kObjectRole, w.object);
  };
  // A failed analysis shows only its error. The tables stay empty and the general warnings are not
  // listed.
  if (!result_.ok) {
    summary_->setText(platform::toQString(result_.error));
    return;
  }
  // Plan coordinates are scaled by the document's scale and pixel density to give head positions
  // in metres.
  const double metresPerUnit = metresPerPlanUnit(doc_.scaleDenominator, doc_.pixelsPerCm);
  const int section = currentSection();
  for (const network::SectionResult& s : result_.sections) {
    // Only the selected section is drawn. With no selection (-1) no section matches and only the
    // general warnings below appear.
    if (s.section != section) continue;
    if (!s.solved || s.heads.empty()) {
      summary_->setText(tr("Sekcja %1: brak wyników — zob. uwagi.").arg(s.section + 1));
    } else {
      // The summary reports the highest pipe velocity in the section, starting from 0.
      double fastest = 0;
      for (const auto& p : s.pipes) fastest = std::max(fastest, p.velocityMS);
      summary_->setText(
          tr("Źródło: %1 atm; potrzebne dla najniżej zasilanej głowicy: %2 atm. Głowice: %3 – %4 atm, "
             "różnica %5 % najwyższego (dopuszczalne 20 %). Przepływ sekcji: %6 m³/h; największa "
             "prędkość w rurach: %7 m/s (dopuszczalne 1,5 m/s).")
              .arg(number(s.sourcePressureAtm, 2), number(s.requiredSourcePressureAtm, 2),
                   number(s.minHeadPressureAtm, 2), number(s.maxHeadPressureAtm, 2), number(s.pressureSpreadPct, 1),
                   number(s.flowM3H, 3), number(fastest, 2)));
    }
    for (const network::HeadResult& h : s.heads) {
      auto* row = new Row(heads_);
      row->setText(0, kindOf(doc_, h.object));
      row->setToolTip(0, row->text(0));
      row->setData(0, kObjectRole, h.object);
      // The head's place in plan units, turned into metres for columns 1 and 2.
      const PointD at = network::placeOf(*doc_.objects()[h.object]);
      row->setNumber(1, at.x * metresPerUnit, 2);
      row->setNumber(2, at.y * metresPerUnit, 2);
      row->setNumber(3, h.pressureAtm, 2);
      row->setNumber(4, h.flowM3H, 3);
      // Heads flagged belowTable have their pressure shown in red.
      if (h.belowTable) row->setForeground(3, QColor(200, 40, 0));
    }
    for (const network::PipeResult& p : s.pipes) {
      auto* row = new Row(pipes_);
      // Pipes whose diameter was taken from the default are labelled as having no type.
      row->setText(0, p.assumedDiameter ? tr("%1 (bez typu)").arg(kindOf(doc_, p.object)) : kindOf(doc_, p.object));
      row->setToolTip(0, row->text(0));
      row->setData(0, kObjectRole, p.object);
      // Segments are numbered from 1 in the table.
      row->setNumber(1, p.segment + 1, 0);
      row->setNumber(2, p.lengthM, 2);
      row->setNumber(3, p.innerDiameterMm, 1);
      row->setNumber(4, p.flowM3H, 3);
      row->setNumber(5, p.velocityMS, 2);
      row->setNumber(6, p.lossAtm, 3);
      // Velocities above network::kMaxVelocityMS are shown in red.
      if (p.velocityMS > network::kMaxVelocityMS) row->setForeground(5, QColor(200, 40, 0));
    }
    for (const network::Warning& w : s.warnings) warn(w);
  }
  // Warnings for the whole network follow those of the selected section.
  for (const network::Warning& w : result_.warnings) warn(w);
  // Turning sorting back on sorts the new rows once by the header's current column.
  heads_->setSortingEnabled(true);
  pipes_->setSortingEnabled(true);
}

// Needs a successful analysis. Sizing starts with the selected section and the same default
// diameter. Cancelling, or a failed sizing, changes nothing.
void CDlgNetwork::sizePipes() {
  if (!result_.ok) {
    platform::tell(result_.error, platform::cp(tr("Analiza hydrauliczna sieci")));
    return;
  }
  CDlgPipeSizing dlg(doc_, currentSection(), options_.defaultDiameterMm, this);
  if (dlg.exec() != QDialog::Accepted || !dlg.sizing().ok) return;
  if (apply_) apply_(dlg.sizing());
  // Re-analysing shows the network with the diameters just applied.
  recompute();
}

// --- the sizing ------------------------------------------------------------------------

CDlgPipeSizing::CDlgPipeSizing(const CGraphicPlane& doc, int section, double defaultDiameterMm, QWidget* parent)
    : QDialog(parent), doc_(doc), defaultDiameterMm_(defaultDiameterMm) {
  setWindowTitle(tr("Dobierz średnice rur"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  scope_ = new QComboBox(this);
  scope_->setObjectName("scope");
  scope_->setAccessibleName(tr("Zakres"));
  scope_->addItem(tr("Wszystkie sekcje"), -1);
  for (int i = 0; i < sectionList().count(); ++i) scope_->addItem(tr("Sekcja %1").arg(i + 1), i);
  // Item 0 is all sections (data -1), and item i+1 is section i. A section of -1 selects item 0,
  // section 2 selects item 3, and an unknown section falls back to item 0 through std::max.
  scope_->setCurrentIndex(std::max(0, scope_->findData(section)));
  form->addRow(tr("Zakres:"), scope_);
  layout->addLayout(form);
  auto* note = new QLabel(tr("Dla każdego odcinka najtańsza rura z bazy danych utrzymująca prędkość wody "
                             "do 1,5 m/s, potem większe tam, gdzie strata ciśnienia największa, aż "
                             "głowice sekcji różnią się najwyżej o 20 %. Rura o odcinkach różnych "
                             "średnic zostaje podzielona."),
                          this);
  note->setWordWrap(true);
  layout->addWidget(note);
  costs_ = new QLabel(this);
  costs_->setObjectName("costs");
  costs_->setAccessibleName(tr("Koszt rur"));
  layout->addWidget(costs_);
  unmet_ = new QListWidget(this);
  unmet_->setObjectName("unmet");
  unmet_->setAccessibleName(tr("Czego nie da się spełnić"));
  unmet_->setWordWrap(true);
  layout->addWidget(unmet_, 1);
  auto* buttons = new QHBoxLayout;
  apply_ = namedButton(tr("Zastosuj"), this);
  apply_->setDefault(true);
  auto* cancel = namedButton(tr("Anuluj"), this);
  buttons->addStretch();
  buttons->addWidget(apply_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  resize(560, 360);
  // Each change of scope redoes the sizing at once.
  connect(scope_, &QComboBox::currentIndexChanged, this, [this] { compute(); });
  connect(apply_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  compute();
}

// Sizes the pipes for the chosen scope. A failed sizing shows its error in place of the costs and
// disables Apply, so no bad result can be accepted.
void CDlgPipeSizing::compute() {
  network::SizingOptions o;
  o.section = scope_->currentData().toInt();
  o.sectionCount = sectionList().count();
  o.defaultDiameterMm = defaultDiameterMm_;
  sizing_ = network::sizePipes(doc_, application().sets.get(), application().catalogue.head, o);
  unmet_->clear();
  if (!sizing_.ok) {
    costs_->setText(platform::toQString(sizing_.error));
    apply_->setEnabled(false);
    return;
  }
  int changing = 0;
  for (const network::SegmentChoice& c : sizing_.choices) {
    const auto& o2 = *doc_.objects()[c.object];
    // A choice counts as a change only when it names a type that differs from the object's current
    // elem; the bool adds 0 or 1.
    changing += c.type && (o2.elem != c.type);
  }
  costs_->setText(tr("Koszt rur: przed %1 zł, po doborze %2 zł (ceny netto). Zmienianych odcinków: %3.")
                      .arg(number(sizing_.costBefore, 2), number(sizing_.costAfter, 2))
                      .arg(changing));
  for (const network::Warning& w : sizing_.unmet) new QListWidgetItem(platform::toQString(w.text), unmet_);
  // An empty list of unmet conditions gets one line saying every condition is met.
  if (sizing_.unmet.empty()) new QListWidgetItem(tr("Wszystkie warunki spełnione."), unmet_);
  apply_->setEnabled(true);
}
