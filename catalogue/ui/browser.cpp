/*
 * Implements the catalogue browser dialog: a filterable, searchable list of the catalogue's live
 * elements on the left and, on the right, a tab bar naming the selected element's kind above an
 * editing page built for that kind. The list walks the CPartix linked list, and each item stores a
 * pointer to its CElem. Choosing an item destroys the current ElementPage and builds a new one
 * around a private copy of that element's record, so field edits touch only the copy and vanish
 * with the page. Price edits are the exception: they go through CDlgPrice into the element's own
 * record, and component prices are mirrored into the copy. Text moves between the catalogue's
 * CP1250 byte buffers and Qt strings through qs and cp, and DataBaseViewWindow runs the dialog
 * with the image folder as working directory.
 */
#include "catalogue/ui/browser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>

#include "catalogue/jpegbitmap.h"
#include "catalogue/partix_internal.h"
#include "catalogue/prices.h"
#include "partix.h"
#include "platform/numtext.h"
#include "platform/qt_text.h"
#include "platform/textcodec.h"

namespace partix {

using platform::qtr;

namespace {

// Catalogue text is stored as CP1250 bytes, and converting through UTF-8 gives the QString; cp
// below does the reverse, so every value shown or written on these pages passes through this pair.
QString qs(const std::string& cp1250) { return QString::fromStdString(platform::cp1250ToUtf8(cp1250)); }
std::string cp(const QString& s) { return platform::utf8ToCp1250(s.toStdString()); }
// Reads a fixed char array that may lack a terminating NUL: strnlen stops at N, so a full 8-byte
// array yields all 8 bytes instead of reading past its end.
template <size_t N>
std::string field(const char (&f)[N]) {
  return std::string(f, strnlen(f, N));
}
// Writes text into a fixed array: it zero-fills first and copies at most N - 1 bytes, so the last
// byte stays NUL. With N = 8 and a 10-byte text, the first 7 bytes are kept.
template <size_t N>
void setField(char (&f)[N], const std::string& text) {
  std::memset(f, 0, N);
  std::memcpy(f, text.data(), std::min(text.size(), N - 1));
}
// Formats with %g at the given significant digits and drops trailing zeros. With the default 6,
// 0.1234567 becomes "0.123457" and 2.5 stays "2.5"; with 5, 1.234567 becomes "1.2346".
QString number(double v, int digits = 6) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  return buf;
}
// Parses typed text with the platform's user-decimal parser and narrows the result to float, which
// is the type of every numeric record field edited here.
float readNumber(const QString& t) { return static_cast<float>(platform::parseUserDecimal(t.toStdString())); }

// The record of `e` copied into a page's own record of the same class.
std::unique_ptr<CData> copyRecord(const CElem& e) {
  // Elements without a record give no copy, and so do kind numbers outside 0..24.
  if (!e.data) return nullptr;
  switch (e.kind) {
// Each case copy-constructs the concrete class that the kind number selects, so the page owns a
// separate record with all of that class's fields, not only the CData base.
#define COPY(k, Class) \
  case k: return std::make_unique<Class>(*static_cast<const Class*>(e.data));
    COPY(0, CDBSprinkler) COPY(1, CKontr) COPY(2, CZawor) COPY(3, CRura) COPY(4, CZlacz) COPY(5, CAkces)
    COPY(6, CZrStat) COPY(7, CDyszaVan) COPY(8, CDyszaPr) COPY(9, CLinKrop) COPY(10, CReg) COPY(11, CFiltr)
    COPY(12, CStud) COPY(13, CWkladka) COPY(14, CRainSensor) COPY(15, CMkDysza) COPY(16, CMicroSprinklerHADAR)
    COPY(17, CDyszaMP) COPY(18, CKabel) COPY(19, CNozzleVanNonReg) COPY(20, CNozzleMPNonReg)
    COPY(21, CNozzleRectNonReg) COPY(22, CRWSSprinkler) COPY(23, CSoilSensor) COPY(24, CMicroSprinkler)
#undef COPY
    default: return nullptr;
  }
}

// "Wpisz nazwę": one line of text.
std::optional<QString> askText(QWidget* parent) {
  // Modal one-line prompt. Only the OK button accepts, so closing the window or pressing Escape
  // returns nullopt, while OK on an empty field returns an empty string.
  QDialog dlg(parent);
  dlg.setWindowTitle(qtr("DataBaseViewWindow", "Wpisz nazwę"));
  dlg.setAccessibleName(dlg.windowTitle());
  auto* l = new QVBoxLayout(&dlg);
  auto* edit = new QLineEdit(&dlg);
  edit->setObjectName("edit1013");
  edit->setAccessibleName(dlg.windowTitle());
  l->addWidget(edit);
  auto* ok = new QPushButton(qtr("DataBaseViewWindow", "OK"), &dlg);
  // OK is the default button, so Enter in the edit field also accepts.
  ok->setDefault(true);
  l->addWidget(ok);
  QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  return edit->text();
}

// The kind names of the tabs as source texts of the window: the names of
// kPartixKindTable in its order, word for word (checked below).
constexpr const char* kKindTabNames[kKindCount] = {
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zraszacz obrotowy"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Sterownik"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Rura"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Złączka"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zawór elektromagnetyczny"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zraszacz statyczny - obudowa"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zraszacz statyczny - Dysza statyczna „okrąg” nieregulowana"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zraszacz statyczny - Dysza statyczna „okrąg” regulowana"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zraszacz statyczny - Dysza statyczna „prostokąt” nieregulowana"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zraszacz statyczny - Dysza rotacyjna „okrąg” nieregulowana "),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zraszacz statyczny - Dysza rotacyjna „okrąg” regulowana"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zraszacz statyczny - Dysza rotacyjna „prostokąt” nieregulowana"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Seria RWS"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Mikrozraszacz"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Mikrozraszacz HADAR - podstawa"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Mikrozraszacz HADAR - wkładka zraszająca"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Mikrozraszacz HADAR - dysza"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Filtr"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Linia kroplująca"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Regulator ciśnienia"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Studzienka"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Czujnik opadu"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Czujnik wilgotności"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Przewód elektryczn"),
    QT_TRANSLATE_NOOP("DataBaseViewWindow", "Inny"),
};
// Compared at compile time. Any difference in order or wording between the two tables fails the
// static_assert below, so tab i always carries the name of kPartixKindTable[i].
constexpr bool kindTabNamesMatch() {
  for (int i = 0; i < static_cast<int>(kKindCount); ++i)
    if (std::string_view(kKindTabNames[i]) != std::string_view(kPartixKindTable[i].name)) return false;
  return true;
}
static_assert(kindTabNamesMatch(), "the tab names must be those of kPartixKindTable");

// The library shows its own message boxes: the program's message sink lives
// on the program's side of the library boundary. `question` is a source text
// of the window's context, translated here.
bool confirm(QWidget* parent, const char* question) {
  // Cancel is the default button, so pressing Enter declines; only an explicit Ok returns true.
  return QMessageBox::question(parent, qtr("DataBaseViewWindow", "Pytanie"), qtr("DataBaseViewWindow", question),
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

}  // namespace

// --- categories and filters ---------------------------------------------------------------------

const std::vector<std::pair<const char*, std::vector<const char*>>>& browserCategories() {
  // Sixteen top-level categories, in the order of the category combo box and of the codes array in
  // categoryFilterCode. A category with a non-empty list offers those entries as subcategories;
  // the others leave the subcategory box empty.
  static const std::vector<std::pair<const char*, std::vector<const char*>>> table = {
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zraszacze statyczne"),
       {QT_TRANSLATE_NOOP("DataBaseViewWindow", "obudowy"),
        QT_TRANSLATE_NOOP("DataBaseViewWindow", "dysze st.„okrąg” nieregulowane"),
        QT_TRANSLATE_NOOP("DataBaseViewWindow", "dysze st.„okrąg” regulowane"),
        QT_TRANSLATE_NOOP("DataBaseViewWindow", "dysze st.„prostokąt” nieregulowane"),
        QT_TRANSLATE_NOOP("DataBaseViewWindow", "dysze rot.„okrąg” nieregulowane"),
        QT_TRANSLATE_NOOP("DataBaseViewWindow", "dysze rot.„okrąg” regulowane"),
        QT_TRANSLATE_NOOP("DataBaseViewWindow", "dysze rot.„prostokąt” nieregulowane")}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zraszacze obrotowe"), {}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Mikrozraszacze"), {}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Mikrozraszacze HADAR"),
       {QT_TRANSLATE_NOOP("DataBaseViewWindow", "podstawa"),
        QT_TRANSLATE_NOOP("DataBaseViewWindow", "wkładki zraszające"),
        QT_TRANSLATE_NOOP("DataBaseViewWindow", "dysze")}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Seria RWS"), {}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Linie kroplujące"), {}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Sterowniki"), {}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zawory elektromagnetyczne"), {}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Czujniki"),
       {QT_TRANSLATE_NOOP("DataBaseViewWindow", "opadu deszczu"),
        QT_TRANSLATE_NOOP("DataBaseViewWindow", "wilgotności gleby")}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Filtry"), {}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Regulatory ciśnienia"), {}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Studzienki"),
       {QT_TRANSLATE_NOOP("DataBaseViewWindow", "prostokątne"), QT_TRANSLATE_NOOP("DataBaseViewWindow", "okrągłe")}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Złączki"), {}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Rury"), {}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Przewody elektryczne"), {}},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Inne"), {}},
  };
  return table;
}

