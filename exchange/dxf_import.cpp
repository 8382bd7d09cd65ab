/*
 * Puts a read DXF drawing on the plan. A Placement, made from the drawing's box, its units and the
 * rotation, maps each point to metres from the turned box's top left corner, with y running down.
 * figures() turns every entity on a layer that is on into a Figure of its layer's kind.
 * importDrawing checks that the drawing can be placed, orders the figures and hands them to a
 * Maker, which converts metres to plan units at the options' `at` and adds primitives and texts to
 * the document. Each object made counts toward one cap per import.
 */
#include "exchange/dxf_import.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "document/graphic_plane.h"
#include "document/terrain.h"
#include "geometry/region.h"
#include "objects/text_dimension.h"
#include "platform/i18n.h"
#include "platform/qt_text.h"
#include "platform/registry_store.h"
#include "platform/textcodec.h"
#include "settings/app_state.h"

namespace dxf {

namespace {

// One row per kind ties its configuration key to its terrain fill. kindKey, kindOfKey and fillOf
// all search kRows in order; a kind missing from it gives "lines" and fill 0.
struct KindRow {
  Kind kind;
  const char* key;
  int fill;
};
constexpr KindRow kRows[] = {
    {Kind::building, "building", kFillBuilding}, {Kind::paving, "paving", kFillPaving},
    {Kind::lawn, "lawn", kFillLawn},             {Kind::flowers, "flowers", kFillFlowers},
    {Kind::trees, "trees", kFillTrees},          {Kind::hedge, "hedge", kFillHedge},
    {Kind::water, "water", kFillWater},          {Kind::other, "other", kFillOther},
    {Kind::lines, "lines", 0},
};

// Words of layer names, folded to lower case without Polish marks, and the
// kind each suggests. The first word found in a name wins, so the more
// particular words come first ("sciezka" before "trawnik" never meets, but
// "zywoplot" must win over "plot" and "oczko wodne" over "oczko").
struct Word {
  const char* word;
  Kind kind;
};
constexpr Word kWords[] = {
    {"zywoplot", Kind::hedge},   {"hedge", Kind::hedge},       {"szpaler", Kind::hedge},
    {"budyn", Kind::building},   {"building", Kind::building}, {"bldg", Kind::building},
    {"dom", Kind::building},     {"garaz", Kind::building},    {"garage", Kind::building},
    {"house", Kind::building},   {"wiata", Kind::building},    {"altan", Kind::building},
    {"obrys", Kind::building},   {"trawn", Kind::lawn},        {"lawn", Kind::lawn},
    {"turf", Kind::lawn},        {"grass", Kind::lawn},        {"murawa", Kind::lawn},
    {"rabat", Kind::flowers},    {"kwiat", Kind::flowers},     {"flower", Kind::flowers},
    {"bylin", Kind::flowers},    {"planting", Kind::flowers},  {"nasadz", Kind::flowers},
    {"street", Kind::paving},    // before "tree"
    {"drzew", Kind::trees},      {"krzew", Kind::trees},       {"tree", Kind::trees},
    {"shrub", Kind::trees},      {"bush", Kind::trees},        {"zielen", Kind::trees},
    {"woda", Kind::water},       {"wodn", Kind::water},        {"water", Kind::water},
    {"oczko", Kind::water},      {"staw", Kind::water},        {"pond", Kind::water},
    {"basen", Kind::water},      {"pool", Kind::water},        {"chodnik", Kind::paving},
    {"kostk", Kind::paving},     {"sciez", Kind::paving},      {"taras", Kind::paving},
    {"podjazd", Kind::paving},   {"droga", Kind::paving},      {"jezdn", Kind::paving},
    {"parking", Kind::paving},   {"utwardz", Kind::paving},    {"nawierzch", Kind::paving},
    {"plyt", Kind::paving},      {"bruk", Kind::paving},       {"paving", Kind::paving},
    {"path", Kind::paving},      {"walk", Kind::paving},       {"drive", Kind::paving},
    {"road", Kind::paving},      {"terrace", Kind::paving},    {"patio", Kind::paving},
    {"deck", Kind::paving},      {"pavement", Kind::paving},   {"paved", Kind::paving},
    {"hardscape", Kind::paving}, {"inne", Kind::other},        {"other", Kind::other},
};

// The UTF-8 name goes through Qt to platform::searchKey and back to std::string, so that it is
// compared in the same folded form in which kWords are written.
std::string folded(std::string_view utf8) {
  return platform::searchKey(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))).toStdString();
}

