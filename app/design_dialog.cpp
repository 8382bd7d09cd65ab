/*
 * Builds the automatic design window and runs a design from it. The constructor lists the watered
 * areas with their size in square metres and fills the head family, share, narrow-part body, valve
 * and pipe choices; any change to these turns "Zastosuj" off until the next preview. compute()
 * gathers the choices into options_, and run() works the design on a copy of the plan on a worker
 * thread while a nested event loop keeps the window live. compute() may then ask whether to
 * replace an earlier design and run once more, hands the result to the preview callback and writes
 * the figures. The stop button and reject() only set stopAsked_, which the design's progress
 * callback reads.
 */
#include "app/design_dialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QEventLoop>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>

#include "app/layout_dialog.h"
#include "app/routing_dialog.h"
#include "app/small_dialogs.h"
#include "document/graphic_plane.h"
#include "document/terrain.h"
#include "hydraulics/pipe_sizing.h"
#include "partix.h"
#include "platform/message_sink.h"
#include "platform/qt_text.h"
#include "sections/section_list.h"
#include "startup/application.h"
#include "watering/coverage.h"

namespace {

// Polish form with a decimal comma, so number(12.5, 1) gives "12,5".
QString number(double v, int decimals) { return QLocale(QLocale::Polish).toString(v, 'f', decimals); }

// The name field is a fixed-size char array that may have no terminator; strnlen stops at its
// size, so the copy never reads past the array.
QString nameOf(const CElem* e) {
  return platform::toQString(std::string(e->data->name, strnlen(e->data->name, sizeof e->data->name)));
}

// Any fill kind other than the four listed is shown as "Inne".
QString surfaceName(int fill) {
  switch (fill) {
    case kFillLawn: return platform::qtr("CDlgDesign", "Trawnik");
    case kFillFlowers: return platform::qtr("CDlgDesign", "Kwiaty");
    case kFillTrees: return platform::qtr("CDlgDesign", "Drzewa i krzewy");
    case kFillHedge: return platform::qtr("CDlgDesign", "Żywopłot");
    default: return platform::qtr("CDlgDesign", "Inne");
  }
}

}  // namespace