// Maps the two combo positions to a code for passesFilter. Plain categories return their code
// directly, while 1000..1003 pick a subcategory list instead. Example: category 0 with subcategory
// 2 gives statics[2] = 7, and category 3 (code 1001) with subcategory 1 gives hadar[1] = 15.
int categoryFilterCode(int category, int subcategory) {
  static const int codes[16] = {1000, 0, 26, 1001, 24, 9, 1, 2, 1003, 11, 10, 1002, 4, 3, 18, 5};
  static const std::vector<int> statics = {6, 21, 7, 8, 22, 17, 23}, hadar = {14, 15, 16}, boxes = {19, 20},
                                sensors = {13, 25};
  // An out-of-range category, such as -1 from an empty combo, yields 1000, which passesFilter
  // treats as no filter at all.
  if (category < 0 || category >= 16) return 1000;
  const int code = codes[category];
  const std::vector<int>* subs = code == 1000 ? &statics : code == 1001 ? &hadar : code == 1002 ? &boxes
                                 : code == 1003 ? &sensors : nullptr;
  if (!subs) return code;
  // The subcategory is clamped into the list: -1 from an empty subcategory box picks the first
  // entry, and an index past the end picks the last.
  return (*subs)[static_cast<size_t>(std::clamp(subcategory, 0, static_cast<int>(subs->size()) - 1))];
}

// Most codes admit the kind with the same number; the cases below remap the others. For example,
// code 15 admits kind 13, 21 admits kind 19 and 26 admits kind 24.
bool passesFilter(const CElem& e, int code) {
  const int k = static_cast<int>(e.kind);
  switch (code) {
    case 1000: return true;
    case 13: return k == 14;
    case 14: return k == 16;
    case 15: return k == 13;
    case 16: return k == 15;
    case 19: case 20:
      // Codes 19 and 20 both select kind 12 and split it on isRound: 19 keeps elements with
      // isRound 0 and 20 keeps those with a non-zero flag. An element without a record is excluded
      // by both.
      return k == 12 && e.data && (static_cast<const CStud*>(e.data)->isRound != 0) == (code == 20);
    // Example: code 22 admits kind 20, and 24 admits kind 22.
    case 21: case 22: case 23: case 24: return k == code - 2;
    case 25: return k == 23;
    case 26: return k == 24;
    default: return k == code;
  }
}

// --- the price dialog ---------------------------------------------------------------------------

CDlgPrice::CDlgPrice(float price, float priceMul, float finalPrice, QWidget* parent) : QDialog(parent) {
  // Shows the list price and the multiplied price read-only at two decimals, plus an editable
  // final price pre-filled by finalPriceFieldText. The caller reads result and enteredText after
  // exec returns.
  setWindowTitle(qtr("DataBaseViewWindow", "Edycja ceny końcowej"));
  setAccessibleName(windowTitle());
  auto* l = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  // Each read-only field also gets its label as accessible name, since the form label is not tied
  // to it.
  auto readOnly = [this](float v, const QString& name) {
    auto* e = new QLineEdit(QString::fromStdString(platform::formatFixed(v, 2)), this);
    e->setReadOnly(true);
    e->setAccessibleName(name);
    return e;
  };
  form->addRow(qtr("DataBaseViewWindow", "Cena KORVEX"), readOnly(price, qtr("DataBaseViewWindow", "Cena KORVEX")));
  const QString priceMulText = qtr("DataBaseViewWindow", "Cena KORVEX x mnożnik");
  form->addRow(priceMulText, readOnly(priceMul, priceMulText));
  final_ = new QLineEdit(QString::fromStdString(finalPriceFieldText(finalPrice)), this);
  final_->setObjectName("editFinal");
  final_->setAccessibleName(qtr("DataBaseViewWindow", "Cena końcowa"));
  form->addRow(qtr("DataBaseViewWindow", "Cena końcowa"), final_);
  l->addLayout(form);
  auto* note = new QLabel(qtr("DataBaseViewWindow",
                              "Uwaga: jesli pole \"Cena końcowa\" jest puste, wartość z pola \"Cena KORVEX x "
                              "mnożnik\" jest ceną końcową."),
                          this);
  note->setWordWrap(true);
  l->addWidget(note);
  auto* row = new QHBoxLayout;
  ok_ = new QPushButton(qtr("DataBaseViewWindow", "OK"), this);
  keep_ = new QPushButton(qtr("DataBaseViewWindow", "Zachowaj"), this);
  ok_->setDefault(true);
  row->addStretch(1);
  row->addWidget(ok_);
  row->addWidget(keep_);
  l->addLayout(row);
  // OK and Zachowaj both close the dialog with accept, so only result tells the caller which was
  // pressed; applyPriceEdit or applyComponentPriceEdit decide what each one means.
  connect(ok_, &QPushButton::clicked, this, [this] {
    result = kPriceEditOk;
    accept();
  });
  connect(keep_, &QPushButton::clicked, this, [this] {
    result = kPriceEditKeep;
    accept();
  });
}

// The final-price field as CP1250 bytes, the form in which the callers pass it to the price-edit
// functions.
std::string CDlgPrice::enteredText() const { return cp(final_->text()); }

// --- element pages ------------------------------------------------------------------------------

// The square with the element's picture (black without one).
class PictureBox : public QWidget {
 public:
  // Fixed 150x150 square; paintEvent stretches any loaded image to fill it.
  explicit PictureBox(QWidget* parent) : QWidget(parent) {
    setFixedSize(150, 150);
    setAccessibleName(qtr("DataBaseViewWindow", "zdj./ryc."));
  }
  // Clears the previous image first, so an empty name, a failed load or an empty bitmap all leave
  // the square black.
  void load(const std::string& name) {
    image_ = QImage();
    DibBitmap bitmap;
    int w = 0, h = 0;
    if (name.empty() || !LoadJpegBitmap(name.c_str(), bitmap, w, h) || bitmap.empty()) return;
    QImage img(bitmap.width, bitmap.height, QImage::Format_RGB888);
    // Rows are read top-down via topRow. Each pixel's three bytes come in the reverse order of
    // RGB888, so the first and third bytes are swapped while copying.
    for (int y = 0; y < bitmap.height; ++y) {
      const uint8_t* src = bitmap.topRow(y);
      uchar* dst = img.scanLine(y);
      for (int x = 0; x < bitmap.width; ++x) {
        dst[3 * x] = src[3 * x + 2];
        dst[3 * x + 1] = src[3 * x + 1];
        dst[3 * x + 2] = src[3 * x];
      }
    }
    image_ = img;
    update();
  }
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (image_.isNull())
      p.fillRect(rect(), Qt::black);
    else
      p.drawImage(rect(), image_);  // stretched, as the catalogue pictures always were
  }

 private:
  QImage image_;
};

