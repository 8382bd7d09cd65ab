/*
 * Reads a text DXF drawing into a Drawing of layered entities, counting what it cannot take by
 * type or reason. readDrawing loads the file, and readDrawingBytes exposes the bytes to GDAL as an
 * in-memory file. readWith first scans the raw group codes to reject binary, NUL-bearing or
 * sectionless input and to learn units, version and where each entity starts. GDAL's DXF driver
 * then reads the file under thread-local options while listen collects failures and ignored types,
 * and Reader turns each feature into lines, outlines, circles, ellipses or texts. The scan then
 * names what GDAL passed over, and the bounds are taken from all points and text anchors.
 */
#include "exchange/dxf_drawing.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal_priv.h>
#include <ogr_featurestyle.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "platform/i18n.h"
#include "platform/textcodec.h"

namespace dxf {

namespace {

// Files larger than this are no site plan.
constexpr size_t kMaxFileBytes = 512u * 1024u * 1024u;

// --- the census of the file's group codes ---------------------------------------------

// What the file holds before GDAL reads it: the header's units and where each
// entity starts, so that what GDAL passes over can be named.
struct Census {
  bool binary = false;
  bool sections = false;  // a "0 SECTION" was seen
  // The $INSUNITS value; 0 when the header has none.
  int insunits = 0;
  std::string version;  // $ACADVER
  struct Start {
    int line;         // 1-based line of the entity's "0"
    std::string type;
    bool inBlock;
  };
  // Kept in file order, so ascending by line, which the binary search in entityAt needs.
  std::vector<Start> starts;
  std::map<std::string, int> modelTypes;  // entities of the ENTITIES section by type
  std::map<std::string, int> blockTypes;  // entities of block definitions by type

