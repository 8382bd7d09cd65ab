/*
 * Builds the three settings dialogs and binds their widgets to the AppSettings they were given.
 * The preferences dialog writes the font, size, style, autosave, print width and language choices
 * into the settings as each control changes. Its five colours stay in their swatches until
 * takeColours() or keep() copies them, and the font preview reads the settings and the label
 * swatch on each repaint. The project properties dialog only shows the document's eleven texts:
 * the caller pulls them back with copyInto(), and keepAsDefault() stores the company block as
 * defaults. The price dialog checks its number in take() before either of its buttons closes it.
 */
#include "app/settings_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/small_dialogs.h"
#include "document/graphic_plane.h"
#include "platform/canvas_qpainter.h"
#include "platform/file_sys.h"
#include "platform/i18n.h"
#include "platform/message_sink.h"
#include "platform/numtext.h"
#include "platform/qt_text.h"
#include "settings/settings_file.h"

using platform::cp;
using platform::fromQString;
using platform::toQString;

// The label font as the plan will show it.
class FontPreview : public QWidget {
 public:
  // Holds the settings by reference and the label swatch by pointer, so each repaint shows the
  // current face, height, weight and colour; both must outlive the widget.
  FontPreview(const AppSettings& s, const ColourSwatch* colour, QWidget* parent)
      : QWidget(parent), s_(s), colour_(colour) {
    setMinimumSize(220, 90);
    setAccessibleName(platform::qtr("CDlgSettings", "Podgląd czcionki"));
  }

 protected:
  // Draws a sample line and, one label height lower, a line of Polish diacritics through the
  // platform canvas, on white and with a transparent text background.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    platform::QPainterCanvas c(p);
    platform::Font f;
    f.face = s_.labelFontFace;
    f.height = s_.labelFontHeight;
    f.weight = s_.labelFontWeight;
    c.setFont(f);
    c.setOpaqueBackground(false);
    c.setTextColour(colour_->colour());
    c.text({20, 20}, cp(platform::qtr("CDlgSettings", "Tekst 10")));
    c.text({20, 20 + s_.labelFontHeight}, cp("łąęśćżź"));
  }

 private:
  const AppSettings& s_;
  const ColourSwatch* colour_;  // the label colour's swatch
};

namespace {

// Fills a list with the whole numbers from `from` to `to` inclusive, each item's data being its
// number, so findData(n) finds n's entry. With a `from` of 0 the index equals the number.
QComboBox* numberList(const QString& name, int from, int to, QWidget* parent) {
  auto* l = new QComboBox(parent);
  l->setAccessibleName(name);
  for (int i = from; i <= to; ++i) l->addItem(QString::number(i), i);
  return l;
}

// The colour of a swatch row: label, swatch, "zmień".
ColourSwatch* colourRow(QGridLayout* grid, const QString& label, Colour c, int swatchId, QWidget* parent) {
  // Appends at the next free row of the grid, so successive calls stack their rows.
  const int row = grid->rowCount();
  auto* l = new QLabel(label, parent);
  auto* swatch = new ColourSwatch(c, parent);
  swatch->setObjectName(QString("swatch%1").arg(swatchId));
  swatch->setAccessibleName(QString(label).replace('\n', ' '));
  QPushButton* change = namedButton(platform::qtr("CDlgSettings", "zmień"), parent);
  change->setAccessibleName(platform::qtr("CDlgSettings", "zmień: %1").arg(swatch->accessibleName()));
  change->setAutoDefault(false);
  grid->addWidget(l, row, 0);
  grid->addWidget(swatch, row, 1);
  grid->addWidget(change, row, 2);
  // The picker is titled with the swatch's accessible name as it stands at the click. Renaming a
  // swatch afterwards, as the constructor does for both control-point rows, therefore changes the
  // picker's title as well.
  QObject::connect(change, &QPushButton::clicked, swatch, [swatch] { swatch->pick(swatch->accessibleName()); });
  return swatch;
}

// A print width of 2 to 20 as the entry "1" to "10" of its list.
int widthEntry(int width) { return std::clamp(width / 2 - 1, 0, 9); }

}  // namespace

// --- preferences -----------------------------------------------------------------------------

