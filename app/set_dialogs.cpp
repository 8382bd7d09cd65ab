/*
 * Three dialogs over the parts catalogue, whose elements are reached through a linked list from
 * its head. CDlgEditSets edits connection sets: it shows filtered, searchable catalogue pipes and
 * fittings, a combo box of sets, and the chosen set's elements. The combo item data and current_
 * hold the set's index in the set table, and each edit goes through that index and then refills
 * the lists. CDlgAddRepSec filters the catalogue by category tests and adds the chosen element to
 * the extra report elements. It uses a section and quantity asked through CDlgItemProp, and sets
 * `changed` on each add or removal.
 */
#include "app/set_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

#include "app/small_dialogs.h"
#include "document/graphic_plane.h"
#include "objects/catalogue_lookup.h"
#include "partix.h"
#include "platform/message_sink.h"
#include "platform/qt_text.h"
#include "sections/connection_sets.h"
#include "sections/extra_elements.h"
#include "sections/section_list.h"

using platform::cp;
using platform::toQString;

namespace {

// With sorting on, rows are ordered by their text whatever order they are added in.
QListWidget* sortedList(const QString& name, QWidget* parent) {
  auto* l = new QListWidget(parent);
  l->setAccessibleName(name);
  l->setSortingEnabled(true);
  return l;
}

// The element pointer is stored in the user-role data as void*, and itemElement casts it back.
QListWidgetItem* elementItem(const CElem* e, const QString& suffix = {}) {
  auto* item = new QListWidgetItem(toQString(elementName(e)) + suffix);
  item->setData(Qt::UserRole, QVariant::fromValue(const_cast<void*>(static_cast<const void*>(e))));
  return item;
}

// A null item, such as when no row is current, gives a null element.
CElem* itemElement(const QListWidgetItem* item) {
  return item ? static_cast<CElem*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

// Both catalogue lists offer an element only if it has data, is neither deleted nor archived, and
// has a kind below kKindCount.
bool offered(const CElem* e) { return e && e->data && !e->deleted && !e->archived && e->kind < kKindCount; }

}  // namespace

// --- connection sets --------------------------------------------------------------------------

CDlgEditSets::CDlgEditSets(CDBSets& sets, CPartix& catalogue, CGraphicPlane* doc, QWidget* parent)
    : QDialog(parent), sets_(sets), cat_(catalogue), doc_(doc) {
  setWindowTitle(tr("Edycja predefiniowanych zestawów połączeniowych"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);

  auto* left = new QVBoxLayout;
  auto* filter = new QGroupBox(tr("Filtr"), this);
  auto* filterRow = new QHBoxLayout(filter);
  // -1 stands for all kinds. The texts are marked for translation here and translated at run time
  // in the CDlgEditSets context.
  const std::pair<const char*, int> filters[] = {{QT_TRANSLATE_NOOP("CDlgEditSets", "Rury"), kKindPipe},
                                                 {QT_TRANSLATE_NOOP("CDlgEditSets", "Złączki"), kKindFitting},
                                                 {QT_TRANSLATE_NOOP("CDlgEditSets", "Wszystkie"), -1}};
  for (auto [text, kind] : filters) {
    QPushButton* b = namedButton(platform::qtr("CDlgEditSets", text), filter);
    b->setCheckable(true);
    // Auto-exclusive checkable buttons act like radio buttons, and the all-kinds button starts
    // checked.
    b->setAutoExclusive(true);
    b->setAutoDefault(false);
    b->setChecked(kind == -1);
    filterRow->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, k = kind] { setFilter(k); });
  }
  left->addWidget(filter);
  // Names are found whatever their case and Polish letters.
  search_ = new QLineEdit(this);
  search_->setObjectName("search");
  search_->setAccessibleName(tr("Szukaj"));
  search_->setPlaceholderText(tr("Szukaj"));
  search_->setClearButtonEnabled(true);
  left->addWidget(search_);
  // Every change to the search text refills the catalogue list.
  connect(search_, &QLineEdit::textChanged, this, [this] { fillCatalogue(); });
  left->addWidget(new QLabel(tr("Elementy bazy danych:"), this));
  catalogue_ = sortedList(tr("Elementy bazy danych"), this);
  catalogue_->setObjectName("list1068");
  catalogue_->setMinimumSize(300, 320);
  left->addWidget(catalogue_, 1);
  columns->addLayout(left, 1);

