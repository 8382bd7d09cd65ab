#pragma once
// "Klimat i gleba": the site's monthly climate, the landscape coefficients,
// the plants and soil of every section, the price of water and the night
// window, edited as a whole and given back when every value is possible.
// "Harmonogram nawadniania": the schedule made of them month by month (a
// table per month and a chart of the water used), with the report, its
// exports and the controller's programme sheet a click away.

#include <QDialog>
#include <functional>

#include "document/site_climate.h"
#include "watering/schedule.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTimeEdit;
class CGraphicPlane;

class CDlgClimate : public QDialog {
  Q_OBJECT
 public:
  // `sections`: how many sections the project's table holds.
  CDlgClimate(const SiteClimate& climate, int sections, QWidget* parent = nullptr);

  // What the dialog was accepted with (used).
  const SiteClimate& climate() const { return climate_; }
  QTableWidget* monthTable() const { return months_; }
  QTableWidget* soilTable() const { return soils_; }

 public slots:
  void accept() override;

 private:
  // Reads the fields into `out`; false, with the message shown, when one is
  // not a number.
  bool read(SiteClimate& out);
  void addSoilRow(const QString& name, const SectionSoil& soil);

  SiteClimate climate_;
  QLineEdit* station_;
  QDoubleSpinBox *latitude_, *altitude_, *windHeight_;
  QTableWidget* months_;
  QDoubleSpinBox* landscape_[kPlantKinds];
  QTableWidget* soils_;
  QDoubleSpinBox *price_, *storage_;
  QTimeEdit *finish_, *earliest_;
};

// Monthly water as bars, the chosen month marked.
class CScheduleChart : public QWidget {
  Q_OBJECT
 public:
  explicit CScheduleChart(QWidget* parent = nullptr);
  void setSchedule(const schedule::Schedule* s, int chosen);
  QSize sizeHint() const override { return {520, 150}; }

 signals:
  void monthClicked(int index);

 protected:
  void paintEvent(class QPaintEvent*) override;
  void mousePressEvent(class QMouseEvent*) override;

 private:
  const schedule::Schedule* schedule_ = nullptr;
  int chosen_ = -1;
};

class CDlgSchedule : public QDialog {
  Q_OBJECT
 public:
  // What the buttons ask of the program: the report saved or printed, its
  // CSV and PDF, the controller's programme sheet printed, the climate
  // edited (after which the schedule is made again).
  enum class Action { SaveReport, PrintReport, ExportCsv, ExportPdf, PrintProgramme, EditClimate };
  CDlgSchedule(const CGraphicPlane& doc, std::function<void(Action)> act, QWidget* parent = nullptr);

  const schedule::Schedule& schedule() const { return schedule_; }
  QTableWidget* table() const { return table_; }
  QComboBox* month() const { return month_; }

 public slots:
  // Makes the schedule again from the project as it is now.
  void recompute();

 private:
  void showMonth(int index);

  const CGraphicPlane& doc_;
  std::function<void(Action)> act_;
  schedule::Schedule schedule_;
  QComboBox* month_;
  QTableWidget* table_;
  CScheduleChart* chart_;
  QLabel* summary_;
};
