/*
 * Builds the side palette of catalogue choices and drawing tools, grouped in folding sections, and
 * keeps the user's current picks in choice_ for the editor. Each catalogue list is filled from the
 * catalogue's element chain by kind, and every change of a list's current entry goes through
 * listChanged(), which stores the chosen element pointer and updates the read-only nozzle fields.
 * Tool buttons share one exclusive group and emit toolRequested, also when an already pressed tool
 * is clicked again; the other buttons only emit requests for windows. Sections fold on their own
 * to fit the height of a watched viewport until the user folds one by hand, and dragging the
 * palette's background scrolls it through dragBar_ when one is set.
 */
#include "app/palette.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <map>

#include "editing/plan_editor.h"
#include "objects/catalogue_lookup.h"
#include "objects/sprinkler.h"
#include "partix.h"
#include "platform/qt_text.h"
#include "sections/connection_sets.h"

namespace {

// Object name of a control by its id, e.g. 1023 gives "ctl1023"; list() and button() find controls
// by it.
QString idName(int id) { return QString("ctl%1").arg(id); }

// Display name of a catalogue record, used for list entries and the static nozzle field.
std::string recordName(const CElem* e) { return elementName(e); }

// Name of nozzle row `row` of a rotary body, read from a temporary CWSprinkler set to that body
// and row; empty when there is no body.
QString rotaryRowName(CElem* body, int row) {
  if (!body) return {};
  CWSprinkler probe;
  probe.elem = body;
  probe.nozzleNo = row;
  return platform::toQString(probe.nozzleName());
}

QString insertRowName(CElem* insert, int row) {
  // Only a HADAR insert with data has rows; any other record, or a row outside 0..19, gives an
  // empty name.
  if (!insert || !insert->data || insert->kind != kKindHadarInsert) return {};
  const auto* w = static_cast<const CWkladka*>(insert->data);
  if (row < 0 || row >= 20) return {};
  // The row name is a fixed-size buffer that may lack a terminator, so strnlen caps its length at
  // the buffer size.
  return platform::toQString(std::string(w->rows[row].rowName, strnlen(w->rows[row].rowName, sizeof w->rows[row].rowName)));
}

// The lists of the catalogue kinds, by control id.
const std::map<int, std::vector<uint32_t>>& listKinds() {
  // Built once, on the first call. The sensor list 1039 takes two kinds; the set list 1024 is
  // absent because it is filled from the sets.
  static const std::map<int, std::vector<uint32_t>> kinds = {
      {1022, {kKindSprinkler}},  {1025, {kKindValve}},    {1028, {kKindController}}, {1023, {kKindStaticBody}},
      {1030, {kKindHadarInsert}}, {1031, {kKindDripLine}}, {1035, {kKindValveBox}},
      {1039, {kKindRainSensor, kKindSoilSensor}}, {1032, {kKindRws}}, {1033, {kKindMicroSprinkler}}};
  return kinds;
}

}  // namespace