  auto* middle = new QVBoxLayout;
  middle->addStretch(1);
  QPushButton* add = namedButton("->", this);
  add->setAccessibleName(tr("Dodaj element do zestawu"));
  add->setAutoDefault(false);
  middle->addWidget(add);
  middle->addStretch(1);
  columns->addLayout(middle);

  auto* right = new QVBoxLayout;
  auto* current = new QGroupBox(tr("Aktualnie edytowany zestaw"), this);
  auto* currentLayout = new QVBoxLayout(current);
  setList_ = new QComboBox(current);
  setList_->setObjectName("list1022");
  setList_->setAccessibleName(tr("Aktualnie edytowany zestaw"));
  setList_->setMinimumContentsLength(24);
  currentLayout->addWidget(setList_);
  elements_ = sortedList(tr("Elementy zestawu"), current);
  elements_->setObjectName("list1028");
  elements_->setMinimumSize(300, 240);
  currentLayout->addWidget(elements_, 1);
  right->addWidget(current, 1);
  auto* setButtons = new QGridLayout;
  QPushButton* newSet = namedButton(tr("Dodaj zestaw"), this);
  QPushButton* removeSet = namedButton(tr("Usuń zestaw"), this);
  QPushButton* removeElement = namedButton(tr("Usuń element"), this);
  for (QPushButton* b : {newSet, removeSet, removeElement}) b->setAutoDefault(false);
  setButtons->addWidget(newSet, 0, 0);
  setButtons->addWidget(removeSet, 0, 1);
  setButtons->addWidget(removeElement, 1, 1);
  right->addLayout(setButtons);
  columns->addLayout(right, 1);

  auto* note = new QLabel(tr("Nazwy zestawów wyróżnione symbolem \" * \" oznaczają zestawy utworzone w "
                             "programie. Nazwy zestawów bez wyróżnika oznaczają zestawy użyte w projekcie."),
                          this);
  note->setWordWrap(true);
  layout->addWidget(note);
  addDialogButtons(this, layout, tr("Wyjście"));

  connect(add, &QPushButton::clicked, this, &CDlgEditSets::addElement);
  connect(newSet, &QPushButton::clicked, this, &CDlgEditSets::addSet);
  connect(removeSet, &QPushButton::clicked, this, &CDlgEditSets::deleteSet);
  connect(removeElement, &QPushButton::clicked, this, &CDlgEditSets::deleteElement);
  // Because the combo is sorted by name, its item data rather than its row gives the set's index
  // in the table; an empty combo gives -1.
  connect(setList_, &QComboBox::currentIndexChanged, this, [this](int i) {
    current_ = i < 0 ? -1 : setList_->itemData(i).toInt();
    fillElements();
  });

  fillCatalogue();
  fillSets(-1);
  if (catalogue_->count()) catalogue_->setCurrentRow(0);
}

void CDlgEditSets::setFilter(int kind) {
  filter_ = kind;
  fillCatalogue();
}

// Keeps pipes and fittings that are offered, then applies the kind filter, then matches the
// trimmed search text against the element's name.
void CDlgEditSets::fillCatalogue() {
  catalogue_->clear();
  for (CElem* e = cat_.head; e; e = e->next) {
    if (!offered(e) || (e->kind != kKindPipe && e->kind != kKindFitting)) continue;
    if (filter_ >= 0 && static_cast<int>(e->kind) != filter_) continue;
    if (search_ && !platform::searchMatches(toQString(elementName(e)), search_->text().trimmed())) continue;
    catalogue_->addItem(elementItem(e));
  }
}

