#pragma once
// The print preview: a frame of its own with the sheet exactly as it will
// print (grey surround, white paper, the plan at the print scale clipped to
// the margins, the title block and the frame), the toolbar that sets the
// print layout (zoom, line thickness, scale, switches, paper, orientation,
// plan position, margins, print) and the menu of the same choices.

#include <QAbstractScrollArea>
#include <QMainWindow>
#include <QToolBar>
#include <functional>
#include <memory>

#include "platform/canvas.h"
#include "printing/print_layout.h"
#include "printing/sheet_renderer.h"
#include "printing/title_block.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;
class QToolButton;
class CGraphicPlane;

// The sheet window.
class CPrintPrevWnd : public QAbstractScrollArea {
  Q_OBJECT
 public:
  CPrintPrevWnd(CGraphicPlane& doc, PrintLayout& layout, const platform::Image* background, QWidget* parent = nullptr);

  double zoom() const { return zoom_; }
  // Screen zoom (1.0 shows `pixelsPerCm` screen pixels per centimetre); the
  // scroll positions keep their share of the ranges.
  void setZoom(double z);
  int scale() const { return scale_; }
  void setScale(int n);
  // Screen pixels per centimetre of paper.
  double pixelsPerCm() const;
  // Where the sheet's top-left corner stands in the window.
  QPoint sheetOrigin() const;
  // The window as it is painted now.
  QImage picture();
  // The sheet of a split plan shown (0 the first).
  int sheetIndex() const { return sheetIndex_; }
  void setSheetIndex(int index);
  // Where the scale bar and the north arrow were drawn last, in the
  // sheet's pixels from its top left corner.
  const SheetGeometry& drawn() const { return drawn_; }
  // The sheets the plan takes at the preview's scale were it split, measured
  // again only when the paper, its margins, the scale or the split change
  // (the plan itself waits while the preview is open).
  const SheetTiling& tiling();

 signals:
  void zoomChangedByWheel();
  // The legend was placed beside the plan (false) or needs a sheet of its own.
  void legendPlaced(bool ownSheet);
  // The scale bar or the north arrow was dragged to a new place.
  void markMoved();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  // The scale bar and the north arrow are dragged with the left button.
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void paintSheetOn(QPainter& p);
  void updateRanges();
  // Which mark lies under `pos` (viewport pixels): 1 the scale bar, 2 the
  // north arrow, 0 none.
  int markAt(QPoint pos) const;

  SheetGeometry drawn_;
  SheetTiling tiling_;
  std::vector<double> tilingKey_;
  int sheetIndex_ = 0;
  int dragging_ = 0;
  QPoint dragFrom_;

  CGraphicPlane& doc_;
  PrintLayout& layout_;
  const platform::Image* background_;
  TitleBlockPicture titleBlock_;
  double zoom_ = 1.0;
  int scale_ = 100;
  bool legendOwnSheet_ = false;
};

// The toolbar of the preview: its controls, wired by the frame.
class CPPrevTool : public QToolBar {
  Q_OBJECT
 public:
  static const int kZoomPercent[13];
  explicit CPPrevTool(QWidget* parent = nullptr);
  QToolButton* zoomIn;
  QToolButton* zoomOut;
  QComboBox* zoomBox;
  QSlider* lines;
  QLineEdit* scaleEdit;
  class QPushButton* setScale;
  QCheckBox* lawnFill;
  QCheckBox* backgroundImage;
  QCheckBox* grid;
  QCheckBox* legend;
  QCheckBox* scaleBar;
  QCheckBox* northArrow;
  class QSpinBox* north;
  QCheckBox* split;
  class QSpinBox* sheet;
  QComboBox* paper;
  QComboBox* orientation;
  class QPushButton* position;
  class QPushButton* margins;
  QToolButton* print;
};

// The preview frame, opened over the main window until "Powrót do projektu".
class CPrintViewFrame : public QMainWindow {
  Q_OBJECT
 public:
  // `print` prints the sheet at the scale given (the preview's), without
  // asking for a scale.
  CPrintViewFrame(CGraphicPlane& doc, std::shared_ptr<const platform::Image> background,
                  std::function<void(int)> print, QWidget* parent = nullptr);
  ~CPrintViewFrame() override;

  CPrintPrevWnd* sheet() const { return sheet_; }
  CPPrevTool* tool() const { return tool_; }
  QAction* command(int id) const;

  // The zoom box's entry of `percent` selected and applied.
  void applyZoomPercent(int percent);
  // The choices of the toolbar and the menu.
  void choosePaper(int index, bool fromUser = true);
  void chooseOrientation(bool portrait);
  void planPosition();
  void setMargins();
  void printSheet();
  // "Ustal skalę": the field's scale for the sheet and the layout.
  void takeScale();
  // The scale dialog of command 32841.
  void askScale();

 signals:
  void closed();

 protected:
  void closeEvent(class QCloseEvent* e) override;

 private:
  void buildMenu();
  void buildTool();
  void syncChecks();
  void repaintSheet();
 public:
  // "Podziel na arkusze" switched: asks before more than 100 sheets.
  void chooseSplit(bool on);
  // The sheets of a split plan as the scale and paper now make them: the
  // sheet box's range, the offer of a split when the plan does not fit.
  void updateSheets();

 private:

  CGraphicPlane& doc_;
  PrintLayout& layout_;
  std::shared_ptr<const platform::Image> background_;
  std::function<void(int)> print_;
  CPrintPrevWnd* sheet_ = nullptr;
  CPPrevTool* tool_ = nullptr;
  std::map<int, QAction*> commands_;
  bool settingUp_ = false;
  float penFactorBefore_ = 1.0f;
  double confirmedSheets_ = 0;  // the count of sheets the designer agreed to
};