// The catalogue and sets are read only by fillLists() at the end; sets may be null.
CPlovSysToolbar::CPlovSysToolbar(CPartix& catalogue, CDBSets* sets, QWidget* parent) : QWidget(parent) {
  setObjectName("palette");
  setAccessibleName(tr("Paleta"));
  // The open hand marks the background as draggable for scrolling.
  setCursor(Qt::OpenHandCursor);
  tools_ = new QButtonGroup(this);
  // One tool at a time: checking one unchecks the others.
  tools_->setExclusive(true);
  auto* column = new QVBoxLayout(this);
  column->setSpacing(2);
  // Each kind under a heading that folds, so that the palette works on a
  // laptop's screen; the heading's accessible name is its caption as it is.
  auto section = [&](const QString& heading, const QString& name) {
    auto* toggle = new QToolButton(this);
    // Names carry the section's index, e.g. the first section gets "section0" and its body
    // "sectionBody0".
    toggle->setObjectName(QString("section%1").arg(sections_.size()));
    toggle->setText(heading.simplified());
    toggle->setAccessibleName(name.isEmpty() ? heading : name);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setAutoRaise(true);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    toggle->setArrowType(Qt::DownArrow);
    toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont bold = toggle->font();
    bold.setBold(true);
    toggle->setFont(bold);
    auto* body = new QFrame(this);
    body->setObjectName(QString("sectionBody%1").arg(sections_.size()));
    body->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(body);
    l->setContentsMargins(6, 4, 6, 6);
    column->addWidget(toggle);
    column->addWidget(body);
    // Once the user folds or opens a section, the palette keeps their choice.
    connect(toggle, &QToolButton::clicked, this, [this] { userFolded_ = true; });
    // toggled fires also when code checks the heading (openSectionOf, foldToHeight), so the body
    // follows either way, while only a click sets userFolded_.
    connect(toggle, &QToolButton::toggled, this, [toggle, body](bool open) {
      toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
      body->setVisible(open);
    });
    // addTool files each tool under the last section pushed here, so tools must be added after
    // their section's heading.
    sections_.push_back({toggle, body});
    return l;
  };
  // A field the user cannot edit, showing the chosen nozzle or nozzle row.
  auto readOnly = [&](QVBoxLayout* l, int id, const QString& name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(idName(id));
    e->setReadOnly(true);
    e->setAccessibleName(name);
    l->addWidget(e);
    return e;
  };

  auto* source = section(tr("Źródło wody"), {});
  addTool(source, 1011, tr("Wstaw"), kToolWaterSource, tr("Wstaw źródło wody"));

  auto* statics = section(tr("Zraszacze statyczne"), {});
  addList(statics, 1023, tr("Korpus zraszacza statycznego"));
  staticNozzle_ = readOnly(statics, 1053, tr("Wybrana dysza"));
  QPushButton* pick = addDialogButton(statics, 1054, tr("Wybierz dyszę"), tr("Wybierz dyszę"));
  connect(pick, &QPushButton::clicked, this, [this] { emit staticNozzleRequested(); });
  addTool(statics, 1012, tr("Wstaw"), kTypeStaticSprinkler, tr("Wstaw zraszacz statyczny"));

  // The leading space is dropped from the shown caption by simplified() but stays in the
  // accessible name.
  auto* rotary = section(tr(" Zraszacze obrotowe"), {});
  addList(rotary, 1022, tr("Zraszacz obrotowy"));
  rotaryRow_ = readOnly(rotary, 1042, tr("Dysza zraszacza obrotowego"));
  QPushButton* nozzles = addDialogButton(rotary, 1006, tr("Dysze"), tr("Dysze zraszacza obrotowego"));
  connect(nozzles, &QPushButton::clicked, this, [this] { emit rotaryNozzlesRequested(); });
  auto* rotaryButtons = new QHBoxLayout;
  rotary->addLayout(rotaryButtons);
  addTool(rotaryButtons, 1015, tr("Zmień dyszę"), kToolChangeNozzle, tr("Zmień dyszę"));
  addTool(rotaryButtons, 1007, tr("Wstaw"), kTypeSprinkler, tr("Wstaw zraszacz obrotowy"));

  auto* micro = section(tr("Mikrozraszacze"), {});
  addList(micro, 1033, tr("Mikrozraszacz"));
  addTool(micro, 1019, tr("Wstaw"), kTypeMicroSprinkler, tr("Wstaw mikrozraszacz"));

  auto* hadar = section(tr("Mikrozraszacze HADAR"), {});
  hadar->addWidget(new QLabel(tr("Wkładka"), this));
  addList(hadar, 1030, tr("Wkładka"));
  hadarRow_ = readOnly(hadar, 1043, tr("Dysza wkładki"));
  QPushButton* sizes = addDialogButton(hadar, 1016, tr("Dysze"), tr("Dysze wkładki"));
  connect(sizes, &QPushButton::clicked, this, [this] { emit insertNozzlesRequested(); });
  addTool(hadar, 1014, tr("Wstaw"), kTypeMicroHadar, tr("Wstaw mikrozraszacz HADAR"));

  auto* rws = section(tr("Seria RWS"), {});
  addList(rws, 1032, tr("Seria RWS"));
  addTool(rws, 1026, tr("Wstaw"), kTypeRws, tr("Wstaw RWS"));

  auto* drip = section(tr("Linie kroplujące"), {});
  addList(drip, 1031, tr("Linia kroplująca"));
  auto* dripButtons = new QHBoxLayout;
  drip->addLayout(dripButtons);
  addTool(dripButtons, 1018, tr("Wstaw"), kTypeDripline, tr("Wstaw linię kroplującą"));
  addTool(dripButtons, 1029, tr("Zmień typ"), kToolDripType, tr("Zmień typ linii kroplującej"));

  auto* pipes = section(tr("Rury"), {});
  // QT_TRANSLATE_NOOP only marks the captions for translation; qtr translates them at run time in
  // the same context.
  for (auto [id, text] :
       {std::pair<int, const char*>{1048, QT_TRANSLATE_NOOP("CPlovSysToolbar", "Parametry rury głównej")},
        {1001, QT_TRANSLATE_NOOP("CPlovSysToolbar", "Parametry rur bocznych")},
        {1047, QT_TRANSLATE_NOOP("CPlovSysToolbar", "Kalkulator")}}) {
    const QString caption = platform::qtr("CPlovSysToolbar", text);
    QPushButton* b = addDialogButton(pipes, id, caption, caption);
    // These buttons only ask for a window by their id.
    connect(b, &QPushButton::clicked, this, [this, id] { emit dialogRequested(id); });
  }
  addTool(pipes, 1008, tr("Rysuj rurę"), kTypePipe, tr("Rysuj rurę"));

  auto* setsBox = section(tr("Zestawy połączeniowe"), {});
  addList(setsBox, 1024, tr("Zestaw połączeniowy"));
  addTool(setsBox, 1009, tr("Wstaw"), kTypeSet, tr("Wstaw zestaw połączeniowy"));

  auto* boxes = section(tr("Studzienki"), {});
  addList(boxes, 1035, tr("Studzienka"));
  addTool(boxes, 1021, tr("Wstaw"), kTypeValveBox, tr("Wstaw studzienkę"));

  auto* valves = section(tr("Zawory elektromagnetyczne"), {});
  addList(valves, 1025, tr("Zawór elektromagnetyczny"));
  addTool(valves, 1010, tr("Wstaw"), kTypeValve, tr("Wstaw zawór"));

  auto* controllers = section(tr("Sterowniki"), {});
  addList(controllers, 1028, tr("Sterownik"));
  addTool(controllers, 1013, tr("Wstaw"), kTypeController, tr("Wstaw sterownik"));

  auto* sensors = section(tr("Czujniki"), {});
  addList(sensors, 1039, tr("Czujnik"));
  addTool(sensors, 1038, tr("Wstaw"), kTypeRainSensor, tr("Wstaw czujnik"));

  auto* cables = section(tr("Kable"), {});
  QPushButton* cableDialog = addDialogButton(cables, 1045, tr("Parametry kabli"), tr("Parametry kabli"));
  connect(cableDialog, &QPushButton::clicked, this, [this] { emit dialogRequested(1045); });
  addTool(cables, 1017, tr("Rysuj kabel"), kTypeCable, tr("Rysuj kabel"));
  column->addStretch();

  // Filled last, since list() finds the lists by their object names.
  fillLists(catalogue, sets);
}