// The plan's transformation of the drawing.
struct Placement {
  // Multiplies every drawing-unit length: a drawing in millimetres has 0.001 here, so 12000 units
  // become 12 m.
  double unit = 1;     // metres per drawing unit
  double cx = 0, cy = 0;  // the drawing box's middle, drawing units
  double cosA = 1, sinA = 0;
  // Subtracted in metres() so that the turned box's top left corner becomes (0, 0); top is the
  // largest turned y, and subtracting ry from it makes y run down.
  double left = 0, top = 0;  // the turned box's left and top (y up), metres
  double width = 0, height = 0;

  // Metres from the turned box's top left corner, y down.
  PointD metres(const Pt& p) const {
    // Shift to the box's middle and scale, rotate, then offset and flip. Example: unit 1, no turn,
    // box (0,0) to (10,4): cx 5, cy 2, left -5, top 2; the point (0,4) gives x -5, y 2, and ends
    // at (0, 0), the top left corner.
    const double x = (p.x - cx) * unit, y = (p.y - cy) * unit;
    const double rx = x * cosA - y * sinA, ry = x * sinA + y * cosA;
    return {rx - left, top - ry};
  }
};

// Rotating the four corners of the drawing's box and taking their extremes gives the box the
// turned drawing fits in. At 90° a 10 x 4 box becomes 4 wide and 10 high.
Placement placementOf(const Drawing& d, const ImportOptions& o) {
  Placement p;
  p.unit = metresPerUnit(d, o);
  p.cx = (d.min.x + d.max.x) / 2;
  p.cy = (d.min.y + d.max.y) / 2;
  const double a = o.rotationDeg * M_PI / 180;
  p.cosA = std::cos(a);
  p.sinA = std::sin(a);
  // The turned box of the drawing's box.
  double l = 1e300, r = -1e300, b = 1e300, t = -1e300;
  for (const Pt& corner : {Pt{d.min.x, d.min.y}, Pt{d.max.x, d.min.y}, Pt{d.min.x, d.max.y}, Pt{d.max.x, d.max.y}}) {
    const double x = (corner.x - p.cx) * p.unit, y = (corner.y - p.cy) * p.unit;
    const double rx = x * p.cosA - y * p.sinA, ry = x * p.sinA + y * p.cosA;
    l = std::min(l, rx);
    r = std::max(r, rx);
    b = std::min(b, ry);
    t = std::max(t, ry);
  }
  p.left = l;
  p.top = t;
  p.width = r - l;
  p.height = t - b;
  return p;
}

std::vector<PointD> metresOf(const Placement& p, const std::vector<Pt>& ring) {
  std::vector<PointD> out;
  out.reserve(ring.size());
  for (const Pt& q : ring) out.push_back(p.metres(q));
  return out;
}

// The angle of a direction turned and flipped as the plan shows it,
// degrees counter-clockwise on the screen.
double planAngle(double drawingDeg, const ImportOptions& o) {
  // Adds the import's turn and wraps the sum into [0, 360). fmod keeps the sign of a negative sum,
  // so -30 with no turn becomes 330.
  double a = std::fmod(drawingDeg + o.rotationDeg, 360.0);
  if (a < 0) a += 360;
  return a;
}

}  // namespace

const char* kindKey(Kind k) {
  for (const KindRow& r : kRows)
    if (r.kind == k) return r.key;
  return "lines";
}

// An exact, case-sensitive match against the kRows keys; any other text gives no kind.
std::optional<Kind> kindOfKey(std::string_view key) {
  for (const KindRow& r : kRows)
    if (key == r.key) return r.kind;
  return std::nullopt;
}

