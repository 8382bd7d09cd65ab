/*
 * Builds the sprinkler layout dialog, plus two parts other dialogs share: the head family rows
 * (body, nozzles, pattern) and the closing row of preview buttons. Combo items carry catalogue
 * elements as void* in their data and nozzle kinds as ints under kKindRole; FamilyRows::read turns
 * the current items back into layout::Options. compute checks the pressure, fills options_, runs
 * layout::layOut, passes the result to the preview callback and writes the figures. "Zastosuj"
 * turns on only at the end of a successful compute, and each input edit turns it off, so accepting
 * uses the result_ and options_ of the preview on screen. The destructor sends an empty result so
 * the outline leaves the plan.
 */
#include "app/layout_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <cstring>

#include "app/small_dialogs.h"
#include "document/graphic_plane.h"
#include "objects/static_sprinkler.h"
#include "partix.h"
#include "platform/qt_text.h"
#include "startup/application.h"

namespace {

// Numbers use Polish formatting to match the texts: 2.5 with one decimal shows as "2,5".
QString number(double v, int decimals) { return QLocale(QLocale::Polish).toString(v, 'f', decimals); }

// The element's name is a fixed array that may have no terminator; strnlen keeps the copy within
// the array's size.
QString nameOf(const CElem* e) {
  return platform::toQString(std::string(e->data->name, strnlen(e->data->name, sizeof e->data->name)));
}

// The nozzle list's items: a kind (the role below) or one nozzle's series.
constexpr int kKindRole = Qt::UserRole;
// kNozzleRole holds a nozzle series' CElem*; kKindRole holds a NozzleKind as an int, or -1 for a
// series item.
constexpr int kNozzleRole = Qt::UserRole + 1;

}  // namespace

namespace {

// Two passes over the catalogue list put every rotary body before every static one; elements with
// no data, archived or deleted are skipped. Each item's data is its CElem* stored as void*.
void fillSprinklerBodies(QComboBox* bodies) {
  // Rotary bodies first, then the static ones.
  for (int kind : {kKindSprinkler, kKindStaticBody})
    for (CElem* e = application().catalogue.head; e; e = e->next)
      if (static_cast<int>(e->kind) == kind && e->data && !e->archived && !e->deleted)
        bodies->addItem(nameOf(e), QVariant::fromValue(static_cast<void*>(e)));
}

void fillNozzleChoices(QComboBox* nozzles) {
  // The texts are only marked for translation here and are translated through qtr in the same
  // "CDlgLayout" context as they are added.
  const std::pair<const char*, layout::NozzleKind> kinds[] = {
      {QT_TRANSLATE_NOOP("CDlgLayout", "Dysze zraszające regulowane"), layout::NozzleKind::Adjustable},
      {QT_TRANSLATE_NOOP("CDlgLayout", "Dysze zraszające stałe"), layout::NozzleKind::Fixed},
      {QT_TRANSLATE_NOOP("CDlgLayout", "Dysze rotacyjne"), layout::NozzleKind::Rotary},
      {QT_TRANSLATE_NOOP("CDlgLayout", "Dysze pasowe"), layout::NozzleKind::Strip},
  };
  for (const auto& [text, kind] : kinds) {
    nozzles->addItem(platform::qtr("CDlgLayout", text));
    nozzles->setItemData(nozzles->count() - 1, static_cast<int>(kind), kKindRole);
  }
  // A separator, then one item per nozzle series from staticNozzleChoices; -1 under kKindRole is
  // how read tells a series item from a kind.
  nozzles->insertSeparator(nozzles->count());
  for (CElem* e : staticNozzleChoices(application().catalogue.head)) {
    nozzles->addItem(platform::qtr("CDlgLayout", "Seria dyszy: %1").arg(nameOf(e)));
    nozzles->setItemData(nozzles->count() - 1, -1, kKindRole);
    nozzles->setItemData(nozzles->count() - 1, QVariant::fromValue(static_cast<void*>(e)), kNozzleRole);
  }
}

}  // namespace

// Turns the current items into options; the catalogue head is set every time, so the layout can
// search for nozzles itself.
void FamilyRows::read(layout::Options& options) const {
  options.pattern = static_cast<layout::Pattern>(pattern->currentData().toInt());
  options.body = static_cast<CElem*>(bodies->currentData().value<void*>());
  options.catalogue = application().catalogue.head;
  // Nozzle and kind are reset first, so a rotary body never keeps an earlier static choice.
  options.nozzle = nullptr;
  options.nozzleKind = layout::NozzleKind::Any;
  // The nozzle row counts only for a static body: a kind of 0 or more picks a nozzle kind, and -1
  // takes the series' element from kNozzleRole.
  if (options.body && options.body->kind == kKindStaticBody) {
    const int kind = nozzles->currentData(kKindRole).toInt();
    if (kind >= 0) options.nozzleKind = static_cast<layout::NozzleKind>(kind);
    else options.nozzle = static_cast<CElem*>(nozzles->currentData(kNozzleRole).value<void*>());
  }
}