QComboBox* CPlovSysToolbar::addList(QVBoxLayout* section, int id, const QString& name) {
  auto* list = new QComboBox(this);
  list->setObjectName(idName(id));
  list->setAccessibleName(name);
  // At least 18 characters wide; longer names are shown in the tooltip and the widened popup.
  list->setMinimumContentsLength(18);
  list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  section->addWidget(list);
  // Fires also for changes made in code unless signals are blocked; fillLists() blocks them and
  // calls listChanged() itself.
  connect(list, &QComboBox::currentIndexChanged, this, [this, id, list] {
    // The full name of what is chosen, when the list is too narrow for it.
    list->setToolTip(list->currentText());
    listChanged(id);
  });
  return list;
}

QPushButton* CPlovSysToolbar::addTool(QLayout* section, int id, const QString& text, int tool, const QString& name) {
  auto* b = new QPushButton(text, this);
  b->setObjectName(idName(id));
  b->setAccessibleName(name);
  b->setCheckable(true);
  tools_->addButton(b, id);
  section->addWidget(b);
  // -1 when no section exists yet; openSectionOf() ignores that value.
  toolSection_[b] = static_cast<int>(sections_.size()) - 1;
  // The tool follows the pressed state however the button came to be pressed
  // (mouse, Space, an accessible action, code); a click on the button already
  // pressed starts its tool afresh.
  connect(b, &QPushButton::pressed, this, [this, b] { pressedChecked_ = b->isChecked() ? b : nullptr; });
  connect(b, &QPushButton::toggled, this, [this, b, id, tool](bool on) {
    if (!on) return;
    openSectionOf(b);
    emit toolRequested(id, tool);
  });
  // On a click on the pressed tool, pressed stores the button, the exclusive group keeps it
  // checked so toggled stays silent, and clicked emits. On a click on another tool, pressed stores
  // null, toggled(true) emits, and clicked emits nothing, so each click requests its tool once.
  connect(b, &QPushButton::clicked, this, [this, b, id, tool] {
    const bool again = pressedChecked_ == b && b->isChecked();
    pressedChecked_ = nullptr;
    if (again) emit toolRequested(id, tool);
  });
  return b;
}