int fillOf(Kind k) {
  for (const KindRow& r : kRows)
    if (r.kind == k) return r.fill;
  return 0;
}

// Plain lines have no fill, so their name is a translated word; every other kind takes its fill's
// name.
std::string kindName(Kind k) {
  if (k == Kind::lines) return platform::trCp("Dxf", "Linie");
  return fillKindName(fillOf(k));
}

// Searches for each word of kWords in table order as a substring of the folded name, so a short
// word such as "dom" also matches any longer name that contains it. A name that matches no word
// gives plain lines.
Kind guessKind(std::string_view layerNameUtf8) {
  const std::string name = folded(layerNameUtf8);
  for (const Word& w : kWords)
    if (name.find(w.word) != std::string::npos) return w.kind;
  return Kind::lines;
}

// A positive, finite option wins. Otherwise the header's value is used, or 1 (metres) when the
// header's value is not positive.
double metresPerUnit(const Drawing& d, const ImportOptions& o) {
  if (o.metresPerUnit > 0 && std::isfinite(o.metresPerUnit)) return o.metresPerUnit;
  return d.headerMetresPerUnit > 0 ? d.headerMetresPerUnit : 1.0;
}

// A layer named in the options takes its stored choice, even when that choice is off. Any other
// layer is on, with its guessed kind.
LayerChoice choiceOf(const ImportOptions& o, const std::string& layer) {
  const auto it = o.layers.find(layer);
  if (it != o.layers.end()) return it->second;
  return {true, guessKind(layer)};
}

PointD turnedSize(const Drawing& d, const ImportOptions& o) {
  const Placement p = placementOf(d, o);
  return {p.width, p.height};
}

// Choices are worked out once per layer and indexed by each entity's layer number. Entities on
// layers that are off are dropped, and texts too when texts are off. Every point goes through one
// Placement, so the preview and the import share their coordinates.
std::vector<Figure> figures(const Drawing& d, const ImportOptions& o) {
  std::vector<Figure> out;
  if (d.entities.empty()) return out;
  const Placement p = placementOf(d, o);
  std::vector<LayerChoice> choices;
  for (const Layer& l : d.layers) choices.push_back(choiceOf(o, l.name));
  out.reserve(d.entities.size());
  for (const Entity& e : d.entities) {
    const LayerChoice& c = choices[static_cast<size_t>(e.layer)];
    if (!c.on) continue;
    if (e.shape == Entity::Shape::Text && !o.texts) continue;
    Figure f;
    f.shape = e.shape;
    f.kind = c.kind;
    f.layer = e.layer;
    switch (e.shape) {
      case Entity::Shape::Line:
        f.points = metresOf(p, e.rings.front());
        break;
      case Entity::Shape::Outline: {
        f.points = metresOf(p, e.rings.front());
        // A repeated closing vertex is dropped so the figure holds each vertex once; line()
        // appends it again when it draws the outline closed.
        if (!f.points.empty() && f.points.front() == f.points.back()) f.points.pop_back();
        if (e.rings.size() > 1 && c.kind == Kind::lines) {
          // As lines each ring is an outline of its own.
          for (size_t i = 1; i < e.rings.size(); ++i) {
            Figure hole = f;
            hole.points = metresOf(p, e.rings[i]);
            out.push_back(std::move(hole));
          }
        } else if (e.rings.size() > 1) {
          // For a surface, region::keyhole joins the holes into the outer ring, so a hatch with
          // holes stays one outline.
          std::vector<region::Ring> holes;
          for (size_t i = 1; i < e.rings.size(); ++i) {
            holes.push_back(metresOf(p, e.rings[i]));
            if (holes.back().size() > 1 && holes.back().front() == holes.back().back()) holes.back().pop_back();
          }
          f.points = region::keyhole(f.points, holes);
        }
        break;
      }
      case Entity::Shape::Circle:
      case Entity::Shape::Ellipse:
        f.points = metresOf(p, e.rings.front());
        if (!f.points.empty() && f.points.front() == f.points.back()) f.points.pop_back();
        // Radii are scaled by unit alone because rotation and offset keep lengths; the angle takes
        // the import's turn.
        f.centre = p.metres(e.at);
        f.rx = e.rx * p.unit;
        f.ry = e.ry * p.unit;
        f.angleDeg = planAngle(e.angleDeg, o);
        break;
      case Entity::Shape::Text:
        f.centre = p.metres(e.at);
        f.text = e.text;
        // Metres after scaling. A height of 0 later becomes the default of 0.25 m.
        f.height = e.height * p.unit;
        f.angleDeg = planAngle(e.angleDeg, o);
        f.rx = e.anchor;  // kept for placing the text
        break;
    }
    out.push_back(std::move(f));
  }
  return out;
}