FamilyRows addFamilyRows(QFormLayout* form, QWidget* parent) {
  FamilyRows rows;
  // Each combo gets an object name so it can be found, an accessible name, and a form row labelled
  // with a colon.
  auto combo = [&](const char* name, const QString& label) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setAccessibleName(label);
    form->addRow(label + ":", c);
    return c;
  };
  rows.bodies = combo("body", platform::qtr("CDlgLayout", "Korpus zraszacza"));
  fillSprinklerBodies(rows.bodies);
  rows.nozzles = combo("nozzles", platform::qtr("CDlgLayout", "Dysze"));
  fillNozzleChoices(rows.nozzles);
  rows.pattern = combo("pattern", platform::qtr("CDlgLayout", "Układ"));
  rows.pattern->addItem(platform::qtr("CDlgLayout", "Najlepszy z obu"), static_cast<int>(layout::Pattern::Best));
  rows.pattern->addItem(platform::qtr("CDlgLayout", "Kwadratowy"), static_cast<int>(layout::Pattern::Square));
  rows.pattern->addItem(platform::qtr("CDlgLayout", "Trójkątny"), static_cast<int>(layout::Pattern::Triangular));
  QComboBox* bodies = rows.bodies;
  QComboBox* nozzles = rows.nozzles;
  // The lambda captures the two combo pointers by value, because rows is returned by value and the
  // connection outlives this call.
  auto bodyChanged = [bodies, nozzles] {
    const auto* body = static_cast<const CElem*>(bodies->currentData().value<void*>());
    nozzles->setEnabled(body && body->kind == kKindStaticBody);
  };
  // Run once now, so the nozzle row starts enabled or disabled to match the first body.
  bodyChanged();
  QObject::connect(bodies, &QComboBox::currentIndexChanged, parent, bodyChanged);
  return rows;
}

