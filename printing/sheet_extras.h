#pragma once
// What the printed sheet may carry besides the plan and the title block: the
// legend with the equipment schedule, a graphic scale bar and a north arrow.
// All are off until the designer switches them on, so that a project that
// never asked for them prints exactly as before.
//
// The project file carries the switches in a block of their own, written
// only when one of them differs from its default: the tag 123441 and ONE
// token beginning with a letter, with no white space and never the end
// marker's digits, which a reader that knows no such block skips (the tag is
// no tag of its, the token reads as the number 0).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

class CGraphicPlane;
namespace reports {
struct ReportContext;
}

struct SheetExtras {
  bool legend = false;      // "Legenda"
  bool scaleBar = false;    // "Podziałka"
  bool northArrow = false;  // "Strzałka północy"
  double northDeg = 0;      // where north points, degrees clockwise from the sheet's up
  // "Podziel na arkusze": a plan larger than the sheet's printable area at
  // the print scale is cut into a grid of sheets overlapping by `overlapCm`
  // of paper.
  bool split = false;
  double overlapCm = kDefaultOverlapCm;
  // Where the designer dragged the scale bar and the north arrow in the
  // preview: centimetres of paper from the places the layout gives them.
  double scaleBarDx = 0, scaleBarDy = 0;
  double northDx = 0, northDy = 0;

  static constexpr double kDefaultOverlapCm = 1.0;
  static constexpr double kMaxOverlapCm = 10.0;
  // Offsets beyond this are no place on any paper the layout takes.
  static constexpr double kMaxOffsetCm = 1000.0;

  bool isDefault() const {
    return !legend && !scaleBar && !northArrow && northDeg == 0 && !split && overlapCm == kDefaultOverlapCm &&
           scaleBarDx == 0 && scaleBarDy == 0 && northDx == 0 && northDy == 0;
  }
};

// The block's token (empty for the defaults) and back; nothing for a
// damaged token.
std::string encodeSheetExtras(const SheetExtras& e);
std::optional<SheetExtras> decodeSheetExtras(std::string_view token);

// --- the legend --------------------------------------------------------------

// One row: how its symbol is drawn, what it is and how many.
struct LegendRow {
  // A note is a line of text across the legend, without a symbol.
  enum class Symbol { Head, Line, Device, Swatch, Note } symbol = Symbol::Device;
  platform::Colour colour = 0;
  std::string name;      // Windows-1250: the catalogue's name, or the section's
  std::string label;     // catalogue number, or a head's radius and flow
  std::string quantity;  // "12 szt.", "135 m"
};

// The rows of the plan's equipment: one per row of the summary estimate of
// what lies on the plan (the same counts and lengths), then the sections'
// colours with their descriptions, then the notes an installer must know
// before building: sections that need more pressure at the source than it
// gives, and heads fed past their section's valve.
std::vector<LegendRow> legendRows(const CGraphicPlane& doc, const reports::ReportContext& ctx);

// The legend's size in device pixels at `unit` device pixels per point of
// type (rows of 9 points) and where it is drawn.
platform::Size legendSize(platform::Canvas& canvas, const std::vector<LegendRow>& rows, double unit);
void drawLegend(platform::Canvas& canvas, const std::vector<LegendRow>& rows, platform::Point topLeft, double unit);

// --- the scale bar and the north arrow -------------------------------------

// The length of the bar (metres) for a print scale 1:N: the largest of 1, 2,
// 5, 10, 20, 50 ... that is at most 10 cm on paper (at least 1 m).
double scaleBarMetres(int printScale);
// The bar with its bottom left corner at `at`, four segments black and
// white, labelled 0, ... and its length in metres; `cm` device pixels per
// centimetre of paper.
void drawScaleBar(platform::Canvas& canvas, platform::Point at, double cm, int printScale);
// The bar's size in device pixels (with its labels).
platform::Size scaleBarSize(platform::Canvas& canvas, double cm, int printScale);
// An arrow with "N" of `size` device pixels centred at `centre`.
void drawNorthArrow(platform::Canvas& canvas, platform::Point centre, int size, double northDeg);
