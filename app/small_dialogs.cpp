/*
 * Builds small dialogs that each hold one field: the drawing scale, the grid step and colour, a
 * name, and the about box. Each one uses its window title as its accessible name and adds its
 * buttons through addDialogButtons. Their results are public fields that the caller reads after
 * exec(). The scale is read in accept(), the grid step and the name follow the text as it is
 * typed, and the grid colour stays in its swatch until colour() is called.
 */
#include "app/small_dialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/canvas_qpainter.h"
#include "platform/qt_text.h"

// --- drawing scale ---------------------------------------------------------------------

CDlgProjScale::CDlgProjScale(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Podaj skalę rysunku"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(tr("Skala rysunku:   1:"), this);
  // Starts at 100, selected below so that typing replaces it.
  edit_ = new QLineEdit("100", this);
  edit_->setObjectName("edit1013");
  edit_->setAccessibleName(tr("Skala rysunku:   1:"));
  label->setBuddy(edit_);
  row->addWidget(label);
  row->addWidget(edit_);
  layout->addLayout(row);
  addDialogButtons(this, layout);
  edit_->selectAll();
}

void CDlgProjScale::accept() {
  // Parsed only on accept, so a cancelled dialog leaves denominator as it was.
  denominator = parseUnsignedText(platform::fromQString(edit_->text()));
  QDialog::accept();
}

// --- grid settings -----------------------------------------------------------------------

CDlgGrid::CDlgGrid(float step, platform::Colour colour, QWidget* parent) : QDialog(parent), step(step) {
  setWindowTitle(tr("Ustawienia siatki"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* form = new QGridLayout;
  auto* stepLabel = new QLabel(tr("Wyświetlaj siatkę co:"), this);
  // The starting step is shown to five significant digits.
  edit_ = new QLineEdit(QString::fromStdString(significantText(step, 5)), this);
  edit_->setObjectName("edit1013");
  edit_->setAccessibleName(stepLabel->text());
  stepLabel->setBuddy(edit_);
  form->addWidget(stepLabel, 0, 0);
  form->addWidget(edit_, 0, 1);
  form->addWidget(new QLabel("m [1.0]", this), 0, 2);
  auto* colourLabel = new QLabel(tr("Kolor siatki:"), this);
  swatch_ = new ColourSwatch(colour, this);
  swatch_->setAccessibleName(colourLabel->text());
  QPushButton* change = namedButton(tr("zmień"), this);
  form->addWidget(colourLabel, 1, 0);
  form->addWidget(swatch_, 1, 1, Qt::AlignLeft);
  form->addWidget(change, 1, 2);
  layout->addLayout(form);
  addDialogButtons(this, layout);
  connect(change, &QPushButton::clicked, this, [this] { swatch_->pick(tr("Kolor siatki")); });
  connect(edit_, &QLineEdit::textChanged, this,
          [this](const QString& t) { this->step = parseDecimalText(platform::fromQString(t)); });
}

platform::Colour CDlgGrid::colour() const { return swatch_->colour(); }

void CDlgGrid::accept() {
  // Because the test is written as !(step > 0), a NaN step is refused as well as zero and
  // negatives; the dialog then stays open with the text selected.
  if (!(step > 0)) {
    // A grid of no step cannot be drawn or snapped to.
    QMessageBox::warning(this, tr("Ustawienia siatki"), tr("Podaj krok siatki większy od zera."));
    edit_->setFocus();
    edit_->selectAll();
    return;
  }
  QDialog::accept();
}

// --- name input ----------------------------------------------------------------------------

CDlgTextIn::CDlgTextIn(const std::string& initialText, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Podaj nazwę:"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  edit_ = new QLineEdit(platform::toQString(initialText), this);
  edit_->setObjectName("edit1013");
  edit_->setAccessibleName(windowTitle());
  edit_->setMinimumWidth(320);
  edit_->setMaxLength(kMaxLength);
  edit_->selectAll();
  layout->addWidget(edit_);
  addDialogButtons(this, layout);
  // What the field holds is the result: unchanged, the initial text; every
  // change is kept at once, so that Esc returns what was typed too.
  result = platform::fromQString(edit_->text());
  // left() cuts to the same limit that setMaxLength puts on the field.
  connect(edit_, &QLineEdit::textChanged, this,
          [this](const QString& t) { result = platform::fromQString(t.left(kMaxLength)); });
}

// --- about -------------------------------------------------------------------------------

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("O programie VERDIMO"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("VERDIMO ver. 4.2 (03.2018)", this);
  QFont f = title->font();
  f.setBold(true);
  // The title is bold, at 1.3 times the default point size.
  f.setPointSizeF(f.pointSizeF() * 1.3);
  title->setFont(f);
  layout->addWidget(title);
  layout->addWidget(new QLabel(tr("Projektowanie systemów nawadniania ogrodów."), this));
  addDialogButtons(this, layout);
}
