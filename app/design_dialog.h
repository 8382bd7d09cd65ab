#pragma once
// "Zaprojektuj automatycznie": the areas to water, the head family, the
// pattern, the capacity share of the sections, the valve and the pipe;
// "Podgląd" works the whole design out and shows it over the plan (heads
// and pipes in their sections' colours) with its figures and the
// estimate's total, first asking whether to replace a design that stands in
// the areas already; "Zastosuj" accepts. The design works on a copy of the
// plan on a thread of its own, with its progress shown and a way to stop.

#include <QDialog>
#include <atomic>
#include <functional>

#include "design/auto_design.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class CGraphicPlane;
class CPrimitive;

class CDlgDesign : public QDialog {
  Q_OBJECT
 public:
  // `selected` (may be null) is checked in the list of areas; `preview`
  // shows a design over the plan (one not ok takes it away).
  CDlgDesign(const CGraphicPlane& doc, const CPrimitive* selected,
             std::function<void(const design::Result&)> preview, QWidget* parent = nullptr);
  ~CDlgDesign() override;

  QListWidget* areas() const { return areas_; }
  QComboBox* bodies() const { return bodies_; }
  QComboBox* nozzles() const { return nozzles_; }
  QComboBox* narrow() const { return narrow_; }
  QDoubleSpinBox* share() const { return share_; }
  QListWidget* pipes() const { return pipes_; }
  QLabel* figures() const { return figures_; }
  QProgressBar* progress() const { return progress_; }
  QPushButton* stopButton() const { return stop_; }
  const design::Result& result() const { return result_; }
  const design::Options& options() const { return options_; }

 public slots:
  // Works the design out on a thread of its own while the window stays live
  // (a progress bar, "Zatrzymaj" and Esc stop it); returns when it is done.
  bool compute();
  // Stops a design that works first; the window closes when it has.
  void reject() override;

 private:
  design::Result run(const design::Options& options);

  const CGraphicPlane& doc_;
  std::function<void(const design::Result&)> preview_;
  std::vector<const CPrimitive*> candidates_;
  design::Options options_;
  design::Result result_;
  bool replaceAgreed_ = false;  // the user chose to replace an earlier design in these areas
  bool running_ = false, closeWhenStopped_ = false;
  std::atomic<bool> stopAsked_{false};
  QListWidget* areas_;
  QComboBox* bodies_;
  QComboBox* nozzles_;
  QComboBox* pattern_;
  QComboBox* narrow_;
  QDoubleSpinBox* share_;
  QComboBox* valve_;
  QListWidget* pipes_;
  QLabel* figures_;
  QPushButton* look_;
  QPushButton* apply_;
  QProgressBar* progress_;
  QPushButton* stop_;
};
