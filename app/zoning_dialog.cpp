/*
 * Lets the user pick what share of the water source's capacity one section may take, and shows the
 * sections `zoning::divide` would form with that share. Every change of the share recomputes the
 * result and rebuilds the table and note. The dialog only computes: "Zastosuj" just accepts, and
 * the caller reads `result()` to apply it. "Zastosuj" is enabled only while the last result is ok.
 */
#include "app/zoning_dialog.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/small_dialogs.h"
#include "document/graphic_plane.h"
#include "platform/qt_text.h"

namespace {

// Polish formatting uses a decimal comma: 1.5 with 3 decimals gives "1,500".
QString number(double v, int decimals) { return QLocale(QLocale::Polish).toString(v, 'f', decimals); }

}  // namespace

CDlgAutoZones::CDlgAutoZones(const CGraphicPlane& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
  setWindowTitle(tr("Podziel na sekcje automatycznie"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  share_ = new QDoubleSpinBox(this);
  share_->setObjectName("capacityShare");
  share_->setAccessibleName(tr("Udział wydajności źródła [%]"));
  // Whole percentages from 5 to 100 in steps of 5, starting at 90.
  share_->setRange(5, 100);
  share_->setDecimals(0);
  share_->setSingleStep(5);
  share_->setValue(90);
  share_->setSuffix(" %");
  form->addRow(tr("Sekcja bierze najwyżej:"), share_);
  layout->addLayout(form);
  auto* about = new QLabel(tr("Każda sekcja mieści się w tej części wydajności źródła wody, łączy "
                              "sąsiednie głowice jednego rodzaju (rotory, zraszacze statyczne, "
                              "mikrozraszacze, nawadnianie kroplowe), a sekcji jest tak mało, jak "
                              "na to pozwalają te zasady. Obecny podział zostanie zastąpiony."),
                           this);
  about->setWordWrap(true);
  layout->addWidget(about);
  table_ = new QTreeWidget(this);
  table_->setAccessibleName(tr("Sekcje"));
  table_->setRootIsDecorated(false);
  table_->setHeaderLabels({tr("Sekcja"), tr("Opis"), tr("Głowice"), tr("Wydatek [m³/h]")});
  table_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(table_, 1);
  note_ = new QLabel(this);
  note_->setObjectName("note");
  note_->setAccessibleName(tr("Uwagi"));
  note_->setWordWrap(true);
  layout->addWidget(note_);
  auto* buttons = new QHBoxLayout;
  apply_ = namedButton(tr("Zastosuj"), this);
  apply_->setDefault(true);
  QPushButton* cancel = namedButton(tr("Anuluj"), this);
  buttons->addStretch();
  buttons->addWidget(apply_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  resize(560, 380);
  // Each step of the spin box reruns the whole division on the document.
  connect(share_, &QDoubleSpinBox::valueChanged, this, &CDlgAutoZones::compute);
  connect(apply_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Run once here so the table and note are filled before the dialog is first shown.
  compute();
}

void CDlgAutoZones::compute() {
  zoning::Options o;
  // The percentage becomes a fraction: 90 gives 0.9.
  o.capacityShare = share_->value() / 100.0;
  result_ = zoning::divide(doc_, o);
  // Cleared before the ok check, so a failed division leaves no rows from an earlier share.
  table_->clear();
  apply_->setEnabled(result_.ok);
  if (!result_.ok) {
    note_->setText(platform::toQString(result_.error));
    return;
  }
  for (size_t i = 0; i < result_.sections.size(); ++i) {
    const zoning::Section& s = result_.sections[i];
    auto* row = new QTreeWidgetItem(table_);
    // Sections are numbered from 1 in the table.
    row->setText(0, QString::number(i + 1));
    row->setText(1, platform::toQString(s.description));
    row->setText(2, QString::number(s.objects.size()));
    row->setText(3, number(s.flowM3H, 3));
    row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    // The colour is read with red in the low byte: 0x00FF8000 gives red 0x00, green 0x80, blue
    // 0xFF.
    row->setForeground(0, QColor((s.colour) & 0xFF, (s.colour >> 8) & 0xFF, (s.colour >> 16) & 0xFF));
  }
  // Below the table go the section count and the capacity one section may use.
  note_->setText(tr("Sekcji: %1; wydajność dla sekcji: %2 m³/h.")
                     .arg(result_.sections.size())
                     .arg(number(result_.capacityM3H, 3)));
}
