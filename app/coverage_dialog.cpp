/*
 * Runs the watering analysis of a plan and shows it as a table: a row per section, a bold
 * whole-system row and a paragraph on target and unwatered area. The options start from those
 * given. recompute validates them, writes them into options_, analyses again and refills the
 * table. Only options from a successful analysis go out through optionsChanged. Showing a row
 * emits the section stored on the current row, or -1 when no row is current.
 */
#include "app/coverage_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/small_dialogs.h"
#include "platform/message_sink.h"
#include "platform/qt_text.h"
#include "platform/textcodec.h"
#include "startup/application.h"

namespace {

// Formats with the Polish locale's decimal comma; for example, 2.5 with 2 decimals gives "2,50".
QString number(double v, int decimals) { return QLocale(QLocale::Polish).toString(v, 'f', decimals); }

// Must equal the number of header labels and of cells built in fill; the loops index the cells up
// to this count.
constexpr int kColumns = 14;

}  // namespace

CDlgCoverage::CDlgCoverage(const CGraphicPlane& doc, const CoverageOptions& options, QWidget* parent)
    : QDialog(parent), doc_(doc), options_(options) {
  setWindowTitle(tr("Analiza nawadniania"));
  setAccessibleName(tr("Analiza nawadniania"));

  auto* form = new QFormLayout;
  cell_ = new QLineEdit(number(options_.cellM, 2), this);
  cell_->setAccessibleName(tr("Bok komórki [m]"));
  form->addRow(tr("Bok komórki [m]:"), cell_);
  depth_ = new QLineEdit(number(options_.depthMm, 1), this);
  depth_->setAccessibleName(tr("Dawka tygodniowa [mm]"));
  form->addRow(tr("Dawka tygodniowa [mm]:"), depth_);
  runs_ = new QSpinBox(this);
  // One to twenty-one waterings a week.
  runs_->setRange(1, 21);
  runs_->setValue(options_.runs);
  runs_->setAccessibleName(tr("Liczba nawadniań w tygodniu"));
  form->addRow(tr("Liczba nawadniań w tygodniu:"), runs_);
  network_ = new QCheckBox(tr("Ciśnienie głowic z sieci rur"), this);
  network_->setObjectName("networkPressure");
  network_->setAccessibleName(tr("Ciśnienie głowic z sieci rur"));
  network_->setToolTip(tr("Głowice połączone rurami ze źródłem pracują przy ciśnieniu, jakie daje im "
                          "sieć rur; bez tego – przy ciśnieniu źródła"));
  network_->setChecked(options_.networkPressure);
  form->addRow(QString(), network_);
  auto* compute = new QPushButton(tr("Przelicz"), this);
  compute->setAccessibleName(tr("Przelicz"));
  compute->setDefault(true);
  auto* top = new QHBoxLayout;
  top->addLayout(form);
  top->addWidget(compute, 0, Qt::AlignBottom);
  top->addStretch();

  table_ = new QTreeWidget(this);
  table_->setAccessibleName(tr("Sekcje"));
  table_->setRootIsDecorated(false);
  table_->setAlternatingRowColors(true);
  table_->setHeaderLabels({tr("Sekcja"), tr("Głowice"), tr("Wydatek [m³/h]"), tr("Na teren [m³/h]"),
                           tr("Poza teren [m³/h]"), tr("Nawadniane [m²]"), tr("Opad śr. [mm/h]"), tr("Min [mm/h]"),
                           tr("Maks [mm/h]"), tr("CU [%]"), tr("DU lq [%]"), tr("CU strefy [%]"),
                           tr("DU lq strefy [%]"), tr("Czas [min]")});
  table_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setMinimumSize(1120, 180);
  areas_ = new QLabel(this);
  areas_->setWordWrap(true);
  areas_->setAccessibleName(tr("Powierzchnie"));

  auto* show = new QPushButton(tr("Pokaż na planie"), this);
  show->setAccessibleName(tr("Pokaż na planie"));
  auto* close = new QPushButton(tr("Zamknij"), this);
  close->setAccessibleName(tr("Zamknij"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(show);
  buttons->addStretch();
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_, 1);
  layout->addWidget(areas_);
  layout->addLayout(buttons);

  connect(compute, &QPushButton::clicked, this, &CDlgCoverage::recompute);
  // Toggling network pressure recomputes at once, which also validates the text fields, so a bad
  // value warns on the toggle.
  connect(network_, &QCheckBox::toggled, this, &CDlgCoverage::recompute);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  // Both the button and a double-click emit the section stored on the current row.
  auto showChosen = [this] {
    const QTreeWidgetItem* row = table_->currentItem();
    emit showMapRequested(row ? row->data(0, kSectionRole).toInt() : -1);
  };
  connect(show, &QPushButton::clicked, this, showChosen);
  connect(table_, &QTreeWidget::itemDoubleClicked, this, showChosen);
  // The sets are taken once before the first analysis; recompute reuses options_, so it keeps
  // them.
  options_.sets = application().sets.get();
  // The first analysis runs unchecked, and optionsChanged is not emitted for it.
  result_ = analyseCoverage(doc_, options_);
  fill();
}

bool CDlgCoverage::recompute() {
  const auto cell = strictDecimalText(cell_->text());
  const auto depth = strictDecimalText(depth_->text());
  // A text that is not a number gives no value and fails here like one out of range. The options
  // are written only after both checks pass, so a refused value leaves the previous analysis and
  // options untouched.
  if (!cell || *cell < kCoverageMinCellM || *cell > kCoverageMaxCellM) {
    platform::tell(platform::cp(tr("Bok komórki musi wynosić od 0,05 do 5 m.")), platform::cp(tr("Analiza nawadniania")));
    cell_->setFocus();
    return false;
  }
  // For example, "0" is refused and "1000" accepted.
  if (!depth || *depth <= 0 || *depth > 1000) {
    platform::tell(platform::cp(tr("Podaj dawkę tygodniową w milimetrach, większą od zera.")),
                   platform::cp(tr("Analiza nawadniania")));
    depth_->setFocus();
    return false;
  }
  options_.cellM = *cell;
  options_.depthMm = *depth;
  options_.runs = runs_->value();
  options_.networkPressure = network_->isChecked();
  result_ = analyseCoverage(doc_, options_);
  fill();
  // The map takes only options the analysis could work with.
  if (result_.ok) emit optionsChanged(options_);
  return result_.ok;
}

void CDlgCoverage::fill() {
  // Cleared first, so a failed analysis leaves an empty table with the error in the area label.
  table_->clear();
  if (!result_.ok) {
    areas_->setText(QString::fromStdString(result_.error));
    return;
  }
  auto add = [this](const QString& name, const CoverageFigures& f) {
    auto* row = new QTreeWidgetItem(table_);
    const QString cells[] = {name,
                             QString::number(f.heads),
                             number(f.flowM3H, 3),
                             number(f.appliedM3H, 3),
                             number(f.thrownOutsideM3H, 3),
                             number(f.wateredAreaM2, 1),
                             number(f.meanMmH, 1),
                             number(f.minMmH, 1),
                             number(f.maxMmH, 1),
                             number(f.cu, 0),
                             number(f.duLq, 0),
                             number(f.zoneCu, 0),
                             number(f.zoneDuLq, 0),
                             number(f.runTimeMin, 0)};
    for (int c = 0; c < kColumns; ++c) {
      row->setText(c, cells[c]);
      // The name column stays left-aligned and the figures align right.
      if (c > 0) row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    row->setData(0, kSectionRole, f.section);
    return row;
  };
  // Sections are named from 1, while the stored role keeps the zero-based index.
  for (const CoverageFigures& f : result_.sections) add(tr("Sekcja %1").arg(f.section + 1), f);
  QTreeWidgetItem* system = add(tr("Cały system"), result_.system);
  QFont bold = system->font(0);
  bold.setBold(true);
  for (int c = 0; c < kColumns; ++c) system->setFont(c, bold);
  // The whole-system row becomes current, so showing right after a fill asks for its section.
  table_->setCurrentItem(system);
  // For example, 200 m² of target area with 30 m² dry gives 15 %; with no target area the share is
  // 0.
  const double dryShare = result_.targetAreaM2 > 0 ? 100.0 * result_.dryAreaM2 / result_.targetAreaM2 : 0;
  areas_->setText(tr("Powierzchnia do nawadniania (trawnik, kwiaty, drzewa i krzewy, żywopłot, "
                     "„Inne”): %1 m², w tym bez nawadniania: %2 m² (%3 %). Czas nawadniania na "
                     "jedno z %4 nawadniań w tygodniu, dla dawki %5 mm, z poprawką na DU lq.")
                      .arg(number(result_.targetAreaM2, 1), number(result_.dryAreaM2, 1), number(dryShare, 0))
                      .arg(options_.runs)
                      .arg(number(options_.depthMm, 1)) +
                  " " +
                  tr("Opad, CU i DU lq sekcji to jej własny skrawek; czas wynika ze strefy: obszaru, który "
                     "sekcja nawadnia razem z sekcjami, których woda spotyka się z jej wodą na tym samym "
                     "rodzaju powierzchni, gdy pracują wszystkie."));
}