namespace {

// Makes the plan's objects of the figures.
class Maker {
 public:
  // upm_ is plan units per metre at the document's scale and pixels per centimetre. zoom_ falls
  // back to 1 when the document's zoom is not positive, so the divisions by it stay finite.
  Maker(CGraphicPlane& doc, const ImportOptions& o, ImportResult& r)
      : doc_(doc), r_(r), at_(o.at), upm_(metresToPlanUnits(1.0, doc.scaleDenominator, doc.pixelsPerCm)),
        zoom_(doc.zoom > 0 ? doc.zoom : 1.0) {}

  // made_ counts every object this Maker has made; once it reaches kMaxImportedObjects the loops
  // here stop and importDrawing stops handing in figures.
  bool full() const { return made_ >= kMaxImportedObjects; }

  // Returns how many objects the figure made.
  int make(const Figure& f) {
    // On a plain-lines layer, closed shapes become closed polylines through their sampled outline
    // points; otherwise the shape chooses between a round shape and an area.
    switch (f.shape) {
      case Entity::Shape::Line:
        return line(f.points, false);
      case Entity::Shape::Outline:
        return f.kind == Kind::lines ? line(f.points, true) : area(f.points, f.kind);
      case Entity::Shape::Circle:
        if (f.kind == Kind::lines) return line(f.points, true);
        return round(f, kTerrainCircle);
      case Entity::Shape::Ellipse: {
        if (f.kind == Kind::lines) return line(f.points, true);
        // Upright ellipses are ellipses; a turned one keeps its outline.
        const double off = std::fmod(std::fabs(f.angleDeg), 90.0);
        if (off < 0.5 || off > 89.5) return round(f, kTerrainEllipse);
        return area(f.points, f.kind);
      }
      case Entity::Shape::Text:
        return text(f);
    }
    return 0;
  }

 private:
  // Scales metres to plan units and adds `at`, so the turned box's top left corner lands at `at`;
  // y still runs down.
  PointD plan(const PointD& m) const { return {at_.x + m.x * upm_, at_.y + m.y * upm_}; }
  std::vector<PointD> plan(const std::vector<PointD>& m) const {
    std::vector<PointD> out;
    out.reserve(m.size());
    for (const PointD& p : m) out.push_back(plan(p));
    return out;
  }
  void count() { ++made_; }

  // A line of more vertices than a polyline holds: simplified within a
  // centimetre, then cut into pieces that share their ends.
  int line(std::vector<PointD> points, bool closed) {
    // A closed figure gets its first vertex appended so the polyline returns to it. The size > 2
    // test leaves a two-point line unclosed.
    if (closed && points.size() > 2 && !(points.front() == points.back())) points.push_back(points.front());
    if (points.size() < 2) return 0;
    // Only lines above kMaxVertices are simplified, within 0.01 m, and each counts once in
    // `simplified`.
    if (points.size() > static_cast<size_t>(kMaxVertices)) {
      points = region::simplify(points, false, 0.01);
      ++r_.simplified;
    }
    int n = 0;
    // Pieces start kMaxVertices - 1 apart and hold up to kMaxVertices points, so each piece's last
    // point is the next one's first. With a limit of 4 and 10 points the pieces are 0-3, 3-6 and
    // 6-9.
    for (size_t first = 0; first + 1 < points.size() && !full(); first += kMaxVertices - 1) {
      const size_t last = std::min(points.size(), first + kMaxVertices);
      std::vector<PointD> piece(points.begin() + static_cast<std::ptrdiff_t>(first),
                                points.begin() + static_cast<std::ptrdiff_t>(last));
      auto poly = std::make_unique<CLine>();
      poly->scale = 1.0 / zoom_;
      poly->SetPlanVertices(plan(piece));
      r_.primitives.push_back(doc_.addPrimitive(kTerrainPolyline, std::move(poly)));
      ++r_.polylines;
      count();
      ++n;
      if (last == points.size()) break;
    }
    // A line counts once in `split`, however many pieces it became.
    if (n > 1) ++r_.split;
    return n;
  }

