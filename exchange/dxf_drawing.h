#pragma once
// A DXF drawing as the site plan's import sees it: every entity of the
// model space that can be drawn (blocks exploded with their inserts' scale
// and rotation, arcs and splines as lines within a centimetre of the
// curve), in the drawing's own units with y up, sorted into layers; and what
// could not be read, counted by entity type.
//
// The entities are read by GDAL/OGR's DXF driver. Before it, a quick pass
// over the file's group codes reads the header's $INSUNITS and lists the
// entities the file holds with their lines, so that an entity GDAL passes
// over is still named and counted, never dropped in silence.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dxf {

struct Pt {
  double x = 0, y = 0;
};

struct Entity {
  enum class Shape {
    Line,     // an open line
    Outline,  // closed: the outline first, then its holes
    Circle,   // centre and radius (rx)
    Ellipse,  // centre, semi-axes rx >= ry, the major axis turned by `angleDeg`
    Text,     // at `at`, `height` high, turned by `angleDeg`
  };
  Shape shape = Shape::Line;
  int layer = 0;             // into Drawing::layers
  std::string type;          // the DXF entity it came from: "LWPOLYLINE", "CIRCLE", ...
  std::vector<std::vector<Pt>> rings;  // the points of lines and outlines (and of circles and ellipses)
  Pt at;                     // centre, or a text's insertion point
  double rx = 0, ry = 0;
  double angleDeg = 0;
  std::string text;          // UTF-8
  double height = 0;
  // Where `at` lies on the text, as OGR numbers it: 1 bottom left, 2 bottom
  // centre, 3 bottom right, 4-6 the middle, 7-9 the top (a baseline counts
  // as the bottom).
  int anchor = 1;
};

struct Layer {
  std::string name;  // UTF-8, as the drawing spells it
  int entities = 0;
  std::map<std::string, int> types;  // entities read, by DXF type
};

struct Drawing {
  std::vector<Layer> layers;
  std::vector<Entity> entities;
  // What was not read, by DXF entity type, or by the reason (the `kSkipped*`
  // keys) when the type is not what kept it out.
  std::map<std::string, int> skipped;
  // $INSUNITS of the header (0 when it has none) and the metres of a
  // drawing unit it gives (0 when unknown).
  int insunits = 0;
  double headerMetresPerUnit = 0;
  // The box of what was read, drawing units.
  Pt min{0, 0}, max{0, 0};
  bool empty() const { return entities.empty(); }
  int skippedCount() const;
};

struct ReadResult {
  bool ok = false;
  std::string error;  // Windows-1250: why the file could not be read
  Drawing drawing;
};

// The metres of one drawing unit of an $INSUNITS code; 0 for unitless and
// for the codes that are no length.
double metresPerUnitOf(int insunits);

// Reads the DXF file at `path`. A file that is not a DXF, a binary DXF, a
// damaged or truncated one, or one with nothing to draw gives ok = false
// and the reason. At most `kMaxEntities` entities are read.
ReadResult readDrawing(const std::string& path);
// The same from bytes in memory (for the fuzzer and the tests).
ReadResult readDrawingBytes(std::string_view bytes);

inline constexpr int kMaxEntities = 1000000;
// Layers of one drawing; the entities of any further layer are skipped.
inline constexpr int kMaxLayers = 2000;
// A coordinate (or a text's height) beyond this many drawing units is taken
// for a damaged value: a site plan in national grid coordinates, even in
// millimetres, stays well within it.
inline constexpr double kMaxCoordinate = 1.0e11;

// The reasons an entity was skipped for, as keys of `Drawing::skipped`.
inline constexpr const char* kSkippedAbsurd = "absurd coordinates";
inline constexpr const char* kSkippedPaperSpace = "paper space";
inline constexpr const char* kSkippedDamaged = "damaged";
inline constexpr const char* kSkippedBeyondLimit = "beyond the limit";
inline constexpr const char* kSkippedLayers = "too many layers";

// The skipped entities for the user (Windows-1250): "LINE 3, POINT 2" with
// the reasons in words.
std::string skippedText(const std::map<std::string, int>& skipped);

}  // namespace dxf