  // The entity that the file's line `line` belongs to.
  const Start* entityAt(int line) const {
    auto it = std::upper_bound(starts.begin(), starts.end(), line,
                               [](int l, const Start& s) { return l < s.line; });
    if (it == starts.begin()) return nullptr;
    return &*std::prev(it);
  }
};

// Strips spaces and tabs from both ends and a carriage return from the end, so lines of CRLF files
// compare equal to the codes.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

Census takeCensus(std::string_view bytes) {
  Census c;
  // The binary signature ends the census; nothing else is read.
  if (bytes.substr(0, 18) == "AutoCAD Binary DXF") {
    c.binary = true;
    return c;
  }
  size_t pos = 0;
  int line = 0;
  // Each call yields one trimmed line. Code and value lines alternate, so the loop reads them in
  // pairs and stops on a code that has no value.
  auto next = [&](std::string_view& out) {
    if (pos >= bytes.size()) return false;
    size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    out = trimmed(bytes.substr(pos, end - pos));
    pos = end + 1;
    // line is 1-based, so after a pair it is the value's line and the code's line is line - 1.
    ++line;
    return true;
  };
  std::string_view code, value;
  std::string section;
  bool wantSectionName = false, inBlock = false, wantUnits = false, wantVersion = false;
  while (next(code) && next(value)) {
    if (code == "0") {
      // Any new entity or section ends the wait for a unit value.
      wantUnits = false;
      if (value == "SECTION") {
        c.sections = true;
        wantSectionName = true;
        continue;
      }
      if (value == "ENDSEC") {
        section.clear();
        continue;
      }
      if (section == "BLOCKS") {
        if (value == "BLOCK") {
          inBlock = true;
          continue;
        }
        if (value == "ENDBLK") {
          inBlock = false;
          continue;
        }
      }
      // VERTEX, SEQEND and ATTRIB are not recorded as starts, so in entityAt their lines fall to
      // the entity recorded before them. The list is capped at four times kMaxEntities.
      if ((section == "ENTITIES" || (section == "BLOCKS" && inBlock)) && value != "VERTEX" && value != "SEQEND" &&
          value != "ATTRIB" && c.starts.size() < static_cast<size_t>(kMaxEntities) * 4) {
        const bool block = section == "BLOCKS";
        c.starts.push_back({line - 1, std::string(value.substr(0, 32)), block});
        ++(block ? c.blockTypes : c.modelTypes)[c.starts.back().type];
      }
    } else if (code == "2" && wantSectionName) {
      // Only the first code 2 after SECTION names the section; later code 2 values are entity
      // data.
      section = std::string(value.substr(0, 32));
      wantSectionName = false;
    } else if (code == "9") {
      // Every header variable resets both flags, so a value is taken only right after its name.
      wantUnits = section == "HEADER" && value == "$INSUNITS";
      wantVersion = section == "HEADER" && value == "$ACADVER";
    } else if (code == "1" && wantVersion) {
      c.version = std::string(value.substr(0, 16));
      wantVersion = false;
    } else if (code == "70" && wantUnits) {
      c.insunits = std::atoi(std::string(value.substr(0, 16)).c_str());
      wantUnits = false;
    }
  }
  return c;
}

// --- GDAL ----------------------------------------------------------------------------

void registerDrivers() {
  // Registers only the DXF driver, once per process, however many threads read.
  static std::once_flag once;
  std::call_once(once, [] { RegisterOGRDXF(); });
}

// What GDAL says while it reads: failures with the file's line, and the
// entity types its DXF driver ignores.
struct Heard {
  std::vector<int> failedLines;
  std::vector<std::string> ignoredTypes;
  std::string firstFailure;
};

void CPL_STDCALL listen(CPLErr level, CPLErrorNum, const char* message) {
  // The Heard passed to CPLPushErrorHandlerEx in readWith.
  auto* heard = static_cast<Heard*>(CPLGetErrorHandlerUserData());
  if (!heard || !message) return;
  const std::string m = message;
  // Debug output is searched only for the driver's note of an ignored entity type. The type lies
  // between the marker and the next quote, and at most 256 are kept.
  if (level == CE_Debug) {
    const std::string ignoring = "Ignoring one or more of entity '";
    const size_t at = m.find(ignoring);
    if (at != std::string::npos) {
      const size_t from = at + ignoring.size();
      const size_t to = m.find('\'', from);
      if (to != std::string::npos && heard->ignoredTypes.size() < 256) heard->ignoredTypes.push_back(m.substr(from, to - from));
    }
    return;
  }
  // Warnings are ignored. Of failures, the first message is kept for the error text, and the
  // number after the marker (14 is the marker's length) goes to the census lookup.
  if (level < CE_Failure) return;
  if (heard->firstFailure.empty()) heard->firstFailure = m.substr(0, 300);
  const size_t at = m.find("error at line ");
  if (at != std::string::npos && heard->failedLines.size() < 100000)
    heard->failedLines.push_back(std::atoi(m.c_str() + at + 14));
}

// Sets GDAL's options for this thread while a file is read.
class ThreadOptions {
 public:
  // Each key's previous thread-local value is saved before the new one is set; an empty value
  // unsets the key.
  ThreadOptions(std::initializer_list<std::pair<const char*, std::string>> options) {
    for (const auto& [key, value] : options) {
      const char* was = CPLGetThreadLocalConfigOption(key, nullptr);
      saved_.push_back({key, was ? std::optional<std::string>(was) : std::nullopt});
      CPLSetThreadLocalConfigOption(key, value.empty() ? nullptr : value.c_str());
    }
  }
  // Restores every saved value, unsetting keys that had none.
  ~ThreadOptions() {
    for (const auto& [key, value] : saved_) CPLSetThreadLocalConfigOption(key, value ? value->c_str() : nullptr);
  }
  // Not copyable, so the values are restored exactly once.
  ThreadOptions(const ThreadOptions&) = delete;
  ThreadOptions& operator=(const ThreadOptions&) = delete;

