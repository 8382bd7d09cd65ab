#pragma once
// A surveyor's or landscape architect's DXF drawing put on the plan as site
// terrain: each layer taken as a kind of surface (or as plain lines, or left
// out), the drawing's units turned into metres and the plan's units at its
// drawing scale, turned and moved so that it lands where the designer looks.
//
// Closed outlines (closed polylines, hatch boundaries, solids) become areas
// of the layer's kind, a hatch's holes cut into its outline; circles become
// circles and upright ellipses ellipses (a turned one an area); open lines
// become polylines; texts become text objects of their height in metres.
// On a layer of plain lines, closed outlines are polylines too. An outline
// of more vertices than an area holds is first simplified within a
// centimetre, then cut into pieces; every such change, and whatever could
// not be read, is told.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/dxf_drawing.h"
#include "objects/wbase.h"

class CGraphicPlane;
class CPrimitive;

namespace dxf {

// What a layer becomes.
enum class Kind { building, paving, lawn, flowers, trees, hedge, water, other, lines };
inline constexpr int kKinds = 9;

// "building", "paving", "lawn", "flowers", "trees", "hedge", "water",
// "other", "lines"; and back (nothing for another word).
const char* kindKey(Kind k);
std::optional<Kind> kindOfKey(std::string_view key);
// As the import dialog names it (Windows-1250): the fill's own name, "Linie".
std::string kindName(Kind k);
// The terrain fill of an area of the kind (0 for plain lines).
int fillOf(Kind k);

// The kind a layer's name suggests, in Polish or English ("budynek",
// "building", "trawnik", "lawn", "chodnik", "kostka", "woda", "żywopłot",
// ...); plain lines when it suggests none.
Kind guessKind(std::string_view layerNameUtf8);

struct LayerChoice {
  bool on = true;
  Kind kind = Kind::lines;
};

struct ImportOptions {
  // Metres of one drawing unit; 0 takes the header's ($INSUNITS), and metres
  // when the header gives none.
  double metresPerUnit = 0;
  // By layer name (UTF-8); a layer not named takes the kind its name
  // suggests and is on.
  std::map<std::string, LayerChoice> layers;
  // Turns the drawing counter-clockwise (as the drawing's y axis runs up)
  // about its middle before it is placed.
  double rotationDeg = 0;
  // Where the top left corner of the drawing's box lands, plan units.
  PointD at{0, 0};
  bool texts = true;
};

// The metres of a drawing unit the options take for `d`.
double metresPerUnit(const Drawing& d, const ImportOptions& o);
// The choice for a layer (the options', else the guess).
LayerChoice choiceOf(const ImportOptions& o, const std::string& layer);

// A figure of the import in metres on the ground, y down, placed relative to
// the drawing box's top left corner (turned): what the preview draws.
struct Figure {
  Entity::Shape shape = Entity::Shape::Line;
  Kind kind = Kind::lines;
  int layer = 0;
  std::vector<PointD> points;  // lines and outlines (holes joined in)
  PointD centre;               // circles, ellipses, texts
  double rx = 0, ry = 0, angleDeg = 0;
  std::string text;  // UTF-8
  double height = 0;
};
std::vector<Figure> figures(const Drawing& d, const ImportOptions& o);
// The box of the drawing turned as the options say, metres: its width and
// height.
PointD turnedSize(const Drawing& d, const ImportOptions& o);

struct LayerSummary {
  std::string name;  // UTF-8
  LayerChoice choice;
  int read = 0;  // entities read on the layer
  int made = 0;  // objects made of them
  std::map<std::string, int> types;
};

struct ImportResult {
  bool ok = false;
  std::string error;  // Windows-1250
  double metresPerUnit = 0;
  std::vector<LayerSummary> layers;
  std::map<std::string, int> skipped;  // what the file held that was not read, by type
  int areas = 0, circles = 0, ellipses = 0, polylines = 0, texts = 0;
  int simplified = 0;  // outlines simplified to fit an area's vertices
  int split = 0;       // outlines cut into pieces even then
  // What was made, in order, for the undo history.
  std::vector<CPrimitive*> primitives;
  std::vector<CWBase*> objects;
  // The messages for the designer (Windows-1250): skipped entities,
  // simplified and cut outlines, limits reached.
  std::vector<std::string> notes;
};

// Why the drawing cannot be placed on a plan of the drawing scale
// 1:`scaleDenominator` at `o.at` (Windows-1250): units that make it larger
// than any site, or coordinates the plan could not draw. Empty when it can.
std::string placementFault(const Drawing& d, const ImportOptions& o, float scaleDenominator, float pixelsPerCm);

// The drawing scale 1:N offered for a new plan of a drawing of that many
// metres: the largest of the usual scales (1:100, 1:200, 1:250, 1:500, ...)
// at which the plan at 100 % is no larger than 20,000 plan units a side.
int suggestedScale(double widthM, double heightM);

// The kinds the designer chose for layers, remembered by layer name in the
// user's configuration for the next drawing; and those remembered for the
// layers of `d`.
void rememberLayerChoices(const std::map<std::string, LayerChoice>& layers);
std::map<std::string, LayerChoice> rememberedLayerChoices(const Drawing& d);

// The most objects one import makes.
inline constexpr int kMaxImportedObjects = 250000;
// The largest drawing the plan takes, metres on a side.
inline constexpr double kMaxSiteMetres = 50000;

// Puts the drawing on the plan as the options say. Nothing is made when the
// drawing cannot be placed (units that make it larger than any site, a
// plan whose coordinates would not fit), with the reason in `error`.
ImportResult importDrawing(CGraphicPlane& doc, const Drawing& d, const ImportOptions& o);

// The notes of a result as one message (Windows-1250): what was made, then
// the notes.
std::string summaryText(const ImportResult& r);

}  // namespace dxf