// One editing page for a single catalogue element. It owns a copy of the element's record and
// builds a form whose controls write into that copy as the user types. Nothing goes back to elem_
// except price edits. The browser creates a fresh page for each selection and destroys it when
// another element is chosen.
class ElementPage : public QWidget {
 public:
  ElementPage(CElem& elem, QWidget* parent);
  // The private record that all field controls edit.
  CData* copy() const { return copy_.get(); }
  CElem& element() const { return elem_; }
  QPushButton* priceButton() const { return price_; }
  PictureBox* picture() const { return picture_; }
  QListWidget* rows() const { return rowList_; }
  // Grid cells in the order rowTable stored them, point by point with the columns of each point;
  // an index past the end gives null.
  QLineEdit* gridCell(int i) const { return i < static_cast<int>(grid_.size()) ? grid_[static_cast<size_t>(i)] : nullptr; }
  QTreeWidget* components() const { return components_; }

 private:
  // Field builders: the control shows the page copy's value and edits go to it.
  QLineEdit* text(const QString& label, char* buf, size_t cap, int id = 0);
  // Takes the capacity from the array type, so the write limit always matches the field's declared
  // size.
  template <size_t N>
  QLineEdit* text(const QString& label, char (&f)[N], int id = 0) {
    return text(label, f, N, id);
  }
  // Like text, but for std::string members, so edits are stored without a length limit.
  QLineEdit* stdText(const QString& label, std::string& s);
  QLineEdit* real(const QString& label, float& v, int id = 0);
  QCheckBox* check(const QString& label, int32_t& v);
  void common();
  void priceButton();
  void refreshPrice();
  // A list of rows (nozzles, arcs, named rows) with the working points of
  // the selected one in a grid.
  struct RowModel {
    // Current number of rows. It is called afresh each time because add and removeLast change it.
    std::function<int()> count;
    std::function<QString(int)> label;
    // Working points per row, which is the number of grid rows: 4 unless the kind sets 5 or 7.
    int points = 4;
    // Two columns (P and Q) instead of three (P, Q and R); it also switches the Q heading to l/h.
    bool flowAndPressureOnly = false;
    // The working point that grid cell (row, point) reads and writes; it must be valid for 0 <=
    // row < count() and 0 <= point < points.
    std::function<WorkPoint&(int row, int point)> point;
    std::function<bool(const QString&)> add;  // empty: no "+"/"-"
    // Drops the last row. It is called only after the user confirms removeQuestion.
    std::function<void()> removeLast;
    // Source text of the confirmation shown by "-"; confirm translates it.
    const char* removeQuestion = nullptr;
  };
  void rowTable(RowModel model);
  void fillRows(int select);
  void showRow(int row);
  void strips(CPrDane* strip, int32_t& position);
  void hadarPage(CMicroSprinklerHADAR& base);
  void fillComponents();
  void controllerDetails(CKontr& k);

  // The catalogue element. Only the final-price edits and component price edits are applied to its
  // record directly.
  CElem& elem_;
  // Every control lambda captures references into this copy, so the copy must live as long as the
  // page.
  std::unique_ptr<CData> copy_;
  // Copy of elem.archived that the Archiwum boxes edit; it is never written back to the element
  // here.
  int32_t archived_ = 0;
  QFormLayout* form_;
  QVBoxLayout* side_;
  QPushButton* price_ = nullptr;
  PictureBox* picture_;
  QListWidget* rowList_ = nullptr;
  // Filled by rowTable point by point; showRow addresses cell (p, c) as p * columns + c.
  std::vector<QLineEdit*> grid_;
  RowModel rowModel_;
  // Row whose points the grid shows, or -1 when the list is empty. Cell edits are dropped while it
  // is out of range.
  int row_ = -1;
  // Created only on kKindHadarBase pages.
  QTreeWidget* components_ = nullptr;
};