  // Fewer than three points make no area. A large outline is simplified as a closed ring, and
  // split by region::splitOutline only when it still has too many vertices. Pieces that are still
  // under three or over the limit are skipped.
  int area(std::vector<PointD> points, Kind kind) {
    if (points.size() < 3) return 0;
    std::vector<region::Ring> pieces{points};
    if (points.size() > static_cast<size_t>(kMaxVertices)) {
      points = region::simplify(points, true, 0.01);
      ++r_.simplified;
      pieces = {points};
      if (points.size() > static_cast<size_t>(kMaxVertices)) {
        pieces = region::splitOutline(points, kMaxVertices);
        ++r_.split;
      }
    }
    int n = 0;
    for (const region::Ring& piece : pieces) {
      if (full()) break;
      if (piece.size() < 3 || piece.size() > static_cast<size_t>(kMaxVertices)) continue;
      auto poly = std::make_unique<CPoly>();
      poly->scale = 1.0 / zoom_;
      poly->SetFillKind(fillOf(kind));
      poly->SetPlanVertices(plan(piece));
      r_.primitives.push_back(doc_.addPrimitive(kTerrainArea, std::move(poly)));
      ++r_.areas;
      count();
      ++n;
    }
    return n;
  }

  // The primitive made for the type is used as a CRoundShape: (x1, y1) holds the centre in plan
  // units and (x2, y2) a point set by the radius or the axes.
  int round(const Figure& f, int type) {
    std::unique_ptr<CPrimitive> made = makePrimitive(type);
    auto& shape = static_cast<CRoundShape&>(*made);
    const PointD c = plan(f.centre);
    shape.x1 = c.x;
    shape.y1 = c.y;
    if (type == kTerrainCircle) {
      shape.x2 = c.x + f.rx * upm_;
      shape.y2 = c.y;
      // The radius in plan units times the zoom: 2 m at 10 plan units per metre and a zoom of 1.5
      // gives 30.
      shape.param = f.rx * upm_ * zoom_;
    } else {
      // Upright: the major axis across or along the plan.
      const bool across = std::fabs(std::cos(f.angleDeg * M_PI / 180)) > 0.5;
      const double ax = (across ? f.rx : f.ry) * upm_, ay = (across ? f.ry : f.rx) * upm_;
      shape.x2 = c.x + ax;
      shape.y2 = c.y + ay;
    }
    shape.SetFillKind(fillOf(f.kind));
    shape.Rescale(static_cast<float>(zoom_));
    r_.primitives.push_back(doc_.addPrimitive(type, std::move(made)));
    ++(type == kTerrainCircle ? r_.circles : r_.ellipses);
    count();
    return 1;
  }