void CDlgEditSets::fillSets(int record) {
  // Signals are blocked while the combo is cleared and refilled, so current_ and the element list
  // are set once at the end instead of on every change.
  QSignalBlocker block(setList_);
  setList_->clear();
  std::vector<std::pair<QString, int>> rows;
  for (int i = 0; i < sets_.size(); ++i) {
    const CDBSetItem& s = sets_.item(i);
    // Erased sets and sets with both a zero id and an empty name are left out.
    if (s.erased || (s.id == 0 && s.name.empty())) continue;
    rows.push_back({(s.fromProject() ? QString() : QString("*")) + toQString(s.name), i});
  }
  // Sorting the pairs sorts by text first, so "*"-prefixed program sets come before names that
  // begin with a letter or digit.
  std::sort(rows.begin(), rows.end());
  for (const auto& [text, index] : rows) setList_->addItem(text, index);
  // The set asked for, else the first.
  const int at = setList_->findData(record);
  // fillSets(-1) finds no such data, so findData returns -1 and the first row is chosen; an empty
  // combo gets -1.
  setList_->setCurrentIndex(rows.empty() ? -1 : std::max(at, 0));
  current_ = setList_->currentIndex() < 0 ? -1 : setList_->currentData().toInt();
  fillElements();
}

// Each item stores its slot in the set rather than its row, because sorting reorders the rows and
// removed or empty slots are skipped; deleteElement passes that slot back.
void CDlgEditSets::fillElements() {
  elements_->clear();
  if (current_ < 0 || current_ >= sets_.size()) return;
  const CDBSetItem& s = sets_.item(current_);
  for (int slot = 0; slot < s.elemCount(); ++slot) {
    if (s.removed[static_cast<size_t>(slot)] || !s.elems[static_cast<size_t>(slot)]) continue;
    const CElem* e = s.elems[static_cast<size_t>(slot)];
    const QString name = toQString(elementName(e));
    // Archived elements stay listed, with a note that they are unavailable.
    auto* item = new QListWidgetItem(e->archived ? tr("%1 - ELEMENT NIEDOSTĘPNY").arg(name) : name);
    item->setData(Qt::UserRole, slot);
    elements_->addItem(item);
  }
}

void CDlgEditSets::addElement() {
  CElem* e = itemElement(catalogue_->currentItem());
  // Nothing happens without both a current set and a chosen catalogue element.
  if (current_ < 0 || !e) return;
  sets_.addElement(current_, e);
  fillElements();
}

void CDlgEditSets::deleteElement() {
  const QListWidgetItem* item = elements_->currentItem();
  if (current_ < 0 || !item) return;
  // Only sets that come from the project ask for confirmation, and only Ok goes on with the
  // removal.
  if (sets_.item(current_).fromProject()) {
    const auto a = platform::messages().show(
        {cp(tr("To jest element zestawu używanego w projekcie. Czy na pewno chcesz go usunąć ?")), cp(tr("Pytanie")),
         platform::MessageIcon::Question, platform::MessageButtons::OkCancel});
    if (a != platform::MessageAnswer::Ok) return;
  }
  sets_.removeElement(current_, item->data(Qt::UserRole).toInt());
  fillElements();
}

void CDlgEditSets::addSet() {
  // A set needs a name: the dialog comes back until it has one.
  std::string name;
  while (name.empty()) {
    CDlgTextIn names({}, this);
    names.exec();
    name = names.result;
  }
  // The new set is the one to fill.
  fillSets(sets_.newSet(name));
}

// A set used by the project or placed on the plan asks for confirmation first. On Ok, every
// undeleted plan object of the set type whose kindWord equals the set's id is marked deleted and a
// repaint is requested. Other sets are erased without asking, and the combo then falls back to the
// first set.
void CDlgEditSets::deleteSet() {
  if (current_ < 0) return;
  const CDBSetItem& s = sets_.item(current_);
  const uint32_t key = static_cast<uint32_t>(s.id);
  const bool placed = doc_ && setUsedOnPlan(*doc_, key);
  if (s.fromProject() || placed) {
    const auto a = platform::messages().show({cp(tr("To jest zestaw używany w projekcie. Czy na pewno chcesz go usunąć?")),
                                              cp(tr("Pytanie")), platform::MessageIcon::Question,
                                              platform::MessageButtons::OkCancel});
    if (a != platform::MessageAnswer::Ok) return;
    if (doc_) {
      for (const auto& o : doc_->objects())
        if (!o->deleted && o->GetType() == kTypeSet && o->kindWord == key) {
          o->deleted = 1;
          planChanged = true;
        }
      if (planChanged && doc_->requestRepaint) doc_->requestRepaint();
    }
  }
  sets_.erase(current_);
  fillSets(-1);
}