CDlgDesign::CDlgDesign(const CGraphicPlane& doc, const CPrimitive* selected,
                       std::function<void(const design::Result&)> preview, QWidget* parent)
    : QDialog(parent), doc_(doc), preview_(std::move(preview)) {
  setWindowTitle(tr("Zaprojektuj automatycznie"));
  setAccessibleName(windowTitle());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Obszary do nawadniania:"), this));
  areas_ = new QListWidget(this);
  areas_->setObjectName("areas");
  areas_->setAccessibleName(tr("Obszary"));
  // Plan units in one metre. The polygon's area below is in plan units squared, and dividing by
  // this value squared turns it into m².
  const double unitsPerMetre = metresToPlanUnits(1.0, doc.scaleDenominator, doc.pixelsPerCm);
  // Counts every undeleted terrain object, watered or not, so an area's number matches its place
  // among undeleted terrain. Only watered ones become rows, pushed to candidates_ in the same
  // order, so row i is candidates_[i].
  int number_ = 0;
  for (const auto& p : doc.terrain()) {
    if (p->deleted) continue;
    ++number_;
    if (!isWateredSurface(*p)) continue;
    const std::vector<PointD> poly = terrainPolygon(*p, 48);
    double twice = 0;
    // Shoelace sum: j trails i and starts at the last vertex, so the closing edge counts too. For
    // the square (0,0),(2,0),(2,2),(0,2) the terms are 0, 0, 4 and 4, giving twice = 8 and an area
    // of 4.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) twice += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    auto* item = new QListWidgetItem(tr("%1. %2, %3 m²")
                                         .arg(number_)
                                         .arg(surfaceName(p->fillKind), number(std::abs(twice) / 2 / (unitsPerMetre * unitsPerMetre), 0)),
                                     areas_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Only the area selected on the plan starts checked; when selected is null, no row does.
    item->setCheckState(p.get() == selected ? Qt::Checked : Qt::Unchecked);
    candidates_.push_back(p.get());
  }
  areas_->setMaximumHeight(110);
  layout->addWidget(areas_);
  auto* form = new QFormLayout;
  const FamilyRows family = addFamilyRows(form, this);
  bodies_ = family.bodies;
  nozzles_ = family.nozzles;
  pattern_ = family.pattern;
  share_ = new QDoubleSpinBox(this);
  share_->setObjectName("share");
  share_->setAccessibleName(tr("Udział wydajności źródła"));
  // A percentage that compute() divides by 100, so the default of 90 becomes a capacityShare of
  // 0.9.
  share_->setRange(5, 100);
  share_->setDecimals(0);
  share_->setValue(90);
  share_->setSuffix(tr(" % wydajności źródła"));
  form->addRow(tr("Sekcje do:"), share_);
  // The narrow parts of an area, where rotors would throw past its edges.
  narrow_ = new QComboBox(this);
  narrow_->setObjectName("narrow");
  narrow_->setAccessibleName(tr("Wąskie części obszarów"));
  for (CElem* e = application().catalogue.head; e; e = e->next)
    if (e->kind == kKindStaticBody && e->data && !e->archived && !e->deleted)
      narrow_->addItem(tr("Dysze statyczne: %1").arg(nameOf(e)), QVariant::fromValue(static_cast<void*>(e)));
  // The last entry carries null, meaning the narrow parts keep the same body as the rest.
  narrow_->addItem(tr("Ten sam korpus co reszta"), QVariant::fromValue(static_cast<void*>(nullptr)));
  form->addRow(tr("Wąskie części:"), narrow_);
  // Only rotors have narrow parts of their own.
  auto rotorsChosen = [this] {
    const auto* body = static_cast<CElem*>(bodies_->currentData().value<void*>());
    narrow_->setEnabled(body && body->kind == kKindSprinkler);
  };
  connect(bodies_, &QComboBox::currentIndexChanged, this, rotorsChosen);
  // Run once so the combo's state matches the body shown at start.
  rotorsChosen();
  valve_ = new QComboBox(this);
  valve_->setObjectName("valve");
  valve_->setAccessibleName(tr("Zawór sekcji"));
  // The first entry carries null, so no valve is fixed by the user.
  valve_->addItem(tr("Pierwszy, który przeniesie wydatek sekcji"), QVariant::fromValue(static_cast<void*>(nullptr)));
  for (CElem* e = application().catalogue.head; e; e = e->next)
    if (e->kind == kKindValve && e->data && !e->archived && !e->deleted)
      valve_->addItem(nameOf(e), QVariant::fromValue(static_cast<void*>(e)));
  form->addRow(tr("Zawór sekcji:"), valve_);
  pipes_ = pipeTypeList(this);
  form->addRow(tr("Rury do wyboru:"), pipes_);
  layout->addLayout(form);
  const PreviewButtons end = addPreviewButtons(this, layout, 80);
  figures_ = end.figures;
  look_ = end.look;
  apply_ = end.apply;
  // While a design works: how far it is, and a way to stop it.
  auto* working = new QHBoxLayout;
  progress_ = new QProgressBar(this);
  progress_->setObjectName("progress");
  progress_->setAccessibleName(tr("Postęp projektowania"));
  progress_->setTextVisible(false);
  stop_ = new QPushButton(tr("Zatrzymaj"), this);
  stop_->setObjectName("Zatrzymaj");
  stop_->setAccessibleName(stop_->text());
  working->addWidget(progress_, 1);
  working->addWidget(stop_);
  // Inserted before the layout's last item rather than appended.
  layout->insertLayout(layout->count() - 1, working);
  progress_->hide();
  stop_->hide();
  // Only sets the flag that the progress callback returns, and disables the button so a second
  // press does nothing more.
  connect(stop_, &QPushButton::clicked, this, [this] {
    stopAsked_ = true;
    stop_->setEnabled(false);
  });
  resize(480, 500);
  connect(end.look, &QPushButton::clicked, this, &CDlgDesign::compute);
  // Any change of an input turns "Zastosuj" off, so only a result computed from the inputs as they
  // now stand can be applied.
  for (QComboBox* c : {bodies_, nozzles_, pattern_, narrow_, valve_})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { apply_->setEnabled(false); });
  connect(share_, &QDoubleSpinBox::valueChanged, this, [this] { apply_->setEnabled(false); });
  for (QListWidget* l : {areas_, pipes_})
    connect(l, &QListWidget::itemChanged, this, [this] { apply_->setEnabled(false); });
  // Other areas: ask again whether to replace what stands in them.
  connect(areas_, &QListWidget::itemChanged, this, [this] { replaceAgreed_ = false; });
}

// Hands the preview an empty result, as compute() does when it has nothing to show.
CDlgDesign::~CDlgDesign() {
  if (preview_) preview_(design::Result{});
}

