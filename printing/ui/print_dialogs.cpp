/*
 * Dialogs that edit print settings: paper size, margins, the plan's offset and the print scale.
 * Each one lays out its fields with numberEdit in a grid above the shared dialog buttons. On
 * accept, paper and margin values pass through readLength, which warns, refocuses the bad field
 * and keeps the dialog open. The paper-size and scale dialogs leave their results in public
 * members for the caller to read after the dialog closes. The margin and position dialogs write
 * straight into the PrintLayout they hold: margins only once all four fields read, the position
 * however the dialog closes.
 */
#include "printing/ui/print_dialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/file_sys.h"
#include "platform/message_sink.h"
#include "platform/numtext.h"
#include "platform/qt_text.h"
#include "settings/app_state.h"
#include "settings/settings_file.h"
#include "widgets/dialog_fields.h"

using platform::cp;

namespace {

// Adds one row after those the grid already counts, so rows stack in call order: the label, the
// edit and, when a unit is given, a unit label in column 2. The label is the edit's buddy, and the
// edit's accessible name is the label with its colons removed.
QLineEdit* numberEdit(QGridLayout* grid, const QString& label, const QString& name, const QString& text,
                      const QString& unit, QWidget* parent) {
  const int row = grid->rowCount();
  auto* l = new QLabel(label, parent);
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(name);
  e->setAccessibleName(QString(label).remove(':'));
  e->setMaximumWidth(110);
  l->setBuddy(e);
  grid->addWidget(l, row, 0);
  grid->addWidget(e, row, 1);
  if (!unit.isEmpty()) grid->addWidget(new QLabel(unit, parent), row, 2);
  return e;
}

QString lengthText(double v) { return QString::fromStdString(platform::formatG6(v)); }

// A length typed in a field: a number (a decimal comma counts as the point)
// within 0..1000 cm, else nothing after telling the user.
std::optional<double> readLength(QLineEdit* e, const QString& title) {
  const std::optional<double> v = strictDecimalText(e->text());
  // Both ends of the range are accepted, so a zero length passes.
  if (v && *v >= 0 && *v <= PrintLayout::kMaxLength) return v;
  platform::tell(cp(platform::qtr("CGetPaperSize", "Podaj liczbę od 0 do 1000.")), platform::fromQString(title),
                 platform::MessageIcon::Warning);
  // Focusing and selecting the rejected text lets the user retype it at once.
  e->setFocus();
  e->selectAll();
  return std::nullopt;
}

}  // namespace

// --- paper --------------------------------------------------------------------------------------

