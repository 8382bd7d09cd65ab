#pragma once
// One printed sheet on any device: the background image, the terrain, the
// grid and the irrigation objects at the print scale, clipped to the
// margins, then the title block and the frame around the printable area.

#include <vector>

#include "platform/canvas.h"
#include "printing/print_layout.h"
#include "printing/title_block.h"

class CGraphicPlane;

struct SheetTiling;

struct SheetRequest {
  // Device pixels per centimetre of paper.
  double devicePixelsPerCm = 0;
  // N of the print scale 1:N; below 1, the drawing scale.
  int printScale = 0;
  // The project's background image, printed when the layout asks for it.
  const platform::Image* background = nullptr;
  // The title block's picture; without one the block is drawn without it.
  const TitleBlockPicture* titleBlock = nullptr;
  // Drawn for the print preview: line widths follow its slider.
  bool preview = false;
  // Which of the sheets a split plan is cut into (0 the first); below 0,
  // the plan on one sheet as the layout places it.
  int tile = -1;
  // The split of this layout at this scale when the caller has it already
  // (sheetTiling, with or without `evenIfFits`); null measures the plan.
  const SheetTiling* tiling = nullptr;
};

// --- a plan on several sheets ------------------------------------------------

// A box of plan units.
struct PlanBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  double width() const { return right - left; }
  double height() const { return bottom - top; }
};

// One sheet of a split plan: the window of the plan it shows.
struct SheetTile {
  int number = 1;  // 1-based, row by row from the top left
  int column = 0, row = 0;
  double left = 0, top = 0;  // the window's top left corner, plan units
  // The sheets beyond each cut, 0 where the sheet has no neighbour.
  int leftNeighbour = 0, topNeighbour = 0, rightNeighbour = 0, bottomNeighbour = 0;
};

struct SheetTiling {
  // The plan as drawn (plan units); `empty` when nothing is drawn.
  PlanBox plan;
  bool empty = true;
  // Whether the plan at the print scale is no larger than the printable
  // frame of one sheet.
  bool fits = true;
  int columns = 1, rows = 1;
  // Where the plan's window lies on every sheet: centimetres of paper from
  // the sheet's top left corner (the frame, above the title block).
  double paperLeft = 0, paperTop = 0, paperRight = 0, paperBottom = 0;
  double windowWidth = 0, windowHeight = 0;  // plan units
  double overlap = 0;                        // plan units
  // The sheets; empty when the plan is printed on one sheet, or when it
  // would take more than kMostSheets.
  std::vector<SheetTile> tiles;
  // How many sheets the split takes (1 when it is not split).
  double needed = 1;

  int sheetCount() const { return tiles.empty() ? 1 : static_cast<int>(tiles.size()); }
};

// A split asks before making more sheets than this, and makes no more than
// kMostSheets.
inline constexpr int kManySheets = 100;
inline constexpr int kMostSheets = 10000;

// How the plan is printed at 1:`printScale` (below 1, the drawing scale):
// cut into sheets when the layout asks for it and the plan does not fit.
// With `evenIfFits`, the sheets it would take were it split. The plan is
// measured only when the layout splits it or `evenIfFits` is given (else
// the result says one sheet that fits).
SheetTiling sheetTiling(CGraphicPlane& doc, const PrintLayout& layout, int printScale,
                        const TitleBlockPicture& titleBlock, bool evenIfFits = false);

// The match line on `side` of `tile` (0 left, 1 top, 2 right, 3 bottom) in
// plan units: x for the left and right cuts, y for the top and bottom; the
// neighbour's match line on the facing side lies on the same line.
double matchLine(const SheetTiling& tiling, const SheetTile& tile, int side);

// The match lines' colour.
inline constexpr platform::Colour kMatchLineColour = 0x800080;

// The print scale a sheet is printed at: `requested` when it is 1 or more,
// else the document's drawing scale (truncated, at least 1).
int sheetPrintScale(const CGraphicPlane& doc, int requested);

// Renders the sheet of `layout` on `canvas`, whose viewport origin is put at
// the sheet's top-left corner. Publishes the printer size factor and the
// lawn-fill switch that objects consult on paper; the document and its
// objects get back their screen zoom, flags, device and pixels afterwards.
// Returns the geometry the sheet was drawn with.
SheetGeometry renderSheet(CGraphicPlane& doc, platform::Canvas& canvas, const PrintLayout& layout,
                          const SheetRequest& request);

// The sheet of the legend alone, with the title block and the frame, for a
// plan that leaves the legend no room beside it: part `part` of a legend too
// long for one sheet at the smallest readable size (6 points). Returns how
// many such sheets the legend takes.
int renderLegendSheet(CGraphicPlane& doc, platform::Canvas& canvas, const PrintLayout& layout,
                      const SheetRequest& request, int part = 0);