// Lays out the form on the left and the picture on the right, loads the picture named in the copy,
// then adds the fields of the element's kind. Every kind except kKindHadarBase starts with the
// common fields; that kind builds its own header in hadarPage.
ElementPage::ElementPage(CElem& elem, QWidget* parent) : QWidget(parent), elem_(elem), copy_(copyRecord(elem)) {
  setObjectName(QString("page%1").arg(elem.kind));
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(8, 8, 8, 8);
  auto* left = new QVBoxLayout;
  form_ = new QFormLayout;
  left->addLayout(form_);
  left->addStretch(1);
  columns->addLayout(left, 1);
  side_ = new QVBoxLayout;
  picture_ = new PictureBox(this);
  side_->addWidget(picture_);
  side_->addStretch(1);
  columns->addLayout(side_);
  archived_ = elem.archived;
  CData& d = *copy_;
  // The picture is loaded once, from the name held in the copy; editing the picture field later
  // does not reload it.
  picture_->load(field(d.picture));
  const int kind = static_cast<int>(elem.kind);
  if (kind != kKindHadarBase) common();
  switch (kind) {
    case kKindSprinkler: {
      auto& s = static_cast<CDBSprinkler&>(d);
      text(qtr("DataBaseViewWindow", "Przyłącze"), s.connection);
      auto* circle = new QGroupBox(this);
      auto* cl = new QHBoxLayout(circle);
      auto* sector = new QRadioButton(qtr("DataBaseViewWindow", "sektorowy"), circle);
      auto* full = new QRadioButton(qtr("DataBaseViewWindow", "pełnoobrotowy"), circle);
      (s.fullCircle ? full : sector)->setChecked(true);
      cl->addWidget(sector);
      cl->addWidget(full);
      form_->addRow(circle);
      // Only full is connected. The two radio buttons are mutually exclusive inside the group box,
      // so choosing sektorowy unchecks full, and its toggled(false) stores 0.
      connect(full, &QRadioButton::toggled, this, [&s](bool on) { s.fullCircle = on ? 1 : 0; });
      RowModel m;
      m.count = [&s] { return static_cast<int>(s.nozzleCount); };
      m.label = [&s](int i) { return qs(field(s.nozzles[i].nozzleName)); };
      m.point = [&s](int r, int p) -> WorkPoint& { return s.nozzles[r].work[p]; };
      // Refuses past 100 nozzles with a message. Otherwise the next slot is reset to a default
      // SprinklerNozzle and named. Example: with 3 nozzles, the new one goes to nozzles[3] and
      // nozzleCount becomes 4.
      m.add = [&s, this](const QString& name) {
        if (s.nozzleCount >= 100) {
          QMessageBox::information(this, qtr("DataBaseViewWindow", "Info."),
                                   qtr("DataBaseViewWindow", "Ilość dysz nie może przekraczać 100."));
          return false;
        }
        SprinklerNozzle& n = s.nozzles[s.nozzleCount];
        n = SprinklerNozzle{};
        setField(n.nozzleName, cp(name));
        ++s.nozzleCount;
        return true;
      };
      m.removeLast = [&s] {
        if (s.nozzleCount > 0) --s.nozzleCount;
      };
      m.removeQuestion =
          QT_TRANSLATE_NOOP("DataBaseViewWindow", "Czy napewno chcesz skasować dane ostatniej dyszy ???");
      rowTable(m);
      break;
    }
    case kKindController: {
      auto& k = static_cast<CKontr&>(d);
      auto* details = new QPushButton(qtr("DataBaseViewWindow", "Szczegóły...."), this);
      form_->addRow(details);
      // The details dialog writes the copy's controller fields directly, so its edits are
      // discarded with the page like all the others.
      connect(details, &QPushButton::clicked, this, [this, &k] { controllerDetails(k); });
      break;
    }
    case kKindValve: {
      auto& v = static_cast<CZawor&>(d);
      real(qtr("DataBaseViewWindow", "Ciśnienie min [atm]"), v.pressureMin);
      real(qtr("DataBaseViewWindow", "Ciśnienie max [atm]"), v.pressureMax);
      real(qtr("DataBaseViewWindow", "Przepływ max [m3/h]"), v.flowMax);
      real(qtr("DataBaseViewWindow", "Prąd rozruchowy [A]"), v.inrushCurrent);
      real(qtr("DataBaseViewWindow", "Prąd podtrzymania [A]"), v.holdingCurrent);
      text(qtr("DataBaseViewWindow", "Napięcie"), v.voltage);
      break;
    }
    case kKindPipe:
      real(qtr("DataBaseViewWindow", "Średnica wewnętrzna [mm]"), static_cast<CRura&>(d).innerDiameter);
      break;
    case kKindStaticBody: {
      auto& b = static_cast<CZrStat&>(d);
      text(qtr("DataBaseViewWindow", "Przyłącze"), b.connection);
      real(qtr("DataBaseViewWindow", "Wysokość wynurzenia [cm]"), b.popUpHeight);
      break;
    }
    case kKindVanNozzle: case kKindMpNozzle: {
      RowModel m;
      // kKindVanNozzle rows are labelled by an arc angle typed when the row is added; each row has
      // 4 working points, with at most 20 rows.
      if (kind == kKindVanNozzle) {
        auto& n = static_cast<CDyszaVan&>(d);
        m.count = [&n] { return static_cast<int>(n.rowCount); };
        m.label = [&n](int i) { return number(n.rows[i].angle); };
        m.point = [&n](int r, int p) -> WorkPoint& { return n.rows[r].work[p]; };
        // Example: with 2 rows, typing "180" fills rows[2] with angle 180 and sets rowCount to 3.
        m.add = [&n](const QString& angle) {
          if (n.rowCount >= 20) return false;
          n.rows[n.rowCount] = ArcRow4{};
          n.rows[n.rowCount++].angle = readNumber(angle);
          return true;
        };
        m.removeLast = [&n] {
          if (n.rowCount > 0) --n.rowCount;
        };
      } else {
        auto& n = static_cast<CDyszaMP&>(d);
        // kKindMpNozzle rows have 7 working points, with at most 10 rows. The count is clamped, so
        // a stored rowCount outside 0..10 never indexes past the array.
        m.points = 7;
        m.count = [&n] { return std::clamp(n.rowCount, 0, 10); };
        m.label = [&n](int i) { return number(n.rows[i].angle); };
        m.point = [&n](int r, int p) -> WorkPoint& { return n.rows[r].work[p]; };
        m.add = [&n](const QString& angle) {
          if (n.rowCount >= 10) return false;
          n.rows[n.rowCount] = ArcRow7{};
          n.rows[n.rowCount++].angle = readNumber(angle);
          return true;
        };
        m.removeLast = [&n] {
          if (n.rowCount > 0) --n.rowCount;
        };
      }
      m.removeQuestion =
          QT_TRANSLATE_NOOP("DataBaseViewWindow", "Czy napewno chcesz skasować dane ostatniej dyszy ???");
      rowTable(m);
      break;
    }
    // Strip nozzles are edited as four fixed strips plus a position choice, not as a list of rows.
    case kKindStripNozzle: {
      auto& n = static_cast<CDyszaPr&>(d);
      strips(n.strips, n.position);
      break;
    }
    case kKindRectRotaryNozzle: {
      auto& n = static_cast<CNozzleRectNonReg&>(d);
      strips(n.strips, n.position);
      break;
    }
    case kKindDripLine: {
      auto& l = static_cast<CLinKrop&>(d);
      real(qtr("DataBaseViewWindow", "Średnica zewnętrzna [mm]"), l.outerDiameter);
      real(qtr("DataBaseViewWindow", "Grubość ścianki [mm]"), l.wallThickness);
      real(qtr("DataBaseViewWindow", "Długość zwoju [m]"), l.rollLength);
      real(qtr("DataBaseViewWindow", "Wydatek emitera [l/h]"), l.dripperFlow);
      real(qtr("DataBaseViewWindow", "Rozstaw emiterów [cm]"), l.dripperSpacing);
      real(qtr("DataBaseViewWindow", "Maks. długość odcinka [m]"), l.maxRunLength);
      text(qtr("DataBaseViewWindow", "Kolor"), l.colour);
      text(qtr("DataBaseViewWindow", "Typ emitera"), l.dripperType);
      text(qtr("DataBaseViewWindow", "Zalecane ciśnienie"), l.recommendedPressure);
      break;
    }
    case kKindRegulator: {
      auto& r = static_cast<CReg&>(d);
      text(qtr("DataBaseViewWindow", "Średnica przyłącza"), r.connectionDiameter);
      text(qtr("DataBaseViewWindow", "Zakres przepływu"), r.flowRange);
      text(qtr("DataBaseViewWindow", "Zakres ciśnienia wyjściowego"), r.outletPressureRange);
      break;
    }
    case kKindFilter: {
      auto& f = static_cast<CFiltr&>(d);
      text(qtr("DataBaseViewWindow", "Średnica przyłącza"), f.connectionDiameter);
      real(qtr("DataBaseViewWindow", "Przepływ max [m3/h]"), f.flowMax);
      real(qtr("DataBaseViewWindow", "Gęstość siatki [mesh]"), f.mesh);
      break;
    }
    case kKindValveBox: {
      auto& b = static_cast<CStud&>(d);
      real(qtr("DataBaseViewWindow", "Wysokość [cm]"), b.height);
      real(qtr("DataBaseViewWindow", "Szerokość u góry [cm]"), b.widthTop);
      real(qtr("DataBaseViewWindow", "Szerokość u dołu [cm]"), b.widthBottom);
      real(qtr("DataBaseViewWindow", "Długość u góry [cm]"), b.lengthTop);
      real(qtr("DataBaseViewWindow", "Długość u dołu [cm]"), b.lengthBottom);
      real(qtr("DataBaseViewWindow", "Średnica u góry [cm]"), b.diameterTop);
      real(qtr("DataBaseViewWindow", "Średnica u dołu [cm]"), b.diameterBottom);
      check(qtr("DataBaseViewWindow", "Okrągła (jeśli zaznaczone)"), b.isRound);
      break;
    }
    case kKindHadarInsert: case kKindHadarNozzle: {
      // Inserts and nozzles hold the same named rows.
      uint8_t& count = kind == kKindHadarInsert ? static_cast<CWkladka&>(d).rowCount : static_cast<CMkDysza&>(d).rowCount;
      NamedRow4* rows = kind == kKindHadarInsert ? static_cast<CWkladka&>(d).rows : static_cast<CMkDysza&>(d).rows;
      RowModel m;
      // Clamped to 20, the same capacity that add enforces.
      m.count = [&count] { return std::min<int>(count, 20); };
      m.label = [rows](int i) { return qs(field(rows[i].rowName)); };
      m.point = [rows](int r, int p) -> WorkPoint& { return rows[r].work[p]; };
      if (kind == kKindHadarInsert) {
        m.add = [&count, rows](const QString& name) {
          if (count >= 20) return false;
          rows[count] = NamedRow4{};
          setField(rows[count++].rowName, cp(name));
          return true;
        };
        m.removeLast = [&count] {
          if (count > 0) --count;
        };
        m.removeQuestion = QT_TRANSLATE_NOOP("DataBaseViewWindow", "Czy napewno chcesz skasować ostatni element ???");
      } else {
        // kKindHadarNozzle gets no add, and so no +/- buttons, and shows only P and Q.
        m.flowAndPressureOnly = true;
      }
      rowTable(m);
      break;
    }
    case kKindRainSensor: {
      auto& r = static_cast<CRainSensor&>(d);
      text(qtr("DataBaseViewWindow", "Regulacja płynna"), r.smoothSetting);
      text(qtr("DataBaseViewWindow", "Regulacja skokowa"), r.stepSetting);
      check(qtr("DataBaseViewWindow", "Zasilanie bateryjne"), r.forBattery);
      check(qtr("DataBaseViewWindow", "Zasilanie sieciowe"), r.forMains);
      break;
    }
    case kKindHadarBase: hadarPage(static_cast<CMicroSprinklerHADAR&>(d)); break;
    case kKindVanNozzleFixed: case kKindMpNozzleFixed: {
      // Fixed nozzles have exactly one row. Its angle is edited as an ordinary field above the
      // table, and the list label shows the angle as it was when the list was last filled.
      ArcRow4& row = kind == kKindVanNozzleFixed ? static_cast<CNozzleVanNonReg&>(d).row
                                                 : static_cast<CNozzleMPNonReg&>(d).row;
      RowModel m;
      m.count = [] { return 1; };
      m.label = [&row](int) { return number(row.angle); };
      m.point = [&row](int, int p) -> WorkPoint& { return row.work[p]; };
      real(qtr("DataBaseViewWindow", "Kąt [°]"), row.angle);
      rowTable(m);
      break;
    }
    case kKindRws: {
      auto& r = static_cast<CRWSSprinkler&>(d);
      // These text fields are std::string members and take any length; the single working point's
      // P and Q are plain number fields.
      stdText(qtr("DataBaseViewWindow", "Przyłącze"), r.connection);
      stdText(qtr("DataBaseViewWindow", "Wysokość [cm]"), r.heightCm);
      stdText(qtr("DataBaseViewWindow", "Średnica [cm]"), r.diameterCm);
      real("P [atm]", r.work[0].P);
      real("Q [m3/h]", r.work[0].Q);
      break;
    }
    case kKindSoilSensor: {
      auto& s = static_cast<CSoilSensor&>(d);
      check(qtr("DataBaseViewWindow", "Zasilanie bateryjne"), s.forBattery);
      check(qtr("DataBaseViewWindow", "Zasilanie sieciowe"), s.forMains);
      // Archiwum edits the page's archived_, not the element's flag, so the browser's archived
      // filter is unaffected.
      check(qtr("DataBaseViewWindow", "Archiwum"), archived_);
      break;
    }
    case kKindMicroSprinkler: {
      auto& m = static_cast<CMicroSprinkler&>(d);
      real(qtr("DataBaseViewWindow", "Kąt [°]"), m.angle);
      RowModel rows;
      rows.count = [] { return 1; };
      // One fixed row whose five points come from the record's own work array.
      rows.label = [](int) { return qtr("DataBaseViewWindow", "Punkty pracy"); };
      rows.points = 5;
      rows.point = [&m](int, int p) -> WorkPoint& { return m.work[p]; };
      rowTable(rows);
      check(qtr("DataBaseViewWindow", "Archiwum"), archived_);
      break;
    }
    default: break;  // fittings, accessories and cables: the common fields
  }
}