// A button that opens a window.
QPushButton* CPlovSysToolbar::addDialogButton(QLayout* section, int id, const QString& text, const QString& name) {
  // Not checkable and not in the tool group; the caller connects its click.
  auto* b = new QPushButton(text, this);
  b->setObjectName(idName(id));
  b->setAccessibleName(name);
  section->addWidget(b);
  return b;
}

// Null when no child has that id.
QComboBox* CPlovSysToolbar::list(int id) const { return findChild<QComboBox*>(idName(id)); }
QPushButton* CPlovSysToolbar::button(int id) const { return findChild<QPushButton*>(idName(id)); }

void CPlovSysToolbar::fillLists(CPartix& catalogue, CDBSets* sets) {
  std::map<int, std::vector<std::pair<QString, CElem*>>> entries;
  // Walks the catalogue's linked chain, leaving out archived records and records without data.
  for (CElem* e = catalogue.head; e; e = e->next) {
    if (e->archived || !e->data) continue;
    if (e->kind == kKindHadarBase) choice_.hadarBase = e;  // the last one wins
    // A record goes into every list whose kinds include its kind.
    for (const auto& [id, kinds] : listKinds())
      if (std::find(kinds.begin(), kinds.end(), e->kind) != kinds.end())
        entries[id].push_back({platform::toQString(recordName(e)), e});
  }
  for (const auto& [id, kinds] : listKinds()) {
    (void)kinds;
    auto& rows = entries[id];
    // Sorted by locale-aware name; the sort is stable, so equal names keep catalogue order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    QComboBox* l = list(id);
    // Signals are blocked while refilling, and listChanged() is then called once by hand.
    QSignalBlocker block(l);
    l->clear();
    // Each entry carries its record pointer as a void* in its data.
    for (const auto& [text, e] : rows) l->addItem(text, QVariant::fromValue(static_cast<void*>(e)));
    // An empty list gets index -1, so listChanged() stores a null choice.
    l->setCurrentIndex(rows.empty() ? -1 : 0);
    showFullNames(l);
    listChanged(id);
  }
  // At start the set list shows the names as they are.
  if (QComboBox* l = list(1024)) {
    QSignalBlocker block(l);
    l->clear();
    for (int i = 0; sets && i < sets->size(); ++i) {
      const CDBSetItem& s = sets->item(i);
      const auto avail = s.availableElements();
      const bool archived = std::any_of(avail.begin(), avail.end(), [](CElem* e) { return e && e->archived; });
      // A set is left out when it is erased or any of its available elements is archived.
      if (s.erased || archived) continue;
      l->addItem(platform::toQString(s.name), s.id);
    }
    l->setCurrentIndex(l->count() ? 0 : -1);
    showFullNames(l);
    listChanged(1024);
  }
  // Rows go back to 0 and the static nozzle is cleared, whatever was chosen before.
  choice_.rotaryNozzleRow = 0;
  choice_.hadarInsertRow = 0;
  choice_.staticNozzle = nullptr;
  staticNozzle_->clear();
}