 private:
  // Keys are kept as pointers, so they must outlive the object; readWith passes literals.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct DatasetCloser {
  // Deleter that lets unique_ptr close the dataset through GDAL.
  void operator()(GDALDataset* d) const { GDALClose(d); }
};

// The DXF type of a feature, from its subclass markers.
std::string typeOf(const char* subclasses, bool label) {
  const std::string s = subclasses ? subclasses : "";
  auto has = [&s](const char* marker) { return s.find(marker) != std::string::npos; };
  // Order matters: an arc's subclass markers include AcDbCircle, so AcDbArc is tested first.
  if (has("AcDbArc")) return "ARC";
  if (has("AcDbCircle")) return "CIRCLE";
  if (has("AcDbEllipse")) return "ELLIPSE";
  if (has("AcDbSpline")) return "SPLINE";
  if (has("AcDbHatch")) return "HATCH";
  if (has("AcDbMText")) return "MTEXT";
  if (has("AcDbText")) return label ? "TEXT" : "ATTRIB";
  if (has("AcDbAttribute")) return "ATTRIB";
  if (has("AcDbPolyline")) return "LWPOLYLINE";
  if (has("AcDb2dPolyline") || has("AcDb3dPolyline") || has("AcDbPolyFaceMesh")) return "POLYLINE";
  if (has("AcDbLine")) return "LINE";
  if (has("AcDbPoint")) return "POINT";
  if (has("AcDbTrace")) return "SOLID";
  if (has("AcDbFace")) return "3DFACE";
  if (has("AcDbLeader")) return "LEADER";
  if (has("AcDbMline")) return "MLINE";
  if (has("AcDbBlockReference")) return "INSERT";
  if (has("AcDbDimension")) return "DIMENSION";
  // An empty result makes feature fall back to typeOfShape.
  return label ? "TEXT" : "";
}

// The type of an entity of a release 12 file, which carries no subclass
// markers: told by its geometry.
std::string typeOfShape(const OGRGeometry& g, bool label) {
  switch (wkbFlatten(g.getGeometryType())) {
    case wkbPoint: return label ? "TEXT" : "POINT";
    // Two points make a LINE; more make a POLYLINE.
    case wkbLineString: return g.toLineString()->getNumPoints() == 2 ? "LINE" : "POLYLINE";
    case wkbPolygon: return "SOLID";
    default: return "POLYLINE";
  }
}

// Rejects NaN, infinities and coordinates beyond kMaxCoordinate.
bool usable(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }

// The points of a line string; false when one is not a usable number.
bool pointsOf(const OGRLineString& line, std::vector<Pt>& out) {
  const int n = line.getNumPoints();
  out.clear();
  out.reserve(static_cast<size_t>(std::max(0, n)));
  for (int i = 0; i < n; ++i) {
    const double x = line.getX(i), y = line.getY(i);
    // On false, out holds the points read so far, and the caller discards them.
    if (!usable(x) || !usable(y)) return false;
    // Consecutive duplicates are dropped before any count is taken, so isClosed and the size
    // checks see distinct neighbours.
    if (!out.empty() && out.back().x == x && out.back().y == y) continue;
    out.push_back({x, y});
  }
  return true;
}

bool isClosed(const std::vector<Pt>& p) {
  // Four points are the fewest in a closed ring: three corners and the first repeated.
  return p.size() >= 4 && p.front().x == p.back().x && p.front().y == p.back().y;
}

// A circle or ellipse from the points GDAL drew it with: the centre is the
// mean of the points (spread evenly round it), the axes the farthest and the
// nearest point.
void fitRound(Entity& e) {
  const std::vector<Pt>& p = e.rings.front();
  // Needs a closed ring whose last point repeats the first; counting that point again would pull
  // the mean towards it.
  const size_t n = p.size() - 1;  // the last repeats the first
  double cx = 0, cy = 0;
  for (size_t i = 0; i < n; ++i) {
    cx += p[i].x;
    cy += p[i].y;
  }
  cx /= static_cast<double>(n);
  cy /= static_cast<double>(n);
  double far = 0, near = 1e300;
  size_t farthest = 0;
  for (size_t i = 0; i < n; ++i) {
    const double d = (p[i].x - cx) * (p[i].x - cx) + (p[i].y - cy) * (p[i].y - cy);
    if (d > far) {
      far = d;
      farthest = i;
    }
    near = std::min(near, d);
  }
  far = std::sqrt(far);
  near = std::sqrt(near);
  // The farthest point gives the direction of the long axis, in degrees from the x axis.
  const double farAngle = std::atan2(p[farthest].y - cy, p[farthest].x - cx) * 180 / M_PI;
  e.at = {cx, cy};
  // Points lie on the curve; the chords between them run inside it, so the
  // farthest and nearest points are the axes to well within a centimetre.
  e.rx = far;
  e.ry = near;
  e.angleDeg = farAngle;
  // Example: far 10 and near 9.9995 differ by 0.0005, under 0.00001 + 0.001, which gives a circle
  // of radius 9.99975; near 9.99 differs by 0.01 and gives an ellipse.
  e.shape = far - near <= 1e-6 * std::max(1.0, far) + far * 1e-4 ? Entity::Shape::Circle : Entity::Shape::Ellipse;
  if (e.shape == Entity::Shape::Circle) e.rx = e.ry = (far + near) / 2;
}

// The widest angle between neighbouring points of a round outline, seen
// from its centre.
double widestGapDeg(const Entity& e) {
  const std::vector<Pt>& p = e.rings.front();
  double widest = 0;
  for (size_t i = 1; i < p.size(); ++i) {
    const double a = std::atan2(p[i - 1].y - e.at.y, p[i - 1].x - e.at.x), b = std::atan2(p[i].y - e.at.y, p[i].x - e.at.x);
    // Differences past 180 degrees are measured the other way round, so the step across ±180
    // counts as small.
    double d = std::fabs(a - b);
    if (d > M_PI) d = 2 * M_PI - d;
    widest = std::max(widest, d * 180 / M_PI);
  }
  return widest;
}

struct Reader {
  // Where the driver's fields stand in its features.
  struct Fields {
    int layer = -1, subclasses = -1, paperSpace = -1, text = -1;
  } fields;
  // Indices are looked up anew for each layer, because each layer has its own definition; a
  // missing field gives -1.
  void fieldsOf(OGRFeatureDefn& defn) {
    fields = {defn.GetFieldIndex("Layer"), defn.GetFieldIndex("SubClasses"), defn.GetFieldIndex("PaperSpace"),
              defn.GetFieldIndex("Text")};
  }