  int text(const Figure& f) {
    // The text's lines, each its own object, laid out from its anchor: the
    // anchor's column (left, centre, right) and row (bottom, middle, top) of
    // the block of lines, the width of a line taken at half a height a
    // character.
    std::vector<std::string> lines;
    size_t from = 0;
    // The loop runs on to from == size, so a text ending in '\n' yields an empty last line; like
    // blank lines, that line is dropped once trailing CRs and spaces are trimmed.
    while (from <= f.text.size()) {
      const size_t to = std::min(f.text.find('\n', from), f.text.size());
      std::string one = f.text.substr(from, to - from);
      while (!one.empty() && (one.back() == '\r' || one.back() == ' ')) one.pop_back();
      if (!one.empty()) lines.push_back(std::move(one));
      from = to + 1;
    }
    if (lines.empty()) return 0;
    const double h = f.height > 0 ? f.height : 0.25;  // metres
    // Letters taller than any site come of a damaged value.
    if (!(h <= kMaxSiteMetres)) {
      ++r_.skipped[kSkippedAbsurd];
      return 0;
    }
    const int anchor = static_cast<int>(f.rx);
    // Anchors 1 to 9 run in rows of three. Anchor 5 gives column 1 and row 1, a text centred both
    // ways; anchor 9 gives column 2 and row 2.
    const int column = (anchor - 1) % 3;         // 0 left, 1 centre, 2 right
    const int row = (anchor - 1) / 3;            // 0 bottom, 1 middle, 2 top (OGR's numbering)
    const double lineStep = 1.2 * h;
    const double block = h + lineStep * static_cast<double>(lines.size() - 1);
    const double a = f.angleDeg * M_PI / 180;
    // On the plan y runs down: a direction turned counter-clockwise by a
    // on the screen is (cos a, -sin a); "up" the text is (-sin a, -cos a).
    const PointD along{std::cos(a), -std::sin(a)}, up{-std::sin(a), -std::cos(a)};
    const double topAbove = row == 0 ? block : row == 1 ? block / 2 : 0;  // the block's top above the anchor
    int n = 0;
    for (size_t i = 0; i < lines.size() && !full(); ++i) {
      const std::string cp = platform::utf8ToCp1250(lines[i]);
      // Counts UTF-16 units as Qt reports them, so a Polish letter counts once although it takes
      // two bytes in UTF-8.
      const double width = 0.5 * h * static_cast<double>(QString::fromUtf8(lines[i].c_str()).size());
      const double shift = column == 0 ? 0 : column == 1 ? -width / 2 : -width;
      const double rise = topAbove - lineStep * static_cast<double>(i);
      const PointD m{f.centre.x + along.x * shift + up.x * rise, f.centre.y + along.y * shift + up.y * rise};
      const PointD p = plan(m);
      auto t = std::make_unique<CWText>();
      t->kindWord = 0;
      t->setText(cp);
      // At least 1, so a tiny text still gets a height. The angle is kept in tenths of a degree
      // and wrapped below 3600.
      t->fontHeight = std::max(1, static_cast<int>(std::lround(h * upm_)));
      t->textAngle = static_cast<int>(std::lround(f.angleDeg * 10)) % 3600;
      t->posUx = p.x;
      t->posUy = p.y;
      t->sizeGripUx = p.x + t->sizeU;
      t->sizeGripUy = p.y;
      t->Rescale(static_cast<float>(zoom_));
      // Texts are added with addObject and recorded in r_.objects, apart from the primitives.
      r_.objects.push_back(doc_.addObject(kTypeText, std::move(t)));
      ++r_.texts;
      count();
      ++n;
    }
    return n;
  }

  CGraphicPlane& doc_;
  ImportResult& r_;
  PointD at_;
  double upm_;
  double zoom_;
  int made_ = 0;
};


}  // namespace