// Adds the figures label at the given minimum height, then a row with "Podgląd" on the left and
// "Zastosuj" and "Anuluj" on the right after a stretch.
PreviewButtons addPreviewButtons(QDialog* dialog, QBoxLayout* layout, int figuresHeight) {
  PreviewButtons b;
  b.figures = new QLabel(dialog);
  b.figures->setObjectName("figures");
  b.figures->setAccessibleName(platform::qtr("CDlgLayout", "Wyniki"));
  b.figures->setWordWrap(true);
  b.figures->setMinimumHeight(figuresHeight);
  layout->addWidget(b.figures);
  auto* buttons = new QHBoxLayout;
  b.look = namedButton(platform::qtr("CDlgLayout", "Podgląd"), dialog);
  // "Podgląd" is the default button, so Enter previews instead of accepting.
  b.look->setDefault(true);
  b.apply = namedButton(platform::qtr("CDlgLayout", "Zastosuj"), dialog);
  // Accepting is off until a preview has succeeded.
  b.apply->setEnabled(false);
  QPushButton* cancel = namedButton(platform::qtr("CDlgLayout", "Anuluj"), dialog);
  buttons->addWidget(b.look);
  buttons->addStretch();
  buttons->addWidget(b.apply);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  QObject::connect(b.apply, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return b;
}

// The dialog keeps references to the plan and the area, so both must outlive it.
CDlgLayout::CDlgLayout(const CGraphicPlane& doc, const CPrimitive& area, double networkPressure,
                       std::function<void(const layout::Result&, const layout::Options&)> preview, QWidget* parent)
    : QDialog(parent), doc_(doc), area_(area), preview_(std::move(preview)) {
  setWindowTitle(tr("Rozmieść zraszacze"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  const FamilyRows family = addFamilyRows(form, this);
  bodies_ = family.bodies;
  nozzles_ = family.nozzles;
  pattern_ = family.pattern;
  spacing_ = new QDoubleSpinBox(this);
  spacing_->setObjectName("spacing");
  spacing_->setAccessibleName(tr("Rozstaw [% zasięgu]"));
  // Spacing is a percentage of the throw between 30 and 120; the default of 100 puts heads one
  // throw apart.
  spacing_->setRange(30, 120);
  spacing_->setDecimals(0);
  spacing_->setSingleStep(5);
  spacing_->setValue(100);
  spacing_->setSuffix(tr(" % zasięgu"));
  form->addRow(tr("Rozstaw:"), spacing_);
  // A positive network pressure is the default, with a note saying where it came from; otherwise
  // the plan's source pressure is used, shown with two decimals.
  const bool fromNetwork = networkPressure > 0;
  pressure_ = new QLineEdit(number(fromNetwork ? networkPressure : doc.sourcePressure, 2), this);
  pressure_->setObjectName("pressure");
  pressure_->setAccessibleName(tr("Ciśnienie pracy [atm]"));
  form->addRow(tr("Ciśnienie pracy [atm]:"), pressure_);
  if (fromNetwork) {
    auto* note = new QLabel(tr("Ciśnienie, które daje tu sieć rur."), this);
    note->setObjectName("pressureNote");
    form->addRow(QString(), note);
  }
  throwOver_ = new QCheckBox(tr("Woda może padać na budynki, nawierzchnie i wodę"), this);
  throwOver_->setObjectName("throwOver");
  form->addRow(QString(), throwOver_);
  layout->addLayout(form);
  const PreviewButtons end = addPreviewButtons(this, layout, 60);
  figures_ = end.figures;
  apply_ = end.apply;
  resize(560, 340);
  connect(end.look, &QPushButton::clicked, this, &CDlgLayout::compute);
  // Each input edit turns accepting off until the next preview.
  for (QComboBox* c : {bodies_, nozzles_, pattern_})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { apply_->setEnabled(false); });
  connect(spacing_, &QDoubleSpinBox::valueChanged, this, [this] { apply_->setEnabled(false); });
  connect(pressure_, &QLineEdit::textEdited, this, [this] { apply_->setEnabled(false); });
  connect(throwOver_, &QCheckBox::toggled, this, [this] { apply_->setEnabled(false); });
}

// The destructor takes the preview off the plan through the callback.
CDlgLayout::~CDlgLayout() { clearPreview(); }

void CDlgLayout::clearPreview() {
  // A default-built Result is what tells the callback to remove the outline; options_ passes on
  // the last options.
  if (preview_) preview_(layout::Result{}, options_);
}

bool CDlgLayout::compute() {
  apply_->setEnabled(false);
  // The pressure must parse as a decimal and lie in (0, 20] atm; otherwise the preview is cleared
  // and compute returns false.
  const auto p = strictDecimalText(pressure_->text());
  if (!p || *p <= 0 || *p > 20) {
    figures_->setText(tr("Podaj ciśnienie pracy w atmosferach, większe od zera."));
    clearPreview();
    return false;
  }
  // Options start from defaults on each compute, so nothing carries over from an earlier run.
  options_ = layout::Options{};
  FamilyRows{bodies_, nozzles_, pattern_}.read(options_);
  // The percentage becomes a share: 80 gives 0.8.
  options_.spacingShare = spacing_->value() / 100.0;
  options_.pressureAtm = *p;
  options_.throwOverHardSurfaces = throwOver_->isChecked();
  result_ = layout::layOut(doc_, area_, options_);
  // A failed layout shows its error and clears the preview; accepting stays off.
  if (!result_.ok) {
    figures_->setText(platform::toQString(result_.error));
    clearPreview();
    return false;
  }
  if (preview_) preview_(result_, options_);
  // Strips take precedence; otherwise the word follows the pattern, with square for anything not
  // triangular.
  const QString pattern = result_.strips                                   ? tr("pasami")
                          : result_.pattern == layout::Pattern::Triangular ? tr("trójkątny")
                                                                           : tr("kwadratowy");
  figures_->setText(tr("Zraszaczy: %1, wydatek %2 m³/h, układ %3, rozstaw %4 m. CU %5 %, DU lq %6 %, "
                       "opad średni %7 mm/h, poza obszar %8 % wody, bez wody %9 % obszaru.")
                        .arg(result_.heads.size())
                        .arg(number(result_.flowM3H, 2), pattern, number(result_.spacingM, 1),
                             number(result_.figures.cu, 0), number(result_.figures.duLq, 0),
                             number(result_.figures.meanMmH, 1), number(result_.thrownOutsidePct, 1),
                             number(result_.dryPct, 1)));
  // Each figure is checked against its own target: CU 85 %, DU lq 75 %, under 5 % of the water
  // outside the area. Example: CU 80, DU 78, 3 % outside lists only "CU 80 % (cel 85 %)".
  if (!layout::reachesTarget(result_)) {
    // What falls short, each against its target.
    QStringList missed;
    if (result_.figures.cu < 85) missed << tr("CU %1 % (cel 85 %)").arg(number(result_.figures.cu, 0));
    if (result_.figures.duLq < 75)
      missed << tr("DU lq %1 % (cel 75 %)").arg(number(result_.figures.duLq, 0));
    if (result_.thrownOutsidePct >= 5)
      missed << tr("%1 % wody poza obszarem (cel do 5 %)").arg(number(result_.thrownOutsidePct, 1));
    QString text = tr("\nTa rodzina zraszaczy nie osiąga tu celu: %1.").arg(missed.join(", "));
    // The hint depends on the layout: strip nozzles water a strip's edges more weakly, and other
    // layouts are pointed to the area's narrowest width.
    if (result_.strips) text += tr(" Dysze pasowe zraszają brzegi pasa słabiej niż środek.");
    else text += tr(" Obszar ma %1 m szerokości: spróbuj rodziny o innym zasięgu.").arg(number(result_.narrowestM, 1));
    figures_->setText(figures_->text() + text);
  }
  // Accepting turns on even when targets are missed; the shortfall appears only in the text.
  apply_->setEnabled(true);
  return true;
}