// Shows the buffer up to cap bytes. On every user edit it rewrites the whole buffer: zero-filled,
// then at most cap - 1 CP1250 bytes, so it stays NUL-terminated; with cap 32 and a 40-character
// name, 31 bytes are stored. textEdited fires only on typing, not on setText, so filling the field
// writes nothing back. A non-zero id names the control edit<id>.
QLineEdit* ElementPage::text(const QString& label, char* buf, size_t cap, int id) {
  auto* e = new QLineEdit(qs(std::string(buf, strnlen(buf, cap))), this);
  if (id) e->setObjectName(QString("edit%1").arg(id));
  e->setAccessibleName(label);
  form_->addRow(label, e);
  connect(e, &QLineEdit::textEdited, this, [buf, cap](const QString& t) {
    const std::string s = cp(t);
    std::memset(buf, 0, cap);
    std::memcpy(buf, s.data(), std::min(s.size(), cap - 1));
  });
  return e;
}

QLineEdit* ElementPage::stdText(const QString& label, std::string& s) {
  auto* e = new QLineEdit(qs(s), this);
  e->setAccessibleName(label);
  form_->addRow(label, e);
  connect(e, &QLineEdit::textEdited, this, [&s](const QString& t) { s = cp(t); });
  return e;
}

// Shows the value at six significant digits and stores each edit as parsed by readNumber. The
// stored float can differ slightly from what was typed; 0.1, for example, is held as the nearest
// float.
QLineEdit* ElementPage::real(const QString& label, float& v, int id) {
  auto* e = new QLineEdit(number(v), this);
  if (id) e->setObjectName(QString("edit%1").arg(id));
  e->setAccessibleName(label);
  form_->addRow(label, e);
  connect(e, &QLineEdit::textEdited, this, [&v](const QString& t) { v = readNumber(t); });
  return e;
}

// Any non-zero flag shows as checked, and toggling stores exactly 1 or 0.
QCheckBox* ElementPage::check(const QString& label, int32_t& v) {
  auto* c = new QCheckBox(label, this);
  c->setChecked(v != 0);
  form_->addRow(c);
  connect(c, &QCheckBox::toggled, this, [&v](bool on) { v = on ? 1 : 0; });
  return c;
}

// The fields shared by every kind except kKindHadarBase, named edit1011, edit1041, edit1076,
// edit1042 and edit1052 through their ids. For pipes and drip lines, the tooltip states that the
// list price is per length.
void ElementPage::common() {
  CData& d = *copy_;
  text(qtr("DataBaseViewWindow", "Nazwa"), d.name, 1011);
  text(qtr("DataBaseViewWindow", "Numer kat."), d.catalogueNo, 1041);
  text(qtr("DataBaseViewWindow", "Producent"), d.manufacturer, 1076);
  const bool perMetre = elem_.kind == kKindPipe || elem_.kind == kKindDripLine;
  QLineEdit* list = real(qtr("DataBaseViewWindow", "Cena detaliczna netto"), d.price, 1042);
  if (perMetre) list->setToolTip(elem_.kind == kKindPipe ? "PLN/m" : "PLN/mb");
  text(qtr("DataBaseViewWindow", "zdj./ryc."), d.picture, 1052);
  priceButton();
}

// The final price is edited on the element's own record, not on the page copy. After the dialog,
// applyPriceEdit interprets the pressed button and the typed text, and the caption is refreshed
// from the record. So unlike the other fields, this change survives choosing another element.
void ElementPage::priceButton() {
  price_ = new QPushButton(this);
  price_->setObjectName("button1094");
  price_->setAccessibleName(qtr("DataBaseViewWindow", "Cena końcowa"));
  price_->setToolTip(qtr("DataBaseViewWindow", "Cena końcowa: kliknij, aby ją zmienić"));
  form_->addRow(qtr("DataBaseViewWindow", "Cena końcowa [PLN]"), price_);
  refreshPrice();
  connect(price_, &QPushButton::clicked, this, [this] {
    if (!elem_.data) return;
    CDlgPrice dlg(elem_.data->price, elem_.data->priceMul, elem_.data->finalPrice, this);
    dlg.exec();
    applyPriceEdit(*elem_.data, dlg.result, dlg.enteredText());
    refreshPrice();
  });
}

void ElementPage::refreshPrice() {
  // Does nothing while the page has no price button or the element no record.
  if (price_ && elem_.data) price_->setText(qs(priceButtonText(*elem_.data)));
}