// Checks for an empty drawing, then calls placementFault; only then does it build the layer
// summaries, which are indexed like d.layers so that each figure's layer number finds its row. ok
// is set only after the objects are made.
ImportResult importDrawing(CGraphicPlane& doc, const Drawing& d, const ImportOptions& o) {
  ImportResult r;
  r.metresPerUnit = metresPerUnit(d, o);
  r.skipped = d.skipped;
  if (d.entities.empty()) {
    r.error = platform::trCp("Dxf", "Rysunek nie zawiera niczego, co można zaimportować.");
    return r;
  }
  r.error = placementFault(d, o, doc.scaleDenominator, doc.pixelsPerCm);
  if (!r.error.empty()) return r;
  for (const Layer& l : d.layers) r.layers.push_back({l.name, choiceOf(o, l.name), l.entities, 0, l.types});

  // Surfaces from the largest to the smallest, so that a house drawn before
  // the lawn round it still shows on it; then the lines, then the texts.
  std::vector<Figure> all = figures(d, o);
  // Rank 0 is surfaces, 1 is lines (including any shape on a plain-lines layer) and 2 is texts;
  // lower ranks are made first, so texts end up on top.
  auto rank = [](const Figure& f) {
    if (f.shape == Entity::Shape::Text) return 2;
    if (f.shape == Entity::Shape::Line || f.kind == Kind::lines) return 1;
    return 0;
  };
  // Uses the shoelace formula for outlines and π·rx·ry for round shapes. The square
  // (0,0),(2,0),(2,2),(0,2) gives |8|/2 = 4.
  auto surface = [](const Figure& f) {
    if (f.shape == Entity::Shape::Circle || f.shape == Entity::Shape::Ellipse) return M_PI * f.rx * f.ry;
    double a = 0;
    for (size_t i = 0, j = f.points.size() - 1; i < f.points.size(); j = i++)
      a += (f.points[j].x - f.points[i].x) * (f.points[j].y + f.points[i].y);
    return std::fabs(a) / 2;
  };
  struct Place {
    int rank;
    double surface;
    size_t index;
  };
  std::vector<Place> order;
  order.reserve(all.size());
  for (size_t i = 0; i < all.size(); ++i) {
    const int k = rank(all[i]);
    // Only surfaces get an area. Lines and texts have equal keys, so stable_sort keeps them in the
    // drawing's order.
    order.push_back({k, k == 0 ? surface(all[i]) : 0.0, i});
  }
  std::stable_sort(order.begin(), order.end(), [](const Place& a, const Place& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.surface > b.surface;
  });
  Maker maker(doc, o, r);
  for (const Place& place : order) {
    const size_t index = place.index;
    const Figure& f = all[index];
    // Stops once the cap is reached; a note below tells the designer.
    if (maker.full()) break;
    // make returns the number of objects one figure made, which may be several pieces or 0.
    r.layers[static_cast<size_t>(f.layer)].made += maker.make(f);
  }
  // Notes are added in a fixed order: the cap reached, skipped entity types, simplified outlines,
  // then split outlines.
  if (maker.full())
    r.notes.push_back(platform::substituted(
        platform::trCp(
            "Dxf",
            "Zaimportowano najwięcej, ile można za jednym razem: %1 obiektów; reszta rysunku została pominięta."),
        {std::to_string(kMaxImportedObjects)}));
  if (!r.skipped.empty())
    r.notes.push_back(platform::substituted(
        platform::trCp("Dxf", "Pominięto obiekty, których nie da się przenieść na plan: %1."), {skippedText(r.skipped)}));
  if (r.simplified > 0)
    r.notes.push_back(platform::substituted(
        platform::trCp("Dxf", "Uproszczono w granicach 1 cm obrysów i linii o ponad 9990 wierzchołkach: %1."),
        {std::to_string(r.simplified)}));
  if (r.split > 0)
    r.notes.push_back(platform::substituted(
        platform::trCp("Dxf", "Podzielono na części obrysów i linii, które nadal miały za dużo wierzchołków: %1."),
        {std::to_string(r.split)}));
  r.ok = true;
  return r;
}

// Two checks. First, the turned box must be finite and at most kMaxSiteMetres a side. Second, the
// farthest plan coordinate, the larger of |at.x| and |at.y| plus the larger side in plan units,
// multiplied by 16, must not exceed 2e9.
std::string placementFault(const Drawing& d, const ImportOptions& o, float scaleDenominator, float pixelsPerCm) {
  if (d.entities.empty()) return platform::trCp("Dxf", "Rysunek nie zawiera niczego, co można zaimportować.");
  const Placement p = placementOf(d, o);
  if (!std::isfinite(p.width) || !std::isfinite(p.height) || p.width > kMaxSiteMetres || p.height > kMaxSiteMetres) {
    char size[64];
    std::snprintf(size, sizeof size, "%.0f x %.0f m", p.width, p.height);
    return platform::substituted(
        platform::trCp("Dxf",
                       "Rysunek w tych jednostkach miałby %1: to nie jest plan terenu. Sprawdź jednostki rysunku "
                       "albo usuń z niego obiekty leżące daleko od działki."),
        {size});
  }
  // The plan's coordinates, and its pixels at the largest zoom, must stay
  // numbers the plan can draw.
  const double upm = metresToPlanUnits(1.0, scaleDenominator, pixelsPerCm);
  const double reach = std::max(std::fabs(o.at.x), std::fabs(o.at.y)) + std::max(p.width, p.height) * upm;
  if (!std::isfinite(reach) || reach * 16 > 2.0e9)
    return platform::substituted(
        platform::trCp(
            "Dxf", "Rysunek jest za duży na plan w skali 1:%1. Wybierz mniejszą skalę rysunku (większy mianownik)."),
        {std::to_string(static_cast<long>(scaleDenominator))});
  return {};
}

