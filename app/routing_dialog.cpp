/*
 * Builds the dialog that collects routing choices and returns them as routing::Options. The
 * section combo holds -1 for all sections or a zero-based section index. The valve and valve-box
 * combos are filled from the catalogue's linked list, and each item stores its element pointer as
 * a void* in its data, with a null first entry meaning no particular element. A checkable pipe
 * list, shared with other dialogs through pipeTypeList and checkedPipes, supplies the allowed
 * pipes. options() reads the current widget state each time it is called.
 */
#include "app/routing_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

#include "app/small_dialogs.h"
#include "document/graphic_plane.h"
#include "hydraulics/pipe_sizing.h"
#include "partix.h"
#include "platform/qt_text.h"
#include "sections/section_list.h"
#include "startup/application.h"

namespace {

// The name field is a fixed-size char array that may be full with no terminator, so strnlen caps
// the length at the array size before the bytes go through the platform text conversion.
QString nameOf(const CElem* e) {
  return platform::toQString(std::string(e->data->name, strnlen(e->data->name, sizeof e->data->name)));
}

// Stored as void* so QVariant can hold the pointer without registering CElem; checkedPipes and
// options() cast it back from value<void*>().
QVariant pointer(CElem* e) { return QVariant::fromValue(static_cast<void*>(e)); }

}  // namespace

// Every candidate from network::sizingCandidates starts checked, with its element pointer in
// Qt::UserRole; the list's height is capped at 100 px to keep the form compact.
QListWidget* pipeTypeList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName("pipes");
  list->setAccessibleName(platform::qtr("CDlgRoute", "Rury do wyboru"));
  for (CElem* e : network::sizingCandidates(application().catalogue.head)) {
    auto* item = new QListWidgetItem(nameOf(e), list);
    item->setData(Qt::UserRole, pointer(e));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  list->setMaximumHeight(100);
  return list;
}

// Returns the pointers of the checked items in list order, or an empty vector when none is
// checked.
std::vector<CElem*> checkedPipes(const QListWidget* list) {
  std::vector<CElem*> out;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->checkState() == Qt::Checked)
      out.push_back(static_cast<CElem*>(list->item(i)->data(Qt::UserRole).value<void*>()));
  return out;
}

CDlgRoute::CDlgRoute(const CGraphicPlane&, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Poprowadź rury"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* about = new QLabel(tr("Głowice, do których nie prowadzi jeszcze żadna rura, dostają zawór sekcji w studzience "
                              "przy głowicach od strony źródła wody, rury boczne po najkrótszym drzewie omijającym "
                              "budynki i wodę oraz rurę główną od źródła; potem program dobiera średnice rur."),
                           this);
  about->setWordWrap(true);
  layout->addWidget(about);
  auto* form = new QFormLayout;
  section_ = new QComboBox(this);
  section_->setObjectName("section");
  section_->setAccessibleName(tr("Sekcja"));
  // -1 is the all-sections choice and is passed unchanged into Options::section.
  section_->addItem(tr("Wszystkie sekcje"), -1);
  const CSectionList& sections = sectionList();
  for (int i = 0; i < sections.count(); ++i) {
    // Labels count from 1 while the stored data is the zero-based index, so the second section
    // reads "Sekcja 2" but carries 1.
    const QString text = sections.item(i).desc.empty()
                             ? tr("Sekcja %1").arg(i + 1)
                             : tr("Sekcja %1 – %2").arg(i + 1).arg(platform::toQString(sections.item(i).desc));
    section_->addItem(text, i);
  }
  form->addRow(tr("Sekcja:"), section_);
  CElem* head = application().catalogue.head;
  valve_ = new QComboBox(this);
  valve_->setObjectName("valve");
  valve_->setAccessibleName(tr("Zawór sekcji"));
  // The null pointer is the default entry and reaches Options::valve as nullptr.
  valve_->addItem(tr("Pierwszy, który przeniesie wydatek sekcji"), pointer(nullptr));
  box_ = new QComboBox(this);
  box_->setObjectName("valveBox");
  box_->setAccessibleName(tr("Studzienka zaworów"));
  box_->addItem(tr("Pierwsza z bazy danych"), pointer(nullptr));
  // Only live entries with data are offered: archived or deleted elements are skipped, and each
  // remaining element joins the valve list or the box list by its kind.
  for (CElem* e = head; e; e = e->next) {
    if (!e->data || e->archived || e->deleted) continue;
    if (e->kind == kKindValve) valve_->addItem(nameOf(e), pointer(e));
    if (e->kind == kKindValveBox) box_->addItem(nameOf(e), pointer(e));
  }
  form->addRow(tr("Zawór sekcji:"), valve_);
  form->addRow(tr("Studzienka zaworów:"), box_);
  pipes_ = pipeTypeList(this);
  form->addRow(tr("Rury do wyboru:"), pipes_);
  layout->addLayout(form);
  auto* buttons = new QHBoxLayout;
  QPushButton* run = namedButton(tr("Poprowadź"), this);
  run->setDefault(true);
  QPushButton* cancel = namedButton(tr("Anuluj"), this);
  buttons->addStretch();
  buttons->addWidget(run);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(run, &QPushButton::clicked, this, &QDialog::accept);
  // Sizing needs at least one pipe to choose from.
  connect(pipes_, &QListWidget::itemChanged, this, [this, run] { run->setEnabled(!checkedPipes(pipes_).empty()); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(520, 260);
}

// sectionCount is read from the section list at call time, not when the dialog was built; null
// valve or valveBox means the default row is selected.
routing::Options CDlgRoute::options() const {
  routing::Options o;
  o.section = section_->currentData().toInt();
  o.sectionCount = sectionList().count();
  o.catalogue = application().catalogue.head;
  o.valve = static_cast<CElem*>(valve_->currentData().value<void*>());
  o.valveBox = static_cast<CElem*>(box_->currentData().value<void*>());
  o.allowedPipes = checkedPipes(pipes_);
  return o;
}