// Builds the working-point table for a RowModel. It adds the row list (with +/- only if add is
// set), a grid of points by columns of fields, and connections that write each cell into the
// selected row's point. It appends to grid_, and each page calls it at most once, which showRow's
// indexing relies on.
void ElementPage::rowTable(RowModel model) {
  rowModel_ = std::move(model);
  auto* box = new QGroupBox(qtr("DataBaseViewWindow", "Parametry pracy"), this);
  auto* l = new QHBoxLayout(box);
  auto* listSide = new QVBoxLayout;
  rowList_ = new QListWidget(box);
  rowList_->setObjectName("list1068");
  rowList_->setAccessibleName(elem_.kind == kKindSprinkler ? qtr("DataBaseViewWindow", "nr dyszy")
                                                            : qtr("DataBaseViewWindow", "Wiersze"));
  rowList_->setMaximumWidth(160);
  listSide->addWidget(rowList_);
  if (rowModel_.add) {
    auto* buttons = new QHBoxLayout;
    auto* plus = new QPushButton("+", box);
    auto* minus = new QPushButton("-", box);
    plus->setAccessibleName("+");
    minus->setAccessibleName("-");
    buttons->addWidget(plus);
    buttons->addWidget(minus);
    listSide->addLayout(buttons);
    connect(plus, &QPushButton::clicked, this, [this] {
      // At the 100-nozzle limit, add with an empty name only shows the limit message and returns
      // false, so the user is told before being asked for a name.
      if (rowModel_.add && elem_.kind == kKindSprinkler && rowModel_.count() >= 100) {
        rowModel_.add({});  // tells the limit
        return;
      }
      const std::optional<QString> text = askText(this);
      if (!text) return;
      // A successful add rebuilds the list and selects the new last row; a refused add leaves the
      // list as it was.
      if (rowModel_.add(*text)) fillRows(rowModel_.count() - 1);
    });
    connect(minus, &QPushButton::clicked, this, [this] {
      // Nothing happens when there are no rows or the user declines; after a removal the first row
      // is selected.
      if (rowModel_.count() == 0 || !confirm(this, rowModel_.removeQuestion)) return;
      rowModel_.removeLast();
      fillRows(0);
    });
  }
  l->addLayout(listSide);
  auto* grid = new QGridLayout;
  // P, Q and R columns, or only P and Q when flowAndPressureOnly. Q is in l/h for that case, for
  // kKindHadarInsert and for kKindMicroSprinkler, and in m3/h otherwise.
  const int columns = rowModel_.flowAndPressureOnly ? 2 : 3;
  const char* heads[] = {"P [atm]", rowModel_.flowAndPressureOnly || elem_.kind == kKindHadarInsert ||
                                            elem_.kind == kKindMicroSprinkler
                                        ? "Q [l/h]"
                                        : "Q [m3/h]",
                         "R [m]"};
  for (int c = 0; c < columns; ++c) grid->addWidget(new QLabel(heads[c], box), 0, c + 1);
  for (int p = 0; p < rowModel_.points; ++p) {
    grid->addWidget(new QLabel(QString::number(p + 1), box), p + 1, 0);
    for (int c = 0; c < columns; ++c) {
      auto* e = new QLineEdit(box);
      // Names keep a stride of 3 per point even with two columns, so point p, column c is always
      // edit(1056 + 3p + c); point 1, column 2 is edit1061.
      e->setObjectName(QString("edit%1").arg(1056 + 3 * p + c));
      e->setAccessibleName(qtr("DataBaseViewWindow", "%1, punkt %2").arg(heads[c]).arg(p + 1));
      e->setMaximumWidth(80);
      grid->addWidget(e, p + 1, c + 1);
      grid_.push_back(e);
      // Each cell captures its point and column. An edit goes to whichever row is selected while
      // typing, and is ignored when no valid row is selected.
      connect(e, &QLineEdit::textEdited, this, [this, p, c](const QString& t) {
        if (row_ < 0 || row_ >= rowModel_.count()) return;
        WorkPoint& w = rowModel_.point(row_, p);
        (c == 0 ? w.P : c == 1 ? w.Q : w.R) = readNumber(t);
      });
    }
  }
  l->addLayout(grid);
  form_->addRow(box);
  // Connected before the first fill; fillRows blocks the list's signals and calls showRow itself.
  connect(rowList_, &QListWidget::currentRowChanged, this, [this](int r) { showRow(r); });
  fillRows(0);
}

// Rebuilds the labels from the model and selects the clamped index, or -1 when the list is empty;
// with 3 rows, select 5 becomes 2. Signals are blocked so clear and addItem do not each trigger
// showRow, and the closing showRow call refreshes the grid once.
void ElementPage::fillRows(int select) {
  QSignalBlocker block(rowList_);
  rowList_->clear();
  for (int i = 0; i < rowModel_.count(); ++i) rowList_->addItem(rowModel_.label(i));
  const int r = rowList_->count() ? std::clamp(select, 0, rowList_->count() - 1) : -1;
  rowList_->setCurrentRow(r);
  showRow(r);
}

void ElementPage::showRow(int r) {
  row_ = r;
  const int columns = rowModel_.flowAndPressureOnly ? 2 : 3;
  // kKindMpNozzle values show five significant digits and the others six; 1.234567 appears as
  // 1.2346 or 1.23457.
  const int digits = elem_.kind == kKindMpNozzle ? 5 : 6;
  for (int p = 0; p < rowModel_.points; ++p)
    for (int c = 0; c < columns; ++c) {
      QLineEdit* e = grid_[static_cast<size_t>(p * columns + c)];
      // With no row selected, the cells are emptied; typing into them is then ignored, since row_
      // is -1.
      if (r < 0) {
        e->clear();
        continue;
      }
      const WorkPoint& w = rowModel_.point(r, p);
      e->setText(number(c == 0 ? w.P : c == 1 ? w.Q : w.R, digits));
    }
}

// Edits four strips, each with a pressure, a WxL size text and a flow, written straight into the
// copy's strip array, plus the position combo. strip must point to at least four CPrDane.
void ElementPage::strips(CPrDane* strip, int32_t& position) {
  auto* box = new QGroupBox(qtr("DataBaseViewWindow", "Pasy"), this);
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel("P [atm]", box), 0, 1);
  grid->addWidget(new QLabel("WxL [m]", box), 0, 2);
  grid->addWidget(new QLabel("Q [m3/h]", box), 0, 3);
  for (int i = 0; i < 4; ++i) {
    CPrDane& s = strip[i];
    grid->addWidget(new QLabel(QString::number(i + 1), box), i + 1, 0);
    auto* p = new QLineEdit(number(s.pressure), box);
    auto* size = new QLineEdit(qs(field(s.size)), box);
    auto* q = new QLineEdit(number(s.flow), box);
    p->setObjectName(QString("edit%1").arg(1056 + 3 * i));
    size->setObjectName(QString("edit%1").arg(1057 + 3 * i));
    q->setObjectName(QString("edit%1").arg(1058 + 3 * i));
    p->setAccessibleName(qtr("DataBaseViewWindow", "P, pas %1").arg(i + 1));
    size->setAccessibleName(qtr("DataBaseViewWindow", "WxL, pas %1").arg(i + 1));
    q->setAccessibleName(qtr("DataBaseViewWindow", "Q, pas %1").arg(i + 1));
    grid->addWidget(p, i + 1, 1);
    grid->addWidget(size, i + 1, 2);
    grid->addWidget(q, i + 1, 3);
    connect(p, &QLineEdit::textEdited, this, [&s](const QString& t) { s.pressure = readNumber(t); });
    connect(q, &QLineEdit::textEdited, this, [&s](const QString& t) { s.flow = readNumber(t); });
    // The size text is stored through setField, so it is truncated to the field's capacity minus
    // one byte.
    connect(size, &QLineEdit::textEdited, this, [&s](const QString& t) { setField(s.size, cp(t)); });
  }
  auto* where = new QComboBox(box);
  where->setObjectName("list1081");
  where->setAccessibleName(qtr("DataBaseViewWindow", "Położenie"));
  const char* places[] = {
      QT_TRANSLATE_NOOP("DataBaseViewWindow", "Dłuższy bok"), QT_TRANSLATE_NOOP("DataBaseViewWindow", "Krótszy bok"),
      QT_TRANSLATE_NOOP("DataBaseViewWindow", "Środek"), QT_TRANSLATE_NOOP("DataBaseViewWindow", "Lewy róg"),
      QT_TRANSLATE_NOOP("DataBaseViewWindow", "Prawy róg")};
  // Each item's data is its position number 0..4, the value stored in position.
  for (int i = 0; i < 5; ++i) where->addItem(qtr("DataBaseViewWindow", places[i]), i);
  where->setCurrentIndex(where->findData(position));
  grid->addWidget(where, 5, 1, 1, 3);
  // Connected after the initial selection, so opening the page writes nothing. A stored position
  // outside 0..4 leaves the box blank, and the -1 index of a blank box is never stored.
  connect(where, &QComboBox::currentIndexChanged, this, [&position, where](int i) {
    if (i >= 0) position = where->itemData(i).toInt();
  });
  form_->addRow(box);
}