// --- extra report elements --------------------------------------------------------------------

namespace {

using ElementTest = std::function<bool(const CElem&)>;

// The predicate compares an element's kind number with the given one.
ElementTest ofKind(int kind) {
  return [kind](const CElem& e) { return static_cast<int>(e.kind) == kind; };
}

// Splits valve boxes by the round flag of their CStud data. Tests run only on offered elements,
// whose data is not null.
ElementTest boxes(bool round) {
  return [round](const CElem& e) {
    return e.kind == kKindValveBox && (static_cast<const CStud*>(e.data)->isRound != 0) == round;
  };
}

// A single unnamed sub-category adds no row to the sub-category combo, and fillCatalogue still
// reaches its test as index 0.
struct Subcategory {
  const char* name;  // empty for a category without sub-categories
  ElementTest test;
};

struct Category {
  const char* name;
  std::vector<Subcategory> subs;
};

// Built once on first use. A category's position here is also its row in the category combo, which
// is how its tests are found.
const std::vector<Category>& categories() {
  static const std::vector<Category> table = {
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Zraszacze statyczne"),
       {{QT_TRANSLATE_NOOP("CDlgAddRepSec", "obudowy"), ofKind(6)},
        {QT_TRANSLATE_NOOP("CDlgAddRepSec", "dysze st.„okrąg” nieregulowane"), ofKind(19)},
        {QT_TRANSLATE_NOOP("CDlgAddRepSec", "dysze st.„okrąg” regulowane"), ofKind(7)},
        {QT_TRANSLATE_NOOP("CDlgAddRepSec", "dysze st.„prostokąt” nieregulowane"), ofKind(8)},
        {QT_TRANSLATE_NOOP("CDlgAddRepSec", "dysze rot.„okrąg” nieregulowane"), ofKind(20)},
        {QT_TRANSLATE_NOOP("CDlgAddRepSec", "dysze rot.„okrąg” regulowane"), ofKind(17)},
        {QT_TRANSLATE_NOOP("CDlgAddRepSec", "dysze rot.„prostokąt” nieregulowane"), ofKind(21)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Zraszacze obrotowe"), {{"", ofKind(0)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Mikrozraszacze"), {{"", ofKind(24)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Mikrozraszacze HADAR"),
       {{QT_TRANSLATE_NOOP("CDlgAddRepSec", "podstawa"), ofKind(16)},
        {QT_TRANSLATE_NOOP("CDlgAddRepSec", "wkładki zraszające"), ofKind(13)},
        {QT_TRANSLATE_NOOP("CDlgAddRepSec", "dysze"), ofKind(15)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Seria RWS"), {{"", ofKind(22)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Linie kroplujące"), {{"", ofKind(9)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Sterowniki"), {{"", ofKind(1)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Zawory elektromagnetyczne"), {{"", ofKind(2)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Czujniki"),
       {{QT_TRANSLATE_NOOP("CDlgAddRepSec", "opadu deszczu"), ofKind(14)},
        {QT_TRANSLATE_NOOP("CDlgAddRepSec", "wilgotności gleby"), ofKind(23)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Filtry"), {{"", ofKind(11)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Regulatory ciśnienia"), {{"", ofKind(10)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Studzienki"),
       {{QT_TRANSLATE_NOOP("CDlgAddRepSec", "prostokątne"), boxes(false)},
        {QT_TRANSLATE_NOOP("CDlgAddRepSec", "okrągłe"), boxes(true)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Złączki"), {{"", ofKind(4)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Rury"), {{"", ofKind(3)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Przewody elektryczne"), {{"", ofKind(18)}}},
      {QT_TRANSLATE_NOOP("CDlgAddRepSec", "Inne"), {{"", ofKind(5)}}},
  };
  return table;
}

// kNoSection shows as having no section; any other section is shown 1-based, so section 0 reads
// "Sekcja 1".
QString sectionText(int section) {
  return section == ExtraReportElement::kNoSection ? platform::qtr("CDlgAddRepSec", "bez sekcji")
                                                   : platform::qtr("CDlgAddRepSec", "Sekcja %1").arg(section + 1);
}

}  // namespace

// Each section combo item carries the section index, or kNoSection for the first item. A non-empty
// description is added in parentheses.
CDlgItemProp::CDlgItemProp(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Właściwości"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  section_ = new QComboBox(this);
  section_->setObjectName("list1066");
  section_->setAccessibleName(tr("Sekcja"));
  section_->addItem(tr("Bez sekcji"), ExtraReportElement::kNoSection);
  const CSectionList& table = ::sectionList();
  for (int i = 0; i < table.count(); ++i) {
    QString text = tr("Sekcja %1 ").arg(i + 1);
    if (!table.item(i).desc.empty()) text += "(" + toQString(table.item(i).desc) + ")";
    section_->addItem(text, i);
  }
  quantity_ = new QLineEdit("1", this);
  quantity_->setObjectName("edit1013");
  quantity_->setAccessibleName(tr("Ilość"));
  grid->addWidget(new QLabel(tr("Sekcja"), this), 0, 0);
  grid->addWidget(section_, 0, 1, 1, 2);
  grid->addWidget(new QLabel(tr("Ilość"), this), 1, 0);
  grid->addWidget(quantity_, 1, 1);
  grid->addWidget(new QLabel(tr("[szt./m]"), this), 1, 2);
  layout->addLayout(grid);
  addDialogButtons(this, layout, tr("OK"), tr("Anuluj"));
}

// The text is read as an unsigned number and cast to int. Zero or less, for example "0", shows a
// warning and keeps the dialog open with the field selected. Only an accepted dialog sets quantity
// and section.
void CDlgItemProp::accept() {
  const int n = static_cast<int>(parseUnsignedText(platform::fromQString(quantity_->text())));
  if (n <= 0) {
    platform::tell(cp(tr("Proszę wpisać wartość większą od 0.")), cp(tr("Informacja")), platform::MessageIcon::Warning);
    quantity_->setFocus();
    quantity_->selectAll();
    return;
  }
  quantity = n;
  section = section_->currentData().toInt();
  QDialog::accept();
}

CDlgAddRepSec::CDlgAddRepSec(CExtraReportElements& elements, CPartix& catalogue, QWidget* parent)
    : QDialog(parent), elements_(elements), cat_(catalogue) {
  setWindowTitle(tr("Dodaj do raportu elementy z bazy danych"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  layout->addLayout(columns);
  auto* left = new QVBoxLayout;
  auto* categoriesBox = new QGroupBox(tr("Kategorie"), this);
  auto* categoriesLayout = new QGridLayout(categoriesBox);
  category_ = new QComboBox(categoriesBox);
  category_->setObjectName("list1022");
  category_->setAccessibleName(tr("Kategorie"));
  // Categories are added in table order, so the combo index indexes categories() directly.
  for (const Category& c : categories()) category_->addItem(platform::qtr("CDlgAddRepSec", c.name));
  subcategory_ = new QComboBox(categoriesBox);
  subcategory_->setObjectName("list1041");
  subcategory_->setAccessibleName(tr("podkategoria"));
  filter_ = new QCheckBox(tr("Filtruj"), categoriesBox);
  filter_->setObjectName("check1065");
  categoriesLayout->addWidget(category_, 0, 0, 1, 2);
  categoriesLayout->addWidget(new QLabel(tr("podkategoria:"), categoriesBox), 1, 0);
  categoriesLayout->addWidget(subcategory_, 1, 1);
  categoriesLayout->addWidget(filter_, 2, 0, 1, 2);
  left->addWidget(categoriesBox);
  left->addWidget(new QLabel(tr("Elementy bazy danych:"), this));
  catalogue_ = sortedList(tr("Elementy bazy danych"), this);
  catalogue_->setObjectName("list1002");
  catalogue_->setMinimumSize(300, 300);
  left->addWidget(catalogue_, 1);
  columns->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  view_ = new QTreeWidget(this);
  view_->setObjectName("list1063");
  view_->setAccessibleName(tr("Elementy dodane do raportu"));
  view_->setRootIsDecorated(false);
  view_->setAllColumnsShowFocus(true);
  view_->setHeaderLabels({tr("Sekcja "), tr("Nazwa elementu"), tr("Ilość [szt./m]")});
  view_->setColumnWidth(0, 90);
  view_->setColumnWidth(1, 190);
  view_->setColumnWidth(2, 80);
  view_->setMinimumWidth(90 + 190 + 80 + 8);
  right->addWidget(view_, 1);
  auto* buttons = new QHBoxLayout;
  QPushButton* add = namedButton(tr("Dodaj"), this);
  QPushButton* remove = namedButton(tr("Usuń element"), this);
  for (QPushButton* b : {add, remove}) b->setAutoDefault(false);
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch(1);
  right->addLayout(buttons);
  columns->addLayout(right, 1);
  addDialogButtons(this, layout, tr("Wyjście"));

  // Subcategory signals are blocked while it is refilled, so the catalogue is refilled here. This
  // happens only when filtering is on, because an unfiltered list does not depend on the category.
  connect(category_, &QComboBox::currentIndexChanged, this, [this] {
    fillSubcategories();
    if (filter_->isChecked()) fillCatalogue();
  });
  connect(subcategory_, &QComboBox::currentIndexChanged, this, [this] { fillCatalogue(); });
  connect(filter_, &QCheckBox::toggled, this, [this] { fillCatalogue(); });
  connect(add, &QPushButton::clicked, this, &CDlgAddRepSec::addElement);
  connect(remove, &QPushButton::clicked, this, &CDlgAddRepSec::removeElement);

  fillSubcategories();
  fillCatalogue();
  fillView();
}

// A category whose only sub-category is unnamed leaves the combo empty, with index -1.
void CDlgAddRepSec::fillSubcategories() {
  QSignalBlocker block(subcategory_);
  subcategory_->clear();
  const int c = category_->currentIndex();
  if (c < 0) return;
  for (const Subcategory& s : categories()[static_cast<size_t>(c)].subs)
    if (*s.name) subcategory_->addItem(platform::qtr("CDlgAddRepSec", s.name));
  subcategory_->setCurrentIndex(subcategory_->count() ? 0 : -1);
}

// Without filtering there is no test and every offered element is listed. With filtering, an empty
// sub-category combo gives index -1, which is clamped to 0 and picks the category's single test.
void CDlgAddRepSec::fillCatalogue() {
  catalogue_->clear();
  const ElementTest* test = nullptr;
  if (filter_->isChecked() && category_->currentIndex() >= 0) {
    const Category& c = categories()[static_cast<size_t>(category_->currentIndex())];
    const int sub = std::max(0, subcategory_->currentIndex());
    if (sub < static_cast<int>(c.subs.size())) test = &c.subs[static_cast<size_t>(sub)].test;
  }
  for (CElem* e = cat_.head; e; e = e->next)
    if (offered(e) && (!test || (*test)(*e))) catalogue_->addItem(elementItem(e));
}

// Rows follow the order of the records, so a row's index is the record index that removeElement
// passes to remove(). Quantities are shown with no decimals.
void CDlgAddRepSec::fillView() {
  view_->clear();
  for (const ExtraReportElement& r : elements_.records()) {
    auto* item = new QTreeWidgetItem({sectionText(r.section), toQString(r.name), QString::number(r.quantity, 'f', 0)});
    item->setTextAlignment(2, Qt::AlignCenter);
    view_->addTopLevelItem(item);
  }
}

void CDlgAddRepSec::addElement() {
  CElem* e = itemElement(catalogue_->currentItem());
  // With no catalogue element chosen, the user is told to choose one first.
  if (!e) {
    platform::tell(cp(tr("Najpierw wybierz element z listy.")), cp(tr("Informacja")));
    return;
  }
  CDlgItemProp props(this);
  if (props.exec() != QDialog::Accepted || props.quantity <= 0) return;
  // A negative result from add means the element was not added, so neither `changed` nor the view
  // is touched.
  if (elements_.add(e, props.section, static_cast<float>(props.quantity)) < 0) return;
  changed = true;
  fillView();
}

void CDlgAddRepSec::removeElement() {
  const int row = view_->indexOfTopLevelItem(view_->currentItem());
  // The tree is not sorted, so a row's position matches its record's index.
  if (row < 0 || !elements_.remove(row)) return;
  changed = true;
  fillView();
}
