#pragma once
// "Importuj plan DXF": the drawing's layers with their entity counts, each
// switched on or off and given the kind of surface it becomes (guessed from
// its name, or as the designer chose for a layer of that name before); the
// drawing's units, its turn and, for a new project, the drawing scale; a
// preview of what the plan will get, and what cannot be read.

#include <QDialog>
#include <QWidget>

#include "exchange/dxf_import.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTableWidget;

// What the import will put on the plan, drawn to fit.
class CDxfPreview : public QWidget {
  Q_OBJECT
 public:
  explicit CDxfPreview(QWidget* parent = nullptr);
  void setFigures(std::vector<dxf::Figure> figures, PointD sizeM);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<dxf::Figure> figures_;
  PointD size_;
};

class CDlgDxfImport : public QDialog {
  Q_OBJECT
 public:
  // `scaleDenominator` is the open plan's drawing scale, or with
  // `newProject` the scale offered for the new one.
  CDlgDxfImport(const dxf::Drawing& drawing, const QString& fileName, bool newProject, float scaleDenominator,
                QWidget* parent = nullptr);

  // Where the drawing lands on an open plan: the plan's pixels a centimetre
  // of paper and the plan units of the view's top left corner. A new
  // project's plan lands at its own top left corner.
  void setLanding(float pixelsPerCm, PointD viewCorner);
  // The choices as the import takes them, the drawing's corner a metre in
  // from the view's corner.
  dxf::ImportOptions options() const;
  // The new project's drawing scale 1:N.
  int scale() const;

  QTableWidget* layers() const { return layers_; }
  QComboBox* units() const { return units_; }
  QDoubleSpinBox* rotation() const { return rotation_; }
  QSpinBox* scaleBox() const { return scale_; }
  QCheckBox* texts() const { return texts_; }
  QLabel* summary() const { return summary_; }
  CDxfPreview* preview() const { return preview_; }

 public slots:
  void accept() override;

 private:
  void refresh();

  const dxf::Drawing& drawing_;
  bool newProject_;
  float scaleDenominator_;
  float pixelsPerCm_ = 29;
  PointD viewCorner_{0, 0};
  QTableWidget* layers_;
  QComboBox* units_;
  QDoubleSpinBox* rotation_;
  QSpinBox* scale_ = nullptr;
  QCheckBox* texts_;
  QLabel* summary_;
  CDxfPreview* preview_;
};