// Two passes: sets with id 0 or more first, each prefixed with "*", then those with a negative id.
// E.g. ids 3, -1, 5 appear as "*" plus the names of 3 and 5, then the name of -1. With null sets
// the list stays empty.
void CPlovSysToolbar::refreshSetList(CDBSets* sets) {
  QComboBox* l = list(1024);
  QSignalBlocker block(l);
  l->clear();
  for (int pass = 0; pass < 2 && sets; ++pass) {
    for (int i = 0; i < sets->size(); ++i) {
      const CDBSetItem& s = sets->item(i);
      if (s.erased || (pass == 0) != (s.id >= 0)) continue;
      const auto avail = s.availableElements();
      if (std::any_of(avail.begin(), avail.end(), [](CElem* e) { return e && e->archived; })) continue;
      l->addItem((pass == 0 ? "*" : "") + platform::toQString(s.name), s.id);
    }
  }
  l->setCurrentIndex(l->count() ? 0 : -1);
  showFullNames(l);
  listChanged(1024);
}

void CPlovSysToolbar::showFullNames(QComboBox* l) {
  // Every entry carries its full name as its tooltip, and the open list is
  // as wide as the longest name needs.
  int widest = 0;
  const QFontMetrics metrics(l->view()->font());
  for (int i = 0; i < l->count(); ++i) {
    const QString text = l->itemText(i);
    l->setItemData(i, text, Qt::ToolTipRole);
    widest = std::max(widest, metrics.horizontalAdvance(text));
  }
  l->view()->setTextElideMode(Qt::ElideNone);
  // E.g. a widest name of 200 px, an average character of 7 px and a 15 px scroll bar give a popup
  // at least 229 px wide.
  l->view()->setMinimumWidth(widest + 2 * metrics.averageCharWidth() + l->view()->verticalScrollBar()->sizeHint().width());
  l->setToolTip(l->currentText());
}

int CPlovSysToolbar::sectionCount() const { return static_cast<int>(sections_.size()); }
// at() throws for an index outside the sections.
QToolButton* CPlovSysToolbar::sectionHeading(int i) const { return sections_.at(static_cast<size_t>(i)).first; }
QWidget* CPlovSysToolbar::sectionBody(int i) const { return sections_.at(static_cast<size_t>(i)).second; }

void CPlovSysToolbar::openSectionOf(QAbstractButton* tool) {
  auto it = toolSection_.find(tool);
  if (it == toolSection_.end() || it->second < 0) return;
  // Checking the heading runs its toggled handler, which shows the body; no click happens, so
  // userFolded_ stays as it is.
  sectionHeading(it->second)->setChecked(true);
  // Shown where the palette scrolls, once the section has its room.
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(w)) {
      // Scrolled on the next event-loop turn, after the layout has given the opened section its
      // size; the guarded pointer skips the scroll if the button is gone by then.
      QPointer<QAbstractButton> button(tool);
      QTimer::singleShot(0, area, [area, button] {
        if (button) area->ensureWidgetVisible(button, 0, 8);
      });
      break;
    }
}

void CPlovSysToolbar::foldToHeight(int height) {
  // Sections open from the top while the palette fits; the one of the tool
  // in use stays open.
  int used = layout()->contentsMargins().top() + layout()->contentsMargins().bottom();
  const int spacing = layout()->spacing();
  const QAbstractButton* active = tools_->checkedButton();
  const int activeSection = active && toolSection_.count(active) ? toolSection_.at(active) : -1;
  // Headings always count. E.g. height 400, no margins, spacing 2 and three headings of 20 give
  // 66; bodies of 150, 200 and 100 then give 218 (open), 420 (closed) and 320 (open), so a later,
  // smaller section can open after a larger one stayed closed.
  for (const auto& [heading, body] : sections_) used += heading->sizeHint().height() + spacing;
  for (size_t i = 0; i < sections_.size(); ++i) {
    const int room = sections_[i].second->sizeHint().height() + spacing;
    // The active section opens even past the height, and its room counts against the sections
    // after it.
    const bool open = static_cast<int>(i) == activeSection || used + room <= height;
    if (open) used += room;
    // setChecked, not a click, so this does not set userFolded_.
    sections_[i].first->setChecked(open);
  }
}