  Drawing d;
  // Name to index in d.layers, so each layer is created once.
  std::map<std::string, int> layerIndex;

  bool full() const { return d.entities.size() >= static_cast<size_t>(kMaxEntities); }
  // The layer's index; -1 for a layer past the most a drawing may have.
  int layerOf(const char* name) {
    // A null or empty name is layer 0. The index is keyed by the full name, and the stored name is
    // cut to 255 characters.
    const std::string key = name && *name ? name : "0";
    const auto it = layerIndex.find(key);
    if (it != layerIndex.end()) return it->second;
    if (d.layers.size() >= static_cast<size_t>(kMaxLayers)) return -1;
    layerIndex.emplace(key, static_cast<int>(d.layers.size()));
    d.layers.push_back({key.substr(0, 255), 0, {}});
    return static_cast<int>(d.layers.size()) - 1;
  }
  void skip(const std::string& type) { ++d.skipped[type]; }
  void add(Entity e) {
    // Entities past kMaxEntities are only counted. e.layer must be an index that layerOf returned.
    if (full()) return skip(kSkippedBeyondLimit);
    Layer& l = d.layers[static_cast<size_t>(e.layer)];
    ++l.entities;
    ++l.types[e.type];
    d.entities.push_back(std::move(e));
  }

  void line(const OGRLineString& ls, const std::string& type, int layer, bool polygonRing) {
    Entity e;
    e.type = type;
    e.layer = layer;
    std::vector<Pt> points;
    // One unusable point skips the whole entity as absurd; fewer than two distinct points skip it
    // under its type.
    if (!pointsOf(ls, points)) return skip(kSkippedAbsurd);
    if (points.size() < 2) return skip(type);
    const bool closed = polygonRing || isClosed(points);
    // A closed line needs four points, the first repeated, to become an outline. A polygon ring
    // counts as closed even if its last point differs.
    e.shape = closed && points.size() >= 4 ? Entity::Shape::Outline : Entity::Shape::Line;
    e.rings.push_back(std::move(points));
    // Only outlines of eight points or more are refitted.
    if (e.shape == Entity::Shape::Outline && e.rings.front().size() >= 8) {
      if (type == "CIRCLE" || type == "ELLIPSE") {
        fitRound(e);
      } else if (type == "POLYLINE" && e.rings.front().size() >= 80) {
        // A circle of a file without entity names, drawn in chords of a few
        // degrees: a circle again.
        Entity round = e;
        fitRound(round);
        // 80 points spread evenly round a circle are 4.5 degrees apart, so this accepts the
        // coarsest such circle; anything rougher stays an outline.
        if (round.shape == Entity::Shape::Circle && widestGapDeg(round) <= 4.5) {
          round.type = "CIRCLE";
          e = std::move(round);
        }
      }
    }
    add(std::move(e));
  }