CDlgSettings::CDlgSettings(AppSettings& settings, QWidget* parent) : QDialog(parent), s_(settings) {
  setWindowTitle(tr("Preferencje"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);

  // Each call adds a titled group box to the given column and returns its grid for colourRow to
  // fill.
  auto group = [this](const QString& title, QVBoxLayout* column) {
    auto* g = new QGroupBox(title, this);
    auto* grid = new QGridLayout(g);
    column->addWidget(g);
    return grid;
  };
  // The same two-line label serves both control-point rows, so their two swatches are given
  // distinct accessible names just below.
  const QString points = tr("Kolor punktów\nkontrolnych:");
  swatches_[0] = colourRow(group(tr("Ogólne"), left), tr("Kolor tła:"),
                           s_.backgroundColour, 1032, this);
  swatches_[1] = colourRow(group(tr("Teren"), left), points, s_.terrainPointColour, 1035, this);
  QGridLayout* system = group(tr("System nawadniający"), left);
  swatches_[2] = colourRow(system, tr("Kolor zasięgów:"), s_.rangeColour, 1034, this);
  swatches_[3] = colourRow(system, points, s_.systemPointColour, 1036, this);
  swatches_[1]->setAccessibleName(tr("Kolor punktów kontrolnych terenu"));
  swatches_[3]->setAccessibleName(tr("Kolor punktów kontrolnych systemu"));

  QGridLayout* labels = group(tr("Ustawienia opisów"), right);
  swatches_[4] = colourRow(labels, tr("Kolor opisów:"), s_.labelColour, 1038, this);
  face_ = new QComboBox(this);
  face_->setObjectName("list1022");
  face_->setAccessibleName(tr("Czcionka"));
  // The families are sorted case-insensitively; the insertion of a stored face further down relies
  // on this order to find its place.
  QStringList families = QFontDatabase::families();
  families.sort(Qt::CaseInsensitive);
  for (const QString& f : families) face_->addItem(f, f);
  size_ = numberList(tr("Rozmiar"), 0, 79, this);
  size_->setObjectName("list1041");
  style_ = new QComboBox(this);
  style_->setObjectName("list1024");
  style_->setAccessibleName(tr("Styl"));
  style_->addItem(tr("Normal"), 400);
  style_->addItem(tr("Bold"), 700);
  auto* fontRow = new QGridLayout;
  fontRow->addWidget(new QLabel(tr("Czcionka"), this), 0, 0);
  fontRow->addWidget(new QLabel(tr("Rozmiar"), this), 0, 1);
  fontRow->addWidget(new QLabel(tr("Styl"), this), 0, 2);
  fontRow->addWidget(face_, 1, 0);
  fontRow->addWidget(size_, 1, 1);
  fontRow->addWidget(style_, 1, 2);
  labels->addLayout(fontRow, labels->rowCount(), 0, 1, 3);
  auto* previewBox = new QGroupBox(tr("Podgląd czcionki"), this);
  auto* previewLayout = new QVBoxLayout(previewBox);
  // The preview is given the label swatch, index 4, so it paints in the colour being chosen rather
  // than the stored one.
  preview_ = new FontPreview(s_, swatches_[4], previewBox);
  previewLayout->addWidget(preview_);
  right->addWidget(previewBox);

  auto* autosaveRow = new QHBoxLayout;
  auto* autosaveLabel = new QLabel(tr("Automatycznie zapisuj projekt co:"), this);
  autosave_ = new QLineEdit(QString::number(s_.autosaveMinutes), this);
  autosave_->setObjectName("edit1014");
  autosave_->setAccessibleName(autosaveLabel->text());
  autosave_->setMaximumWidth(60);
  autosaveLabel->setBuddy(autosave_);
  autosaveRow->addWidget(autosaveLabel);
  autosaveRow->addWidget(autosave_);
  autosaveRow->addWidget(new QLabel("min", this));
  autosaveRow->addWidget(new QLabel(tr("0 - wyłącza autozapis"), this));
  autosaveRow->addStretch(1);
  left->addLayout(autosaveRow);

  QGridLayout* print = group(tr("Grubość lini na wydruku "), right);
  const char* widthNames[] = {QT_TRANSLATE_NOOP("CDlgSettings", "Zasięgów zraszaczy"),
                              QT_TRANSLATE_NOOP("CDlgSettings", "Rur"),
                              QT_TRANSLATE_NOOP("CDlgSettings", "Kabli"),
                              QT_TRANSLATE_NOOP("CDlgSettings", "Linii kroplujących")};
  const int widthIds[] = {1058, 1026, 1027, 1028};
  // Pointers to the four width fields let each list's handler write its own field.
  int* widthFields[] = {&s_.printWidthRanges, &s_.printWidthPipes, &s_.printWidthCables, &s_.printWidthDriplines};
  for (int i = 0; i < 4; ++i) {
    widths_[i] = numberList(platform::qtr("CDlgSettings", widthNames[i]), 1, 10, this);
    widths_[i]->setObjectName(QString("list%1").arg(widthIds[i]));
    // The index is set before the handler is connected, so showing the stored width never writes
    // it back. A stored width of 6 gives 6/2-1 = 2, the entry "3".
    widths_[i]->setCurrentIndex(widthEntry(*widthFields[i]));
    print->addWidget(new QLabel(platform::qtr("CDlgSettings", widthNames[i]), this), i, 0);
    print->addWidget(widths_[i], i, 1);
    int* field = widthFields[i];
    connect(widths_[i], &QComboBox::currentIndexChanged, this, [field](int entry) {
      // The inverse of widthEntry: index 2 gives 6 and index 9 gives 20. Only even widths come
      // back, so a stored 7, shown at index 2, is written as 6 once its list changes.
      if (entry >= 0) *field = entry * 2 + 2;
    });
  }
  // The language, named in both so that it is found in either.
  QGridLayout* languageGroup = group(QString::fromUtf8("Język / Language"), left);
  language_ = new QComboBox(this);
  language_->setObjectName("listLanguage");
  language_->setAccessibleName(QString::fromUtf8("Język / Language"));
  language_->addItem(QString::fromUtf8("Jak w systemie / As the desktop"), QString());
  language_->addItem("Polski", QString("pl"));
  language_->addItem("English", QString("en"));
  // A stored key that matches no entry falls back to the first entry.
  language_->setCurrentIndex(std::max(0, language_->findData(QString::fromStdString(platform::languageSetting()))));
  languageGroup->addWidget(language_, 0, 0);
  reportsEnglish_ = new QCheckBox(QString::fromUtf8("Raporty po angielsku / Reports in English"), this);
  reportsEnglish_->setObjectName("checkReportsEnglish");
  reportsEnglish_->setAccessibleName(reportsEnglish_->text());
  reportsEnglish_->setChecked(platform::reportsInEnglish());
  languageGroup->addWidget(reportsEnglish_, 1, 0);
  // The choice is written to the configuration at once, not when the dialog closes. If writing
  // fails, the error is shown and the restart notice is not.
  connect(language_, &QComboBox::currentIndexChanged, this, [this](int i) {
    const auto chosen = platform::languageOfKey(language_->itemData(i).toString().toStdString());
    if (!platform::setLanguageSetting(chosen)) {
      platform::tell(cp(tr("Nie można zapisać ustawień.")), cp(tr("Info!!")), platform::MessageIcon::Error);
      return;
    }
    platform::tell(cp(QString::fromUtf8("Język zmieni się przy następnym uruchomieniu programu.\n"
                                        "The language changes when the program starts again.")),
                   cp(QString::fromUtf8("Język / Language")), platform::MessageIcon::Information);
  });
  // The report language is written as the box is toggled, whatever button later closes the dialog.
  connect(reportsEnglish_, &QCheckBox::toggled, this, [](bool on) { platform::setReportsInEnglish(on, true); });
  left->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* ok = namedButton(tr("Ok"), this);
  // Enter closes the dialog through Ok. "Zachowaj" is not auto-default, so Enter never writes the
  // file.
  ok->setDefault(true);
  QPushButton* keepButton = namedButton(tr("Zachowaj"), this);
  keepButton->setAutoDefault(false);
  buttons->addWidget(ok);
  buttons->addWidget(keepButton);
  layout->addLayout(buttons);

  // The face stored is found by its name. A face the system lists under
  // another name (Arial stands for its metric twin) is offered as it is, so
  // that opening the dialog never changes the labels.
  const QString stored = toQString(s_.labelFontFace);
  int faceAt = face_->findData(stored);
  // Example: a stored face missing from the list is inserted before the first family that sorts
  // after it case-insensitively, which keeps the list ordered, and then that entry is selected.
  if (faceAt < 0 && !stored.isEmpty()) {
    faceAt = 0;
    while (faceAt < face_->count() && QString::compare(face_->itemText(faceAt), stored, Qt::CaseInsensitive) < 0) ++faceAt;
    face_->insertItem(faceAt, stored, stored);
  }
  // Only an empty stored name reaches this fallback. The saved index is used if it is in range;
  // otherwise the index stays -1 and no face is selected.
  if (faceAt < 0 && s_.labelFontFaceIndex >= 0 && s_.labelFontFaceIndex < face_->count()) faceAt = s_.labelFontFaceIndex;
  face_->setCurrentIndex(faceAt);
  // The size shown is the height in use.
  const int sizeAt = size_->findData(s_.labelFontHeight);
  // findData finds the height itself when it lies in 0 to 79, so a height of 12 selects item 12.
  // Any other height falls back to the saved index, clamped into the list.
  size_->setCurrentIndex(sizeAt >= 0 ? sizeAt : std::clamp(s_.labelFontSizeIndex, 0, 79));
  style_->setCurrentIndex(std::clamp(s_.labelFontStyleIndex, 0, 1));

  // These handlers are connected only after the initial selection, so opening the dialog writes
  // nothing. Each keeps the index and the value in the settings together and repaints the preview.
  connect(face_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // An index of -1, as a list sends when it is cleared, is ignored.
    if (i < 0) return;
    s_.labelFontFaceIndex = i;
    s_.labelFontFace = fromQString(face_->itemData(i).toString());
    preview_->update();
  });
  connect(size_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0) return;
    s_.labelFontSizeIndex = i;
    s_.labelFontHeight = size_->itemData(i).toInt();
    preview_->update();
  });
  connect(style_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0) return;
    s_.labelFontStyleIndex = i;
    s_.labelFontWeight = style_->itemData(i).toInt();
    preview_->update();
  });
  connect(autosave_, &QLineEdit::textChanged, this,
          [this](const QString& t) { s_.autosaveMinutes = static_cast<int>(parseUnsignedText(fromQString(t))); });
  // A change in any swatch repaints the preview, though only the label swatch affects what it
  // draws.
  for (ColourSwatch* sw : swatches_) connect(sw, &ColourSwatch::changed, preview_, [this] { preview_->update(); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // "Zachowaj" saves without closing the dialog.
  connect(keepButton, &QPushButton::clicked, this, &CDlgSettings::keep);
}

// Reads the swatches in the order the constructor built them, which is the order takeColours()
// assigns them.
std::array<Colour, 5> CDlgSettings::colours() const {
  return {swatches_[0]->colour(), swatches_[1]->colour(), swatches_[2]->colour(), swatches_[3]->colour(),
          swatches_[4]->colour()};
}

void CDlgSettings::takeColours() {
  const auto c = colours();
  s_.backgroundColour = c[0];
  s_.terrainPointColour = c[1];
  s_.rangeColour = c[2];
  s_.systemPointColour = c[3];
  s_.labelColour = c[4];
}

// The colours are taken first because, unlike the other controls, they do not reach the settings
// until now. The whole settings are then written to the user data directory, and an error is shown
// if that fails.
void CDlgSettings::keep() {
  takeColours();
  if (!saveSettings(s_, platform::fileSys().dirPath(platform::UserDataDir)))
    platform::tell(cp(tr("Nie można zapisać ustawień (wnd.ini).")), cp(tr("Info!!")), platform::MessageIcon::Error);
}

// --- project properties ---------------------------------------------------------------------

namespace {

// A label kept for translation, and the number used in the field's object name.
struct PropertyField {
  const char* label;
  int id;
};

// Indexed in the same order as the document fields in the constructor, in copyInto and in
// keepAsDefault, so index i means the same text everywhere.
constexpr PropertyField kPropertyFields[CDlgProjProp::kFields] = {
    {QT_TRANSLATE_NOOP("CDlgProjProp", "Inwestor:"), 1014},
    {QT_TRANSLATE_NOOP("CDlgProjProp", "Obiekt:"), 1042},
    {QT_TRANSLATE_NOOP("CDlgProjProp", "Projekt nr:"), 1013},
    {QT_TRANSLATE_NOOP("CDlgProjProp", "Data:"), 1029},
    {QT_TRANSLATE_NOOP("CDlgProjProp", "Nazwa:"), 1053},
    {QT_TRANSLATE_NOOP("CDlgProjProp", "Adres:"), 1054},
    {QT_TRANSLATE_NOOP("CDlgProjProp", "Tel/fax:"), 1055},
    {QT_TRANSLATE_NOOP("CDlgProjProp", "e-mail:"), 1056},
    {QT_TRANSLATE_NOOP("CDlgProjProp", "www:"), 1057},
    {QT_TRANSLATE_NOOP("CDlgProjProp", "Plik z logiem firmy:"), 1058},
    {QT_TRANSLATE_NOOP("CDlgProjProp", "Autor:"), 1059}};

}  // namespace

CDlgProjProp::CDlgProjProp(const CGraphicPlane& doc, AppSettings& settings, QWidget* parent)
    : QDialog(parent), s_(settings) {
  setWindowTitle(tr("Właściwości projektu"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  // Pointers in kPropertyFields order, so that field i shows document text i.
  const std::string* values[kFields] = {&doc.investor,       &doc.objectName,   &doc.projectNo,    &doc.projectDate,
                                        &doc.companyName,    &doc.companyAddress, &doc.companyPhone, &doc.companyEmail,
                                        &doc.companyWww,     &doc.companyLogo,  &doc.author};
  for (int i = 0; i < kFields; ++i) {
    fields_[i] = new QLineEdit(toQString(*values[i]), this);
    fields_[i]->setObjectName(QString("edit%1").arg(kPropertyFields[i].id));
    // The accessible name is the translated label without its colon.
    fields_[i]->setAccessibleName(platform::qtr("CDlgProjProp", kPropertyFields[i].label).remove(':'));
    // The logo path, index 9, is limited to 259 characters and every other field to 509.
    fields_[i]->setMaxLength(i == 9 ? 259 : 509);
    fields_[i]->setMinimumWidth(360);
  }
  // The logo path is set only through chooseLogo.
  fields_[9]->setReadOnly(true);
  auto* project = new QGridLayout;
  // The project fields and the author, index 10, go in the upper grid; the company fields 4 to 9
  // go in the group below.
  for (int i : {0, 1, 2, 3, 10}) {
    const int row = project->rowCount();
    project->addWidget(new QLabel(platform::qtr("CDlgProjProp", kPropertyFields[i].label), this), row, 0);
    project->addWidget(fields_[i], row, 1);
  }
  layout->addLayout(project);
  auto* company = new QGroupBox(tr("Dane adresowe firmy"), this);
  auto* grid = new QGridLayout(company);
  // The rows are numbered by the field index, so the browse button's row 9 lines up with the logo
  // field.
  for (int i = 4; i <= 9; ++i) {
    grid->addWidget(new QLabel(platform::qtr("CDlgProjProp", kPropertyFields[i].label), company), i, 0);
    grid->addWidget(fields_[i], i, 1);
  }
  QPushButton* browse = namedButton(tr("Przeglądaj"), company);
  browse->setAutoDefault(false);
  grid->addWidget(browse, 9, 2);
  layout->addWidget(company);
  auto* buttons = new QHBoxLayout;
  QPushButton* keepDefault = namedButton(tr("Zapisz jako domyślne"), this);
  keepDefault->setAutoDefault(false);
  QPushButton* ok = namedButton(tr("Ok"), this);
  ok->setDefault(true);
  buttons->addWidget(keepDefault);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  connect(browse, &QPushButton::clicked, this, &CDlgProjProp::chooseLogo);
  connect(keepDefault, &QPushButton::clicked, this, &CDlgProjProp::keepAsDefault);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Overwrites all eleven document texts, edited or not; projectProperties compares the texts before
// and after to decide whether the plan changed.
void CDlgProjProp::copyInto(CGraphicPlane& doc) const {
  std::string* targets[kFields] = {&doc.investor,       &doc.objectName,     &doc.projectNo,    &doc.projectDate,
                                   &doc.companyName,    &doc.companyAddress, &doc.companyPhone, &doc.companyEmail,
                                   &doc.companyWww,     &doc.companyLogo,    &doc.author};
  for (int i = 0; i < kFields; ++i) *targets[i] = fromQString(fields_[i]->text());
}

// Only fields 4 to 10 become defaults, while the investor, object, number and date stay with the
// project. The logo path is stored in companyLogoFile.
void CDlgProjProp::keepAsDefault() {
  s_.companyName = fromQString(fields_[4]->text());
  s_.companyAddress = fromQString(fields_[5]->text());
  s_.companyPhone = fromQString(fields_[6]->text());
  s_.companyEmail = fromQString(fields_[7]->text());
  s_.companyWww = fromQString(fields_[8]->text());
  s_.companyLogoFile = fromQString(fields_[9]->text());
  s_.authorName = fromQString(fields_[10]->text());
  if (!saveSettings(s_, platform::fileSys().dirPath(platform::UserDataDir)))
    platform::tell(cp(tr("Nie można zapisać ustawień (wnd.ini).")), cp(tr("Info!!")), platform::MessageIcon::Error);
}

void CDlgProjProp::chooseLogo() {
  const QString current = fields_[9]->text();
  // Starts in the folder of the current logo, or in the file dialog's own default folder when the
  // field is empty.
  QFileDialog dlg(this, tr("Plik z logiem firmy"),
                  current.isEmpty() ? QString() : QFileInfo(current).absolutePath(), tr("Bitmapa (*.bmp)"));
  dlg.setObjectName("logoDialog");
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setOption(QFileDialog::ReadOnly);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  // Only an existing file can be chosen, and "logo" is preselected as its name.
  dlg.setFileMode(QFileDialog::ExistingFile);
  dlg.setDefaultSuffix("bmp");
  dlg.selectFile("logo");
  // Cancelling, or returning no selection, leaves the field as it was.
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
  // The field always receives an absolute path.
  fields_[9]->setText(QFileInfo(dlg.selectedFiles().front()).absoluteFilePath());
}

// --- multiplier and VAT ---------------------------------------------------------------------

CDlgPriceValue::CDlgPriceValue(Kind kind, float v, QWidget* parent) : QDialog(parent), value(v), kind_(kind) {
  const bool vat = kind == Kind::Vat;
  setWindowTitle(vat ? tr("Ustawienia podatku VAT") : tr("Ustawienia mnożnika"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(vat ? tr("Wartość podatku VAT[%]:") : tr("Mnożnik:"), this);
  edit_ = new QLineEdit(toQString(platform::formatG6(v)), this);
  edit_->setObjectName("edit1013");
  edit_->setAccessibleName(label->text());
  label->setBuddy(edit_);
  row->addWidget(label);
  row->addWidget(edit_);
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* keepButton = namedButton(tr("Zachowaj"), this);
  // Enter triggers "Zachowaj", which takes the value and also marks it to be kept; OK is not
  // auto-default.
  keepButton->setDefault(true);
  QPushButton* ok = namedButton(tr("OK"), this);
  ok->setAutoDefault(false);
  buttons->addWidget(keepButton);
  buttons->addWidget(ok);
  layout->addLayout(buttons);
  connect(keepButton, &QPushButton::clicked, this, [this] {
    // An invalid number keeps the dialog open, with keep still false.
    if (!take()) return;
    keep = true;
    QDialog::accept();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    if (take()) QDialog::accept();
  });
}

// Text that does not parse as a strict decimal gives no number and is refused. Example: a VAT rate
// of 23 passes, while 120 is refused; a multiplier of 1.15 passes, while 0 is refused. value is
// written only on success, so a refused entry leaves the caller's value unchanged.
bool CDlgPriceValue::take() {
  const std::optional<double> number = strictDecimalText(edit_->text());
  const double v = number.value_or(0);
  const bool vat = kind_ == Kind::Vat;
  // A multiplier of 0 would price everything at nothing; a rate outside 0 to
  // 100 % is no VAT rate.
  const bool valid = number && (vat ? v >= 0 && v <= 100 : v > 0 && v <= 1000);
  if (!valid) {
    platform::tell(cp(vat ? tr("Podaj stawkę VAT od 0 do 100 %.") : tr("Podaj mnożnik większy od zera.")),
                   fromQString(windowTitle()), platform::MessageIcon::Warning);
    // Focus returns to the field with its text selected, ready to be retyped.
    edit_->setFocus();
    edit_->selectAll();
    return false;
  }
  value = static_cast<float>(v);
  return true;
}