// kKindHadarBase pages show name, manufacturer and connection, then the component table with its
// price button; they have no catalogue-number, list-price or picture field.
void ElementPage::hadarPage(CMicroSprinklerHADAR& base) {
  text(qtr("DataBaseViewWindow", "Nazwa"), base.name, 1011);
  text(qtr("DataBaseViewWindow", "Producent"), base.manufacturer, 1076);
  text(qtr("DataBaseViewWindow", "Przyłącze"), base.connection);
  components_ = new QTreeWidget(this);
  components_->setObjectName("list1002");
  components_->setAccessibleName(qtr("DataBaseViewWindow", "Elementy składowe"));
  components_->setRootIsDecorated(false);
  components_->setHeaderLabels(
      {qtr("DataBaseViewWindow", "Element składowy"), qtr("DataBaseViewWindow", "Nr katalogowy"),
       qtr("DataBaseViewWindow", "Cena KORVEX x mnożnik [PLN]"), qtr("DataBaseViewWindow", "Cena końcowa [PLN]")});
  components_->setMinimumHeight(140);
  form_->addRow(components_);
  auto* edit = new QPushButton(qtr("DataBaseViewWindow", "Edytuj cenę"), this);
  form_->addRow(edit);
  fillComponents();
  connect(edit, &QPushButton::clicked, this, [this] {
    // Component prices are edited on the element's record. With nothing selected in the tree,
    // indexOfTopLevelItem gives -1, which is clamped to component 0. A missing record, or an index
    // at or past the stored component count (itself capped at 10), does nothing.
    auto* real = static_cast<CMicroSprinklerHADAR*>(elem_.data);
    const int i = std::max(0, components_->indexOfTopLevelItem(components_->currentItem()));
    if (!real || i >= std::clamp(real->componentCount, 0, 10)) return;
    HadarComponent& c = real->components[i];
    CDlgPrice dlg(c.componentPrice, c.componentPriceMul, c.componentFinalPrice, this);
    dlg.exec();
    applyComponentPriceEdit(c, dlg.result, dlg.enteredText());
    // The new final price is also copied into the page copy, because fillComponents reads the
    // copy; without this the table would show the old value.
    static_cast<CMicroSprinklerHADAR&>(*copy_).components[i].componentFinalPrice = c.componentFinalPrice;
    fillComponents();
    // Rebuilding the table loses the selection, so the edited component is selected again by
    // index.
    components_->setCurrentItem(components_->topLevelItem(i));
  });
}

// Lists at most ten components from the copy. The last column shows the final price, or the
// multiplied price when the final price is within 0.00001 of zero; a final price of 0 with a
// multiplied price of 12.5 shows 12.50.
void ElementPage::fillComponents() {
  components_->clear();
  const auto& base = static_cast<const CMicroSprinklerHADAR&>(*copy_);
  for (int i = 0; i < std::clamp(base.componentCount, 0, 10); ++i) {
    const HadarComponent& c = base.components[i];
    const float final = std::fabs(c.componentFinalPrice) >= 0.00001f ? c.componentFinalPrice : c.componentPriceMul;
    components_->addTopLevelItem(new QTreeWidgetItem(
        {qs(field(c.componentName)), qs(field(c.componentCatNo)), QString::fromStdString(platform::formatFixed(c.componentPriceMul, 2)),
         QString::fromStdString(platform::formatFixed(final, 2))}));
  }
}

// A modal dialog whose checkboxes and fields write into the controller copy as they change, so it
// has no cancel. Closing it keeps what was edited until the page itself is discarded.
void ElementPage::controllerDetails(CKontr& k) {
  QDialog dlg(this);
  dlg.setWindowTitle(qtr("DataBaseViewWindow", "Cechy i funkcje"));
  dlg.setAccessibleName(dlg.windowTitle());
  auto* l = new QVBoxLayout(&dlg);
  auto* form = new QFormLayout;
  l->addLayout(form);
  const std::pair<const char*, int32_t*> flags[] = {
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zawór główny/pompa"), &k.mainValveOut},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "wg dni tygodnia"), &k.byWeekDays},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "cyklicznie"), &k.cyclic},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Możliwość podłączenia sensora"), &k.sensorInput},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Pilot"), &k.remote},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Obudowa wodoszczelna"), &k.waterproof}};
  for (auto [label, value] : flags) {
    auto* c = new QCheckBox(qtr("DataBaseViewWindow", label), &dlg);
    c->setChecked(*value != 0);
    form->addRow(c);
    connect(c, &QCheckBox::toggled, &dlg, [field = value](bool on) { *field = on ? 1 : 0; });
  }
  const std::pair<const char*, char*> texts[] = {
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Zasilanie:"), k.power},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Liczba sekcji"), k.stations},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Ilość programów"), k.programs},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Liczba startów w programie"), k.startsPerProgram},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Programowanie zaworów"), k.valveProgramming},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Przerwa cyklu"), k.cyclePause},
      {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Czas pracy zaworu"), k.valveRunTime}};
  // The text fields are read and written as 1024-byte buffers, keeping at most 1023 bytes plus a
  // NUL.
  for (auto [label, buf] : texts) {
    auto* e = new QLineEdit(qs(std::string(buf, strnlen(buf, 1024))), &dlg);
    e->setAccessibleName(qtr("DataBaseViewWindow", label));
    form->addRow(qtr("DataBaseViewWindow", label), e);
    connect(e, &QLineEdit::textEdited, &dlg, [field = buf](const QString& t) {
      const std::string s = cp(t);
      std::memset(field, 0, 1024);
      std::memcpy(field, s.data(), std::min<size_t>(s.size(), 1023));
    });
  }
  auto* ok = new QPushButton(qtr("DataBaseViewWindow", "OK"), &dlg);
  ok->setDefault(true);
  l->addWidget(ok);
  connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
  dlg.exec();
}

// --- the browser --------------------------------------------------------------------------------

CDlgBrowser::CDlgBrowser(CPartix& catalogue, QWidget* parent) : QDialog(parent), cat_(catalogue) {
  // Builds the left column (filter toggle, category and subcategory boxes, search field, element
  // list, Info and Exit) and the right column (kind tabs above the box that holds the page). It
  // then wires the controls, fills the list and selects the first item, which shows that item's
  // page.
  setWindowTitle(qtr("DataBaseViewWindow", "Przeglądanie bazy danych"));
  setAccessibleName(windowTitle());
  resize(1100, 720);
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* group = new QGroupBox(qtr("DataBaseViewWindow", "Kategorie"), this);
  auto* gl = new QGridLayout(group);
  filter_ = new QPushButton(qtr("DataBaseViewWindow", "Filtruj"), group);
  filter_->setObjectName("button1082");
  filter_->setCheckable(true);
  category_ = new QComboBox(group);
  category_->setObjectName("list1081");
  category_->setAccessibleName(qtr("DataBaseViewWindow", "Kategorie"));
  for (const auto& [name, subs] : browserCategories()) category_->addItem(qtr("DataBaseViewWindow", name));
  subcategory_ = new QComboBox(group);
  subcategory_->setObjectName("list1086");
  subcategory_->setAccessibleName(qtr("DataBaseViewWindow", "podkategoria"));
  gl->addWidget(filter_, 0, 0);
  gl->addWidget(category_, 0, 1);
  gl->addWidget(new QLabel(qtr("DataBaseViewWindow", "podkategoria:"), group), 1, 0);
  gl->addWidget(subcategory_, 1, 1);
  left->addWidget(group);
  auto* searchRow = new QHBoxLayout;
  auto* searchLabel = new QLabel(qtr("DataBaseViewWindow", "Szukaj:"), this);
  search_ = new QLineEdit(this);
  search_->setObjectName("search");
  search_->setAccessibleName(qtr("DataBaseViewWindow", "Szukaj"));
  search_->setPlaceholderText(qtr("DataBaseViewWindow", "nazwa lub numer katalogowy"));
  search_->setClearButtonEnabled(true);
  searchLabel->setBuddy(search_);
  searchRow->addWidget(searchLabel);
  searchRow->addWidget(search_);
  left->addLayout(searchRow);
  left->addWidget(new QLabel(qtr("DataBaseViewWindow", "Nazwy elementów"), this));
  list_ = new QListWidget(this);
  list_->setObjectName("list1002");
  list_->setAccessibleName(qtr("DataBaseViewWindow", "Nazwy elementów"));
  // Sorted by name, so list order does not follow catalogue order; each item reaches its element
  // through the stored pointer, not through its row.
  list_->setSortingEnabled(true);
  list_->setMinimumWidth(300);
  left->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  auto* info = new QPushButton(qtr("DataBaseViewWindow", "Info Bazy"), this);
  auto* exit = new QPushButton(qtr("DataBaseViewWindow", "Wyjście"), this);
  buttons->addWidget(info);
  buttons->addStretch(1);
  buttons->addWidget(exit);
  left->addLayout(buttons);
  columns->addLayout(left);

  auto* right = new QVBoxLayout;
  // The tabs only indicate the shown element's kind: none of their signals are connected, so
  // clicking a tab changes nothing else.
  tabs_ = new QTabBar(this);
  tabs_->setObjectName("tabs1013");
  tabs_->setAccessibleName(qtr("DataBaseViewWindow", "Rodzaje"));
  tabs_->setExpanding(false);
  tabs_->setUsesScrollButtons(true);
  for (const char* name : kKindTabNames) tabs_->addTab(qtr("DataBaseViewWindow", name));
  right->addWidget(tabs_);
  pageBox_ = new QVBoxLayout;
  right->addLayout(pageBox_, 1);
  columns->addLayout(right, 1);

  connect(category_, &QComboBox::currentIndexChanged, this, [this](int c) {
    {
      // The subcategory box is refilled with its signals blocked, so the filter runs once for the
      // new category instead of once for each intermediate state.
      QSignalBlocker block(subcategory_);
      subcategory_->clear();
      if (c >= 0)
        for (const char* s : browserCategories()[static_cast<size_t>(c)].second)
          subcategory_->addItem(qtr("DataBaseViewWindow", s));
      subcategory_->setCurrentIndex(subcategory_->count() ? 0 : -1);
    }
    if (filter_->isChecked()) applyFilter();
  });
  connect(subcategory_, &QComboBox::currentIndexChanged, this, [this] {
    if (filter_->isChecked()) applyFilter();
  });
  // Turning the filter off restores code 1000, which admits every element; turning it on computes
  // the code from the current boxes.
  connect(filter_, &QPushButton::toggled, this, [this](bool on) {
    if (on) {
      applyFilter();
    } else {
      filterCode_ = 1000;
      fillList();
    }
  });
  // Every change of the search text, including the clear button, rebuilds the list.
  connect(search_, &QLineEdit::textChanged, this, [this] { fillList(); });
  connect(list_, &QListWidget::currentItemChanged, this, [this] { showSelected(); });
  connect(info, &QPushButton::clicked, this, &CDlgBrowser::showInfo);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);

  // The combo already sits at index 0 since the first addItem, which happened before the handler
  // was connected, so this call emits nothing. The subcategories of category 0 are therefore
  // filled by hand on the next line.
  category_->setCurrentIndex(0);
  for (const char* s : browserCategories()[0].second) subcategory_->addItem(qtr("DataBaseViewWindow", s));
  fillList();
  // Selecting row 0 emits currentItemChanged, which shows that element's page.
  if (list_->count()) list_->setCurrentRow(0);
}