void CPlovSysToolbar::followHeightOf(QWidget* viewport) {
  // From now on, resizes of the viewport refold the palette.
  viewport_ = viewport;
  viewport->installEventFilter(this);
}

bool CPlovSysToolbar::eventFilter(QObject* watched, QEvent* e) {
  // Refolds only until the user folds a section by hand, and ignores a zero height.
  if (watched == viewport_ && e->type() == QEvent::Resize && !userFolded_ && viewport_->height() > 0)
    foldToHeight(viewport_->height());
  // The event always goes on to its target.
  return QWidget::eventFilter(watched, e);
}

void CPlovSysToolbar::listChanged(int id) {
  QComboBox* l = list(id);
  if (!l) return;
  // Index -1 gives a null element.
  auto* e = static_cast<CElem*>(l->currentIndex() >= 0 ? l->currentData().value<void*>() : nullptr);
  switch (id) {
    case 1022:
      choice_.rotaryBody = e;
      choice_.rotaryNozzleRow = 0;
      // A new rotary body starts at nozzle row 0, whose name the row field shows.
      if (rotaryRow_) rotaryRow_->setText(rotaryRowName(e, 0));
      break;
    case 1023: choice_.staticBody = e; break;
    case 1033: choice_.microElem = e; break;
    case 1030:
      choice_.hadarInsert = e;
      choice_.hadarInsertRow = 0;
      // A new insert starts at row 0, whose name the row field shows.
      if (hadarRow_) hadarRow_->setText(insertRowName(e, 0));
      break;
    case 1032: choice_.rwsElem = e; break;
    case 1031: choice_.dripLineType = e; break;
    case 1035: choice_.valveBoxElem = e; break;
    case 1025: choice_.valveElem = e; break;
    case 1028: choice_.controllerElem = e; break;
    case 1039: choice_.sensorElem = e; break;
    // The set list stores a set id rather than a record, and 0 when nothing is chosen.
    case 1024: choice_.setId = l->currentIndex() >= 0 ? l->currentData().toInt() : 0; break;
    default: break;
  }
}

void CPlovSysToolbar::setRotaryNozzleRow(int row) {
  choice_.rotaryNozzleRow = row;
  // The field shows the name of that row for the current rotary body.
  rotaryRow_->setText(rotaryRowName(choice_.rotaryBody, row));
}

void CPlovSysToolbar::setInsertNozzleRow(int row) {
  choice_.hadarInsertRow = row;
  hadarRow_->setText(insertRowName(choice_.hadarInsert, row));
}

void CPlovSysToolbar::setStaticNozzle(CElem* nozzle) {
  choice_.staticNozzle = nozzle;
  staticNozzle_->setText(platform::toQString(recordName(nozzle)));
}

void CPlovSysToolbar::mousePressEvent(QMouseEvent* e) {
  // Only presses that reach the palette itself, not its child controls, start a drag, and only
  // while dragBar_ is set.
  if (e->button() != Qt::LeftButton || !dragBar_) return QWidget::mousePressEvent(e);
  dragging_ = true;
  pressY_ = e->globalPosition().toPoint().y();
  pressValue_ = dragBar_->value();
  setCursor(Qt::ClosedHandCursor);
}

// E.g. pressed at y 500 with value 100, moving to y 460 sets 140: dragging up scrolls down.
void CPlovSysToolbar::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_ || !dragBar_) return QWidget::mouseMoveEvent(e);
  // Within the bar's range: a palette shorter than the frame stays put.
  dragBar_->setValue(pressValue_ - (e->globalPosition().toPoint().y() - pressY_));
}

void CPlovSysToolbar::mouseReleaseEvent(QMouseEvent* e) {
  if (!dragging_) return QWidget::mouseReleaseEvent(e);
  dragging_ = false;
  setCursor(Qt::OpenHandCursor);
}

// An exclusive group does not let its checked button be unchecked, so exclusivity is off while all
// are cleared; the toggled(false) signals this sends request no tool.
void CPlovSysToolbar::releasePaletteButtons() {
  tools_->setExclusive(false);
  for (QAbstractButton* b : tools_->buttons()) b->setChecked(false);
  tools_->setExclusive(true);
}