CGetPaperSize::CGetPaperSize(double w, double h, QWidget* parent) : QDialog(parent), width(w), height(h) {
  setWindowTitle(tr("Podaj rozmiar papieru"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  width_ = numberEdit(grid, tr("Szerokość[cm]:"), "edit1013", lengthText(w), {}, this);
  height_ = numberEdit(grid, tr("Wysokość[cm]:"), "edit1014", lengthText(h), {}, this);
  layout->addLayout(grid);
  addDialogButtons(this, layout, tr("OK"), tr("Anuluj"));
}

void CGetPaperSize::accept() {
  // The width is read first; if it fails, the height is never checked and neither member changes.
  const auto w = readLength(width_, windowTitle());
  if (!w) return;
  const auto h = readLength(height_, windowTitle());
  if (!h) return;
  width = *w;
  height = *h;
  QDialog::accept();
}

// --- margins ------------------------------------------------------------------------------------

CDlgGetMargins::CDlgGetMargins(PrintLayout& layout, QWidget* parent) : QDialog(parent), layout_(layout) {
  setWindowTitle(tr("Ustawienia marginesów"));
  setAccessibleName(windowTitle());
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  edits_[0] = numberEdit(grid, tr("górny[cm]:"), "edit1013", lengthText(layout.marginTop), {}, this);
  edits_[1] = numberEdit(grid, tr("dolny[cm]:"), "edit1014", lengthText(layout.marginBottom), {}, this);
  edits_[2] = numberEdit(grid, tr("prawy[cm]:"), "edit1015", lengthText(layout.marginRight), {}, this);
  edits_[3] = numberEdit(grid, tr("lewy[cm]:"), "edit1016", lengthText(layout.marginLeft), {}, this);
  column->addLayout(grid);
  QPushButton* keep = namedButton(tr("Zachowaj jako domyślne"), this);
  keep->setAutoDefault(false);
  column->addWidget(keep);
  addDialogButtons(this, column, tr("OK"), tr("Anuluj"));
  connect(keep, &QPushButton::clicked, this, &CDlgGetMargins::keepAsDefault);
}

// All four fields are read before anything is stored, so one bad field leaves the layout's margins
// as they were. The edits are ordered top, bottom, right, left, which is why v[0..3] map to those
// sides.
bool CDlgGetMargins::take() {
  double v[4];
  for (int i = 0; i < 4; ++i) {
    const auto read = readLength(edits_[i], windowTitle());
    if (!read) return false;
    v[i] = *read;
  }
  DefaultMargins m;
  m.top = v[0];
  m.bottom = v[1];
  m.right = v[2];
  m.left = v[3];
  layout_.setMargins(m);
  return true;
}

void CDlgGetMargins::accept() {
  if (take()) QDialog::accept();
}

// The margins are applied and stored as defaults before saving. A failed save is only reported:
// the dialog still closes accepted, with keptAsDefault set and the layout already changed.
void CDlgGetMargins::keepAsDefault() {
  if (!take()) return;
  app().settings.defaultMargins = layout_.margins();
  if (!saveSettings(app().settings, platform::fileSys().dirPath(platform::UserDataDir)))
    platform::tell(cp(tr("Nie można zapisać ustawień (wnd.ini).")), cp(tr("Info!!")), platform::MessageIcon::Error);
  keptAsDefault = true;
  QDialog::accept();
}

// --- plan position -----------------------------------------------------------------------------

CDlgPlanePos::CDlgPlanePos(PrintLayout& layout, QWidget* parent) : QDialog(parent), layout_(layout) {
  setWindowTitle(tr("Pozycja planu"));
  setAccessibleName(windowTitle());
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  x_ = numberEdit(grid, tr("Przesunięcie względem OX:"), "edit1013",
                  QString::fromStdString(layout.planOffsetXText()), "cm", this);
  y_ = numberEdit(grid, tr("Przesunięcie względem OY:"), "edit1014",
                  QString::fromStdString(layout.planOffsetYText()), "cm", this);
  column->addLayout(grid);
  addDialogButtons(this, column, tr("OK"));
}

// The field texts go to the layout unparsed; reading them is left to setPlanPosition.
void CDlgPlanePos::done(int r) {
  // However it closes, the plan goes where the fields say.
  layout_.setPlanPosition(x_->text().toStdString(), y_->text().toStdString());
  QDialog::done(r);
}

// --- print scale --------------------------------------------------------------------------------

CDlgPrintSetup::CDlgPrintSetup(int s, QWidget* parent) : QDialog(parent), scale(s) {
  setWindowTitle(tr("Dodatkowe ustawienia wydruku"));
  setAccessibleName(windowTitle());
  auto* column = new QVBoxLayout(this);
  auto* group = new QGroupBox(tr("Drukuj w określonej skali"), this);
  auto* row = new QHBoxLayout(group);
  row->addWidget(new QLabel("1:", group));
  edit_ = new QLineEdit(QString::number(s), group);
  edit_->setObjectName("edit1013");
  edit_->setAccessibleName(tr("Skala wydruku"));
  // With the current scale selected, typing replaces it rather than appending to it.
  edit_->selectAll();
  row->addWidget(edit_);
  column->addWidget(group);
  addDialogButtons(this, column, tr("OK"), tr("Anuluj"));
}

void CDlgPrintSetup::accept() {
  bool ok = false;
  // After trimming, " 250 " reads as 250, while an empty field, "250.5" or text fails toInt. A
  // failure, a negative or anything above kMaxPrintScale keeps the dialog open and leaves scale at
  // the value it was built with; 0 passes.
  const int v = edit_->text().trimmed().toInt(&ok);
  if (!ok || v < 0 || v > PrintLayout::kMaxPrintScale) {
    platform::tell(cp(tr("Podaj skalę od 0 do 99999.")), platform::fromQString(windowTitle()),
                   platform::MessageIcon::Warning);
    edit_->setFocus();
    edit_->selectAll();
    return;
  }
  scale = v;
  QDialog::accept();
}