void CDlgDesign::reject() {
  // Closing while a design works stops it first; the window closes when it has.
  if (running_) {
    stopAsked_ = true;
    closeWhenStopped_ = true;
    stop_->setEnabled(false);
    return;
  }
  QDialog::reject();
}

design::Result CDlgDesign::run(const design::Options& options) {
  running_ = true;
  stopAsked_ = false;
  // The design works on a copy of the plan, so that nothing the window does
  // meanwhile (painting) meets it; the areas are the copy's.
  auto copy = std::make_unique<CGraphicPlane>(ScratchPlan{});
  design::copyPlan(doc_, *copy);
  design::Options o = options;
  // Each chosen area is swapped for the copy's object at the same index in terrain(); the lookup
  // assumes the copy keeps doc_'s terrain order.
  for (const CPrimitive*& area : o.areas)
    for (size_t t = 0; t < doc_.terrain().size(); ++t)
      if (doc_.terrain()[t].get() == area) {
        area = copy->terrain()[t].get();
        break;
      }
  // Atomics because the worker writes them and the timer reads them on the GUI thread. Since total
  // never falls below 1, the first tick takes the bar out of its busy 0..0 range.
  std::atomic<int> done{0}, total{1};
  // Called on the worker thread; returning false asks the design to stop.
  o.progress = [this, &done, &total](int d, int t) {
    done = d;
    total = std::max(1, t);
    return !stopAsked_.load();
  };
  // The section list and sets are taken on the GUI thread before the worker starts. The worker's
  // lambda holds references to these locals, which outlive it because run() waits for the thread.
  const CSectionList sections = sectionList();
  const CDBSets* sets = application().sets.get();
  design::Result result;

  // Disabling the inputs, look_ included, keeps the options fixed and keeps compute() from being
  // started again while the design works.
  const QList<QWidget*> inputs = {areas_, bodies_, nozzles_, pattern_, narrow_, share_, valve_, pipes_, look_};
  for (QWidget* w : inputs) w->setEnabled(false);
  apply_->setEnabled(false);
  progress_->setRange(0, 0);
  progress_->show();
  stop_->setEnabled(true);
  stop_->show();
  stop_->setFocus();
  figures_->setText(tr("Projektowanie…"));
  QEventLoop loop;
  std::unique_ptr<QThread> worker(
      QThread::create([&result, &copy, &sections, sets, &o] { result = design::plan(*copy, sections, sets, o); }));
  // Connected before start() so the finished signal cannot be missed. The loop then handles
  // painting, the stop button and Esc until the worker ends.
  connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
  QTimer tick;
  connect(&tick, &QTimer::timeout, this, [this, &done, &total] {
    progress_->setRange(0, total);
    progress_->setValue(done);
  });
  tick.start(100);
  worker->start();
  loop.exec();
  // Makes sure the thread function has returned before result is read and worker is destroyed.
  worker->wait();
  tick.stop();
  progress_->hide();
  stop_->hide();
  for (QWidget* w : inputs) w->setEnabled(true);
  // Re-enabling every input also enabled narrow_, so the rotors-only rule is applied again.
  const auto* body = static_cast<CElem*>(bodies_->currentData().value<void*>());
  narrow_->setEnabled(body && body->kind == kKindSprinkler);
  look_->setFocus();
  running_ = false;
  return result;
}