  void polygon(const OGRPolygon& pg, const std::string& type, int layer) {
    const OGRLinearRing* outer = pg.getExteriorRing();
    if (!outer) return skip(type);
    Entity e;
    e.type = type;
    e.layer = layer;
    e.shape = Entity::Shape::Outline;
    std::vector<Pt> points;
    if (!pointsOf(*outer, points)) return skip(kSkippedAbsurd);
    if (points.size() < 3) return skip(type);
    e.rings.push_back(std::move(points));
    for (int i = 0; i < pg.getNumInteriorRings(); ++i) {
      // pointsOf clears points first, so the vector is refilled after each move. One absurd hole
      // skips the whole polygon, and holes under three points are dropped.
      if (!pointsOf(*pg.getInteriorRing(i), points)) return skip(kSkippedAbsurd);
      if (points.size() >= 3) e.rings.push_back(std::move(points));
    }
    add(std::move(e));
  }

  void geometry(const OGRGeometry& g, const std::string& type, int layer) {
    switch (wkbFlatten(g.getGeometryType())) {
      case wkbLineString:
        return line(*g.toLineString(), type, layer, false);
      case wkbPolygon:
        return polygon(*g.toPolygon(), type, layer);
      case wkbMultiLineString:
      case wkbMultiPolygon:
      case wkbGeometryCollection:
      case wkbMultiPoint: {
        const OGRGeometryCollection& parts = *g.toGeometryCollection();
        // Every part keeps the feature's type and layer. The points of a multipoint reach the
        // default case, and each is counted as skipped.
        for (int i = 0; i < parts.getNumGeometries(); ++i) geometry(*parts.getGeometryRef(i), type, layer);
        return;
      }
      case wkbCircularString:
      case wkbCompoundCurve:
      case wkbCurvePolygon:
      case wkbMultiCurve:
      case wkbMultiSurface: {
        // Curves are turned into straight segments and read again; if that fails, the entity is
        // skipped under its type.
        std::unique_ptr<OGRGeometry> linear(g.getLinearGeometry());
        if (linear) geometry(*linear, type, layer);
        else skip(type);
        return;
      }
      default:
        return skip(type);
    }
  }

  void text(OGRFeature& f, const OGRPoint& p, const std::string& type, int layer) {
    Entity e;
    e.shape = Entity::Shape::Text;
    e.type = type;
    e.layer = layer;
    if (!usable(p.getX()) || !usable(p.getY())) return skip(kSkippedAbsurd);
    e.at = {p.getX(), p.getY()};
    OGRStyleMgr styles;
    styles.InitFromFeature(&f);
    for (int i = 0; i < styles.GetPartCount(); ++i) {
      std::unique_ptr<OGRStyleTool> tool(styles.GetPart(i));
      if (!tool || tool->GetType() != OGRSTCLabel) continue;
      auto& label = static_cast<OGRStyleLabel&>(*tool);
      // Ground units make the size come out in drawing units.
      label.SetUnit(OGRSTUGround, 1.0);
      GBool none = FALSE;
      const char* t = label.TextString(none);
      if (!none && t) e.text = t;
      const double size = label.Size(none);
      if (!none && size > 0) {
        if (!usable(size)) return skip(kSkippedAbsurd);
        e.height = size;
      }
      const double angle = label.Angle(none);
      if (!none && std::isfinite(angle)) e.angleDeg = angle;
      const int anchor = label.Anchor(none);
      // Anchors 10 to 12 fold onto 7 to 9; values outside 1 to 12 leave the default.
      if (!none && anchor >= 1 && anchor <= 12) e.anchor = anchor > 9 ? anchor - 3 : anchor;
    }
    // The Text field is used only when the style gave no label string.
    if (e.text.empty() && fields.text >= 0 && f.IsFieldSetAndNotNull(fields.text)) e.text = f.GetFieldAsString(fields.text);
    if (e.text.empty()) return skip(type);
    if (e.text.size() > 4096) e.text.resize(4096);
    add(std::move(e));
  }