// Tries the scales from 1:100 upward and returns the first at which the longer side, in plan units
// at kPlanUnitsPerCm, is at most 20000; a drawing too large for all of them gets 1:50000.
int suggestedScale(double widthM, double heightM) {
  static constexpr int kScales[] = {100, 200, 250, 500, 1000, 2000, 5000, 10000, 20000, 50000};
  for (int n : kScales)
    if (std::max(widthM, heightM) * metresToPlanUnits(1.0, static_cast<float>(n), kPlanUnitsPerCm) <= 20000) return n;
  return kScales[std::size(kScales) - 1];
}

namespace {

// A configuration key of a layer name: its letters and digits as they are,
// every other byte as %XX (so that no "/" or "\\" makes a group of it).
std::string layerKey(const std::string& name) {
  // "Trawnik 2" becomes "DxfLayers/Trawnik%202". Each byte of a multi-byte letter is escaped on
  // its own, and '%' itself is escaped, so distinct names give distinct keys.
  std::string key = "DxfLayers/";
  for (unsigned char ch : name) {
    if (std::isalnum(ch) || ch == '_' || ch == '-') {
      key.push_back(static_cast<char>(ch));
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", ch);
      key += hex;
    }
  }
  return key;
}

}  // namespace

void rememberLayerChoices(const std::map<std::string, LayerChoice>& layers) {
  std::map<std::string, std::string> values;
  // The value is the kind key, with "off:" in front for a layer that is off, as in "off:lawn". All
  // the values go out in one write.
  for (const auto& [name, c] : layers) values[layerKey(name)] = std::string(c.on ? "" : "off:") + kindKey(c.kind);
  platform::writeRegistryValues(values);
}

// Reads only the keys of the drawing's own layers. A layer with nothing stored, or whose stored
// kind key is unknown, is left out, so choiceOf falls back to the guess.
std::map<std::string, LayerChoice> rememberedLayerChoices(const Drawing& d) {
  std::vector<std::string> keys;
  keys.reserve(d.layers.size());
  for (const Layer& l : d.layers) keys.push_back(layerKey(l.name));
  const std::map<std::string, std::string> stored = platform::readRegistryValues(keys);
  std::map<std::string, LayerChoice> out;
  for (size_t i = 0; i < d.layers.size(); ++i) {
    const Layer& l = d.layers[i];
    const auto found = stored.find(keys[i]);
    if (found == stored.end()) continue;
    std::string text = found->second;
    LayerChoice c;
    // rfind at position 0 tests for the prefix only.
    if (text.rfind("off:", 0) == 0) {
      c.on = false;
      text.erase(0, 4);
    }
    const auto kind = kindOfKey(text);
    if (!kind) continue;
    c.kind = *kind;
    out[l.name] = c;
  }
  return out;
}

// The counts come first, then each note on a line of its own, in the order importDrawing added
// them.
std::string summaryText(const ImportResult& r) {
  std::string text = platform::substituted(
      platform::trCp("Dxf", "Zaimportowano: obszary %1, koła %2, elipsy %3, linie %4, teksty %5."),
      {std::to_string(r.areas), std::to_string(r.circles), std::to_string(r.ellipses), std::to_string(r.polylines),
       std::to_string(r.texts)});
  for (const std::string& n : r.notes) text += "\n" + n;
  return text;
}

}  // namespace dxf