bool CDlgDesign::compute() {
  // A call while a design works does nothing and reports no result.
  if (running_) return false;
  apply_->setEnabled(false);
  options_ = design::Options{};
  for (int i = 0; i < areas_->count(); ++i)
    if (areas_->item(i)->checkState() == Qt::Checked) options_.areas.push_back(candidates_[i]);
  FamilyRows{bodies_, nozzles_, pattern_}.read(options_.layout);
  if (narrow_->isEnabled()) options_.layout.narrowBody = static_cast<CElem*>(narrow_->currentData().value<void*>());
  options_.capacityShare = share_->value() / 100.0;
  options_.routing.catalogue = application().catalogue.head;
  options_.pricing = reports::currentReportContext();
  options_.routing.valve = static_cast<CElem*>(valve_->currentData().value<void*>());
  options_.routing.allowedPipes = checkedPipes(pipes_);
  if (options_.routing.allowedPipes.empty()) {
    figures_->setText(tr("Zaznacz co najmniej jedną rurę do wyboru."));
    if (preview_) preview_(design::Result{});
    return false;
  }
  // Carries an earlier "yes" to replacing until the checked areas change.
  options_.replace = replaceAgreed_;
  result_ = run(options_);
  // Esc or closing came during the run, so the window closes now and the result is dropped.
  if (closeWhenStopped_) {
    closeWhenStopped_ = false;
    QDialog::reject();
    return false;
  }
  // Asks only when the design failed because an earlier design stands in the areas, replacing was
  // not yet agreed and the user did not stop it. "Tak" runs again with replace on; any other
  // answer clears the preview and leaves the plan as it was.
  if (!result_.ok && !result_.earlier.empty() && !options_.replace && !result_.stopped) {
    // A design stands in the areas already: replaced, or nothing done.
    const platform::MessageAnswer answer = platform::messages().show(
        {result_.error + "\n\n" + platform::fromQString(tr("Zastąpić go nowym projektem? „Nie” przerywa.")),
         platform::fromQString(windowTitle()), platform::MessageIcon::Question, platform::MessageButtons::YesNo});
    if (answer != platform::MessageAnswer::Yes) {
      if (preview_) preview_(design::Result{});
      figures_->setText(tr("Przerwano: wcześniejszy projekt został na planie."));
      return false;
    }
    replaceAgreed_ = options_.replace = true;
    result_ = run(options_);
    if (closeWhenStopped_) {
      closeWhenStopped_ = false;
      QDialog::reject();
      return false;
    }
  }
  // The preview gets the result even when it is not ok.
  if (preview_) preview_(result_);
  if (!result_.ok) {
    figures_->setText(platform::toQString(result_.error));
    // The area that failed, picked out in the list.
    if (result_.errorArea >= 0 && result_.errorArea < static_cast<int>(options_.areas.size()))
      for (int i = 0; i < areas_->count(); ++i)
        if (candidates_[i] == options_.areas[result_.errorArea]) areas_->setCurrentRow(i);
    return false;
  }
  QString text;
  if (!result_.earlier.empty())
    text += tr("Zastępuje wcześniejszy projekt (zraszacze: %1, rury: %2, zawory: %3).\n")
                .arg(result_.earlier.heads)
                .arg(result_.earlier.pipes)
                .arg(result_.earlier.valves);
  text += tr("Zraszaczy: %1, sekcji: %2, zaworów: %3, rura główna %4 m. Kosztorys: %5 zł netto.")
                     .arg(result_.heads)
                     .arg(result_.zones.sections.size())
                     .arg(result_.route.valves.size())
                     .arg(number(result_.route.mainM, 1), number(result_.netTotal, 2));
  for (size_t k = 0; k < result_.layouts.size(); ++k) {
    const layout::Result& l = result_.layouts[k];
    // Each area named as the list names it.
    QString name;
    for (int i = 0; i < areas_->count(); ++i)
      if (candidates_[i] == options_.areas[k]) name = areas_->item(i)->text();
    text += tr("\n%1: CU %2 %, DU lq %3 %, poza obszar %4 % wody%5")
                .arg(name)
                .arg(number(l.figures.cu, 0), number(l.figures.duLq, 0), number(l.thrownOutsidePct, 1),
                     layout::reachesTarget(l) ? QString() : tr(" – poniżej celu (CU 85 %, DU lq 75 %)"));
    // Heads chosen for less than the source gives, for the pipes' losses.
    if (l.pressureAtm > 0 && l.pressureAtm < doc_.sourcePressure - 0.005)
      text += tr(", zraszacze dobrane na %1 atm").arg(number(l.pressureAtm, 2));
  }
  // What the design could not meet, each thing said once (the sizing and
  // the pressure rounds may both name a section's shortfall).
  QStringList said;
  // Appends a line only if the same text has not been said already.
  auto say = [&](const std::string& line) {
    const QString q = platform::toQString(line);
    if (said.contains(q)) return;
    said << q;
    text += "\n" + q;
  };
  for (const design::PressureShortfall& f : result_.shortfalls)
    say(network::sourcePressureText(f.section, f.neededAtm, f.sourceAtm));
  // Of the warnings after sizing, only those of kind "bypass" are shown.
  for (const network::Warning& w : result_.sizing.after.warnings)
    if (w.kind == "bypass") say(w.text);
  for (const network::Warning& w : result_.sizing.unmet) say(w.text);
  figures_->setText(text);
  // "Zastosuj" is turned on only here, after a design that succeeded.
  apply_->setEnabled(true);
  return true;
}