  void feature(OGRFeature& f) {
    const OGRGeometry* g = f.GetGeometryRef();
    const char* style = f.GetStyleString();
    // A LABEL style marks a text feature; it also picks TEXT over ATTRIB or POINT in the type.
    const bool label = style && std::string_view(style).find("LABEL(") != std::string_view::npos;
    std::string type = typeOf(fields.subclasses >= 0 ? f.GetFieldAsString(fields.subclasses) : "", label);
    if (type.empty()) type = g ? typeOfShape(*g, label) : std::string("OTHER");
    // The type is found first, so that paper-space and empty features are counted under it.
    if (fields.paperSpace >= 0 && f.GetFieldAsInteger(fields.paperSpace) == 1) return skip(kSkippedPaperSpace);
    if (!g || g->IsEmpty()) return skip(type);
    // Past the limit the rest is only counted.
    if (full()) return skip(kSkippedBeyondLimit);
    // Looked up after the limit check, so no layer is created for a feature that is not kept.
    const int layer = layerOf(fields.layer >= 0 ? f.GetFieldAsString(fields.layer) : "0");
    if (layer < 0) return skip(kSkippedLayers);
    // Points are kept only as texts; a bare point is counted as skipped.
    if (wkbFlatten(g->getGeometryType()) == wkbPoint) {
      if (label) return text(f, *g->toPoint(), type, layer);
      return skip(type);
    }
    geometry(*g, type, layer);
  }
};

ReadResult readWith(const std::string& gdalPath, std::string_view bytes) {
  ReadResult out;
  if (bytes.empty()) {
    out.error = platform::trCp("Dxf", "Plik jest pusty: nie zawiera rysunku DXF.");
    return out;
  }
  // The census runs before GDAL, so binary, NUL-bearing and sectionless input is refused without
  // opening it.
  const Census census = takeCensus(bytes);
  if (census.binary) {
    out.error = platform::trCp("Dxf", "To jest binarny plik DXF. Zapisz rysunek w programie CAD jako DXF tekstowy (ASCII) "
                               "i zaimportuj go ponownie.");
    return out;
  }
  // A text drawing holds no NUL byte; GDAL's reader never finishes some
  // files that do.
  if (bytes.find('\0') != std::string_view::npos) {
    out.error = platform::trCp("Dxf", "Nie można odczytać pliku DXF: plik jest uszkodzony albo to nie jest rysunek DXF.");
    return out;
  }
  if (!census.sections) {
    out.error = platform::trCp("Dxf", "To nie jest plik DXF: nie ma w nim sekcji rysunku.");
    return out;
  }
  registerDrivers();
  Reader r;
  r.d.insunits = census.insunits;
  r.d.headerMetresPerUnit = metresPerUnitOf(census.insunits);
  Heard heard;
  {
    // Arcs, bulges, circles and ellipses as chords within a centimetre of
    // the curve: where the header gives the units, four degrees a chord
    // (within a centimetre up to a radius of 16 m) and no chord longer than
    // a metre (within a centimetre from a radius of 12.5 m); without units,
    // a degree a chord (within a centimetre up to a radius of 260 m).
    std::string step = "1", gap = "0";
    if (r.d.headerMetresPerUnit > 0) {
      step = "4";
      // The gap is one metre in drawing units: millimetres give 0.001 metres a unit and a gap of
      // 1000.
      gap = std::to_string(1.0 / r.d.headerMetresPerUnit);
    }
    // Drawings of release 2007 and later keep their texts in UTF-8 whatever
    // code page their header names; older ones in that code page.
    const bool utf8 = census.version.size() == 6 && census.version.rfind("AC", 0) == 0 && census.version >= "AC1021";
    // An empty DXF_ENCODING unsets the option. CPL_DEBUG for DXF makes the driver report the
    // entity types it ignores, which listen collects.
    ThreadOptions options{{"OGR_ARC_STEPSIZE", step},
                          {"DXF_ENCODING", utf8 ? "UTF-8" : ""},
                          {"OGR_ARC_MAX_GAP", gap},
                          {"DXF_INLINE_BLOCKS", "TRUE"},
                          {"DXF_MERGE_BLOCK_GEOMETRIES", "FALSE"},
                          {"DXF_TRANSLATE_ESCAPE_SEQUENCES", "TRUE"},
                          {"CPL_DEBUG", "DXF"}};
    // From here until the pop, every message from opening, reading and closing goes to listen with
    // heard.
    CPLPushErrorHandlerEx(listen, &heard);
    // Only the DXF driver may open the file.
    const char* const allowed[] = {"DXF", nullptr};
    std::unique_ptr<GDALDataset, DatasetCloser> ds(
        GDALDataset::Open(gdalPath.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, allowed, nullptr, nullptr));
    // Kept because ds is reset before the error is set.
    const bool opened = ds != nullptr;
    if (ds) {
      for (OGRLayer* layer : ds->GetLayers()) {
        layer->ResetReading();
        r.fieldsOf(*layer->GetLayerDefn());
        while (true) {
          std::unique_ptr<OGRFeature> f(layer->GetNextFeature());
          if (!f) break;
          r.feature(*f);
        }
      }
    }
    ds.reset();  // what it says on closing is heard too
    CPLPopErrorHandler();
    if (!opened) {
      out.error = platform::trCp("Dxf", "Nie można odczytać pliku DXF: plik jest uszkodzony albo to nie jest rysunek DXF.");
      if (!heard.firstFailure.empty()) out.error += " (" + platform::utf8ToCp1250(heard.firstFailure) + ")";
      return out;
    }
  }
  // What GDAL passed over, named by the census.
  for (const std::string& type : heard.ignoredTypes) {
    const auto m = census.modelTypes.find(type);
    // Each type the driver reported adds the census count of that type from both the ENTITIES
    // section and block definitions; a type the census never saw adds nothing.
    int n = m == census.modelTypes.end() ? 0 : m->second;
    const auto b = census.blockTypes.find(type);
    n += b == census.blockTypes.end() ? 0 : b->second;
    if (n > 0) r.d.skipped[type] += n;
  }
  int unplaced = 0;
  for (int line : heard.failedLines) {
    // Each failed line is charged to the entity it lies in; lines before the first recorded start
    // count as damaged.
    const Census::Start* s = census.entityAt(line);
    if (s) ++r.d.skipped[s->type];
    else ++unplaced;
  }
  if (unplaced) r.d.skipped[kSkippedDamaged] += unplaced;

  Drawing& d = r.d;
  // With no entity, ok stays false, but the drawing still goes back with its skipped counts.
  if (d.entities.empty()) {
    if (d.skippedCount() > 0) {
      out.error = platform::substituted(
          platform::trCp("Dxf", "Rysunek nie zawiera niczego, co można zaimportować (pominięto: %1)."),
          {skippedText(d.skipped)});
    } else {
      out.error = platform::trCp("Dxf", "Rysunek nie zawiera niczego, co można zaimportować.");
    }
    out.drawing = std::move(d);
    return out;
  }
  bool first = true;
  // The first point seeds both corners, so no sentinel values are needed.
  auto extend = [&](const Pt& p) {
    if (first) {
      d.min = d.max = p;
      first = false;
      return;
    }
    d.min = {std::min(d.min.x, p.x), std::min(d.min.y, p.y)};
    d.max = {std::max(d.max.x, p.x), std::max(d.max.y, p.y)};
  };
  for (const Entity& e : d.entities) {
    // Texts count by their anchor only; their extent is not known here.
    if (e.shape == Entity::Shape::Text) {
      extend(e.at);
      continue;
    }
    for (const auto& ring : e.rings)
      for (const Pt& p : ring) extend(p);
  }
  out.ok = true;
  out.drawing = std::move(d);
  return out;
}

}  // namespace

std::string skippedText(const std::map<std::string, int>& skipped) {
  std::string out;
  // Entries come in the map's key order, each as a name and a count, joined by commas.
  for (const auto& [type, n] : skipped) {
    if (!out.empty()) out += ", ";
    // The entity types are named as the DXF names them; the reasons in words.
    std::string name;
    if (type == kSkippedAbsurd) name = platform::trCp("Dxf", "niemożliwe współrzędne");
    else if (type == kSkippedPaperSpace) name = platform::trCp("Dxf", "obiekty arkusza (paper space)");
    else if (type == kSkippedDamaged) name = platform::trCp("Dxf", "uszkodzone");
    else if (type == kSkippedBeyondLimit)
      name = platform::substituted(platform::trCp("Dxf", "ponad %1 obiektów"), {std::to_string(kMaxEntities)});
    else if (type == kSkippedLayers)
      name = platform::substituted(platform::trCp("Dxf", "na warstwach ponad %1"), {std::to_string(kMaxLayers)});
    else name = platform::utf8ToCp1250(type);
    out += name + " " + std::to_string(n);
  }
  return out;
}

int Drawing::skippedCount() const {
  int n = 0;
  for (const auto& [type, count] : skipped) n += count;
  return n;
}

double metresPerUnitOf(int insunits) {
  switch (insunits) {
    case 1: return 0.0254;       // inches
    case 2: return 0.3048;       // feet
    case 3: return 1609.344;     // miles
    case 4: return 0.001;        // millimetres
    case 5: return 0.01;         // centimetres
    case 6: return 1.0;          // metres
    case 7: return 1000.0;       // kilometres
    case 8: return 0.0000254;    // microinches
    case 9: return 0.0000254;    // mils
    case 10: return 0.9144;      // yards
    case 14: return 0.1;         // decimetres
    case 15: return 10.0;        // decametres
    case 16: return 100.0;       // hectometres
    case 21: return 1200.0 / 3937.0;  // US survey feet
    // 0 stands for missing or unknown units; readWith then uses chords of one degree each.
    default: return 0;
  }
}

ReadResult readDrawing(const std::string& path) {
  ReadResult out;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    out.error =
        platform::substituted(platform::trCp("Dxf", "Nie można otworzyć pliku %1."), {platform::utf8ToCp1250(path)});
    return out;
  }
  in.seekg(0, std::ios::end);
  // tellg gives -1 on failure, which the size check refuses.
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<unsigned long long>(size) > kMaxFileBytes) {
    out.error = platform::trCp("Dxf", "Plik jest za duży na plan terenu (więcej niż 512 MB).");
    return out;
  }
  in.seekg(0);
  // The whole file is held in memory, which the size check above bounds.
  std::string bytes(static_cast<size_t>(size), '\0');
  if (!in.read(bytes.data(), size)) {
    out.error =
        platform::substituted(platform::trCp("Dxf", "Nie można odczytać pliku %1."), {platform::utf8ToCp1250(path)});
    return out;
  }
  // The driver reads the same bytes: the file is read once.
  return readDrawingBytes(bytes);
}