CDlgBrowser::~CDlgBrowser() = default;

// Rebuilds the list from the catalogue's linked list. It skips elements without a record, archived
// or deleted ones, and those the filter code rejects; with a non-empty trimmed search text, it
// also skips those whose name and catalogue number both fail to match. Signals are blocked so
// clearing does not call showSelected. The element last shown is selected again if it is still
// listed; otherwise the list has no selection.
void CDlgBrowser::fillList() {
  QSignalBlocker block(list_);
  CElem* keep = current_;
  list_->clear();
  const QString wanted = search_->text().trimmed();
  QListWidgetItem* again = nullptr;
  for (CElem* e = cat_.head; e; e = e->next) {
    if (!e->data || e->archived || e->deleted || !passesFilter(*e, filterCode_)) continue;
    const QString name = qs(field(e->data->name));
    if (!wanted.isEmpty() && !platform::searchMatches(name, wanted) &&
        !platform::searchMatches(qs(field(e->data->catalogueNo)), wanted))
      continue;
    auto* item = new QListWidgetItem(name);
    // showSelected reads this pointer back to find the element.
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(e)));
    list_->addItem(item);
    if (e == keep) again = item;
  }
  // The page shown stays until another element is chosen.
  if (again) list_->setCurrentItem(again);
}

void CDlgBrowser::applyFilter() {
  // Example: category 8 with subcategory 1 gives code 25, which admits kind 23.
  filterCode_ = categoryFilterCode(category_->currentIndex(), subcategory_->currentIndex());
  fillList();
}

void CDlgBrowser::showSelected() {
  QListWidgetItem* item = list_->currentItem();
  // With no current item, such as after a fillList that dropped the shown element, the page and
  // current_ stay as they were.
  if (!item || !cat_.head) return;
  CElem* e = static_cast<CElem*>(item->data(Qt::UserRole).value<void*>());
  if (!e) return;
  current_ = e;
  // Tab order follows kPartixKindTable, not the kind numbers, so the tab is found by matching the
  // element's kind against each entry's code.
  for (int i = 0; i < static_cast<int>(kKindCount); ++i)
    if (kPartixKindTable[i].code == static_cast<int>(e->kind)) tabs_->setCurrentIndex(i);
  // Each element gets a fresh page: what was typed into the last is gone.
  page_.reset();
  // The reset above destroys the old page, which also removes it from the layout; an element
  // without a record gets no page.
  if (e->data) {
    page_ = std::make_unique<ElementPage>(*e, this);
    pageBox_->addWidget(page_.get());
    page_->show();
  }
  // Focus returns to the list so the arrow keys keep moving through elements.
  list_->setFocus();
}

// Edits the catalogue's version, author and description. Only OK stores them: each value is
// converted to CP1250, cut to keep bytes (19, 49 and 69) and written into a zeroed 1024-byte
// buffer, so a 25-character version keeps its first 19 characters.
void CDlgBrowser::showInfo() {
  QDialog dlg(this);
  dlg.setWindowTitle(qtr("DataBaseViewWindow", "DataBase Info"));
  dlg.setAccessibleName(dlg.windowTitle());
  auto* l = new QVBoxLayout(&dlg);
  auto* form = new QFormLayout;
  struct Text {
    const char* label;
    char* field;
    // Largest number of bytes stored for the field.
    int keep;
  } texts[] = {{QT_TRANSLATE_NOOP("DataBaseViewWindow", "Wersja Bazy...."), cat_.version, 19},
               {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Autor..............."), cat_.author, 49},
               {QT_TRANSLATE_NOOP("DataBaseViewWindow", "Opis................."), cat_.description, 69}};
  std::vector<QLineEdit*> edits;
  for (const Text& t : texts) {
    auto* e = new QLineEdit(qs(std::string(t.field, strnlen(t.field, 1024))), &dlg);
    // The accessible name drops the dots that pad the visible label.
    e->setAccessibleName(qtr("DataBaseViewWindow", t.label).remove('.'));
    form->addRow(qtr("DataBaseViewWindow", t.label), e);
    edits.push_back(e);
  }
  l->addLayout(form);
  auto* row = new QHBoxLayout;
  auto* ok = new QPushButton(qtr("DataBaseViewWindow", "OK"), &dlg);
  auto* cancel = new QPushButton(qtr("DataBaseViewWindow", "Cancel"), &dlg);
  ok->setDefault(true);
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(cancel);
  l->addLayout(row);
  connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, &dlg, &QDialog::reject);
  // Cancel or closing the dialog leaves all three fields unchanged.
  if (dlg.exec() != QDialog::Accepted) return;
  // For this run only: the catalogue file is never written.
  for (size_t i = 0; i < std::size(texts); ++i) {
    const std::string s = cp(edits[i]->text()).substr(0, static_cast<size_t>(texts[i].keep));
    std::memset(texts[i].field, 0, 1024);
    std::memcpy(texts[i].field, s.data(), s.size());
  }
}

}  // namespace partix

// Opens the browser modally on the current catalogue, or on a default-constructed empty one when
// there is none.
void DataBaseViewWindow() {
  CPartix* catalogue = partix::currentCatalogue();
  CPartix empty;
  // Picture names are resolved in the image folder.
  const QString before = QDir::currentPath();
  // With ImgDir null, the working directory is left as it is.
  if (ImgDir) QDir::setCurrent(QString::fromLocal8Bit(ImgDir));
  {
    // The browser lives in its own scope, so it and its page are destroyed before the working
    // directory is restored.
    partix::CDlgBrowser browser(catalogue ? *catalogue : empty);
    browser.exec();
  }
  QDir::setCurrent(before);
}