ReadResult readDrawingBytes(std::string_view bytes) {
  // Checked again for callers that pass bytes directly.
  if (bytes.size() > kMaxFileBytes) {
    ReadResult out;
    out.error = platform::trCp("Dxf", "Plik jest za duży na plan terenu (więcej niż 512 MB).");
    return out;
  }
  static std::atomic<unsigned> counter{0};
  // The counter gives each call its own in-memory name, so reads on several threads do not share a
  // file.
  const std::string path = "/vsimem/verdimo_dxf_" + std::to_string(counter++) + ".dxf";
  // FALSE leaves the buffer with the caller, so bytes must outlive the in-memory file, which is
  // unlinked before returning.
  VSILFILE* f = VSIFileFromMemBuffer(path.c_str(), reinterpret_cast<GByte*>(const_cast<char*>(bytes.data())),
                                     static_cast<vsi_l_offset>(bytes.size()), FALSE);
  if (!f) {
    ReadResult out;
    out.error = platform::trCp("Dxf", "Nie można odczytać rysunku DXF.");
    return out;
  }
  // Closing the handle leaves the in-memory file registered until VSIUnlink, so the driver can
  // open it by name.
  VSIFCloseL(f);
  ReadResult out = readWith(path, bytes);
  VSIUnlink(path.c_str());
  return out;
}

}  // namespace dxf
