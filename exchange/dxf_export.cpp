/*
 * Writes the site plan as the text of an ASCII DXF of release 12 (AC1009), in metres with y up.
 * PlanWriter walks the terrain, then the objects, then their labels, writing each entity into one
 * buffer. As it writes, it counts entities per layer in the ExportResult, widens the extents box,
 * and gathers one block definition per block name. Only after all of that does assemble write the
 * header, the tables and the blocks and then append the buffer, because those sections need the
 * counts, the box and the blocks. planDxf returns the text; exportPlan writes it to a file and
 * reports a failed write in Windows-1250.
 */
#include "exchange/dxf_export.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "document/graphic_plane.h"
#include "document/terrain.h"
#include "objects/cable_set.h"
#include "objects/catalogue_lookup.h"
#include "objects/micro_sprinklers.h"
#include "objects/polylines.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"
#include "objects/symbols.h"
#include "objects/text_dimension.h"
#include "partix.h"
#include "platform/i18n.h"
#include "platform/numtext.h"
#include "platform/qt_text.h"
#include "platform/recording_canvas.h"
#include "platform/replace_file.h"
#include "platform/textcodec.h"
#include "settings/app_state.h"

namespace dxf {

namespace {

// A point of the written drawing: metres, y up.
struct P {
  double x = 0, y = 0;
};

// Layers with their colours (AutoCAD colour index).
struct LayerDef {
  const char* name;
  int colour;
};
// Only the layers an entity used get into the LAYER table; they are listed there in this order,
// after "0".
constexpr LayerDef kLayers[] = {
    {"TEREN_TRAWNIK", 3},  {"TEREN_ZYWOPLOT", 96}, {"TEREN_BUDYNEK", 1}, {"TEREN_NAWIERZCHNIA", 8},
    {"TEREN_WODA", 5},     {"TEREN_DRZEWA", 94},   {"TEREN_KWIATY", 30}, {"TEREN_INNE", 7},
    {"TEREN_LINIE", 7},    {"ZRASZACZE", 3},       {"ZASIEGI", 4},       {"LINIE_KROPLUJACE", 30},
    {"ZAWORY", 1},         {"STEROWNIKI", 6},      {"KABLE", 2},         {"OPISY", 7},
    {"WYMIARY", 8},
};

// Any other fill kind goes to TEREN_INNE.
const char* terrainLayer(int fillKind) {
  switch (fillKind) {
    case kFillLawn: return "TEREN_TRAWNIK";
    case kFillHedge: return "TEREN_ZYWOPLOT";
    case kFillBuilding: return "TEREN_BUDYNEK";
    case kFillPaving: return "TEREN_NAWIERZCHNIA";
    case kFillWater: return "TEREN_WODA";
    case kFillTrees: return "TEREN_DRZEWA";
    case kFillFlowers: return "TEREN_KWIATY";
    default: return "TEREN_INNE";
  }
}

// A name CAD programs take for a layer or block: letters, digits, "_" and
// "-", Polish letters without their marks.
std::string cadName(const std::string& cp1250) {
  // Each letter or digit is upper-cased. Each run of other characters, except '-', becomes a
  // single '_', never a leading one. Trailing ones are trimmed. The result is cut to 31
  // characters, and a name left empty becomes "X".
  const std::string ascii = platform::searchKey(platform::toQString(cp1250)).toStdString();
  std::string out;
  for (char ch : ascii) {
    if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '-') out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
    else if (!out.empty() && out.back() != '_') out.push_back('_');
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  if (out.size() > 31) out.resize(31);
  return out.empty() ? "X" : out;
}

// A pipe's type for its layer: its catalogue name without the short label
// and the word for a pipe ("Rura PE 25 mm PN6 <25>" is PE_25_MM_PN6).
std::string pipeType(const std::string& cp1250Name) {
  // The label starts at the first '<'; with none, find gives npos and the whole name is kept. The
  // space left before it is trimmed later by cadName.
  std::string name = cp1250Name.substr(0, cp1250Name.find('<'));
  // The name is in Windows-1250, so the prefix is converted too before it is compared byte by byte
  // and case-blind. It is only cut when more follows it.
  const std::string pipe = platform::utf8ToCp1250("Rura ");
  if (name.size() > pipe.size() && std::equal(pipe.begin(), pipe.end(), name.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
      }))
    name.erase(0, pipe.size());
  return cadName(name);
}

// Appends one DXF pair, the group code and its value, each on its own line. A value holding a line
// break would therefore shift every later pair.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  void code(int c, const std::string& value) {
    out_ += std::to_string(c);
    out_ += '\n';
    out_ += value;
    out_ += '\n';
  }
  void code(int c, int value) { code(c, std::to_string(value)); }
  // A non-finite number is written as 0, so the file always parses. Values have four decimals.
  void real(int c, double v) { code(c, platform::formatFixed(std::isfinite(v) ? v : 0.0, 4)); }
  // The z coordinate is always 0, written with group code base + 20.
  void point(const P& p, int base = 10) {
    real(base, p.x);
    real(base + 10, p.y);
    real(base + 20, 0);
  }

 private:
  std::string& out_;
};

// One block definition per block name; the figure chooses what blockFigure draws inside it.
struct Block {
  std::string name;
  enum class Figure { Head, Valve, Box, Controller, Device } figure;
};

class PlanWriter {
 public:
  // upm_ is the number of plan units in one metre, and a zoom of 0 or below counts as 1. entities_
  // is declared before w_, so the string w_ refers to is already constructed.
  PlanWriter(CGraphicPlane& doc, ExportResult& summary)
      : doc_(doc), s_(summary), upm_(metresToPlanUnits(1.0, doc.scaleDenominator, doc.pixelsPerCm)),
        zoom_(doc.zoom > 0 ? doc.zoom : 1.0), w_(entities_) {}

  // Deleted items are left out. assemble must come last, because it needs the layers counted, the
  // blocks gathered and the extents seen by the passes before it.
  std::string run() {
    for (const auto& p : doc_.terrain())
      if (!p->deleted) terrain(*p);
    for (const auto& o : doc_.objects())
      if (!o->deleted) object(*o);
    for (const auto& o : doc_.objects())
      if (!o->deleted) labels(*o);
    return assemble();
  }

 private:
  // Plan y runs down, so it is negated. For example, with upm_ = 100 the plan point (250, 300)
  // becomes (2.5, -3).
  P metres(const PointD& u) const { return {u.x / upm_, -u.y / upm_}; }
  double metres(double units) const { return units / upm_; }

  // s_.layers also decides which layers get an entry in the LAYER table, so every written entity
  // must call this.
  void use(const std::string& layer) {
    ++s_.layers[layer];
    ++s_.entities;
  }
  void see(const P& p) {
    // The first point seeds the box, so the origin is not pulled into it. When nothing is drawn,
    // the extents stay at (0, 0).
    if (!seen_) {
      min_ = max_ = p;
      seen_ = true;
    }
    min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y)};
    max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y)};
  }

  // A release 12 heavy polyline: 66 1 says vertices follow, the header point is a dummy (0, 0),
  // and flag 70 1 closes it. Each point is a VERTEX, and SEQEND ends the list. Fewer than two
  // points write and count nothing. Any xdata is put under VERDIMO, which the APPID table
  // registers.
  void polyline(const std::string& layer, const std::vector<P>& points, bool closed,
                const std::vector<std::pair<int, std::string>>& xdata = {}) {
    if (points.size() < 2) return;
    w_.code(0, "POLYLINE");
    w_.code(8, layer);
    w_.code(66, 1);
    w_.point({0, 0});
    w_.code(70, closed ? 1 : 0);
    if (!xdata.empty()) {
      w_.code(1001, "VERDIMO");
      for (const auto& [c, v] : xdata) w_.code(c, v);
    }
    for (const P& p : points) {
      w_.code(0, "VERTEX");
      w_.code(8, layer);
      w_.point(p);
      see(p);
    }
    w_.code(0, "SEQEND");
    w_.code(8, layer);
    use(layer);
  }
  void polyline(const std::string& layer, const std::vector<PointD>& units, bool closed,
                const std::vector<std::pair<int, std::string>>& xdata = {}) {
    std::vector<P> points;
    points.reserve(units.size());
    for (const PointD& u : units) points.push_back(metres(u));
    // The 70 flag already closes the ring, so a last point that repeats the first is dropped, but
    // only when more than two points remain.
    if (closed && points.size() > 2 && points.front().x == points.back().x && points.front().y == points.back().y)
      points.pop_back();
    polyline(layer, points, closed, xdata);
  }

  void circle(const std::string& layer, const P& c, double r) {
    // !(r > 0) also rejects NaN, so a zero, negative or non-finite radius writes nothing.
    if (!(r > 0) || !std::isfinite(r)) return;
    w_.code(0, "CIRCLE");
    w_.code(8, layer);
    w_.point(c);
    w_.real(40, r);
    see({c.x - r, c.y - r});
    see({c.x + r, c.y + r});
    use(layer);
  }

  void arc(const std::string& layer, const P& c, double r, double fromDeg, double toDeg) {
    if (!(r > 0) || !std::isfinite(r)) return;
    w_.code(0, "ARC");
    w_.code(8, layer);
    w_.point(c);
    w_.real(40, r);
    w_.real(50, fromDeg);
    w_.real(51, toDeg);
    // The box takes in the arc's whole circle, not just the arc.
    see({c.x - r, c.y - r});
    see({c.x + r, c.y + r});
    use(layer);
  }

  // A throw from `centre` between the directions of `start` and `end`
  // (counter-clockwise as the drawing's y runs up); a circle when they meet.
  void sector(const PointD& centre, const PointD& start, const PointD& end, double radiusU) {
    const P c = metres(centre);
    const double r = metres(radiusU);
    if (std::hypot(start.x - end.x, start.y - end.y) < 5.0) return circle("ZASIEGI", c, r);
    const double a = std::atan2(centre.y - start.y, start.x - centre.x) * 180 / M_PI;
    const double b = std::atan2(centre.y - end.y, end.x - centre.x) * 180 / M_PI;
    arc("ZASIEGI", c, r, a, b);
    // The arc's radii, so that the throw reads as a sector.
    const P s{c.x + r * std::cos(a * M_PI / 180), c.y + r * std::sin(a * M_PI / 180)};
    const P e{c.x + r * std::cos(b * M_PI / 180), c.y + r * std::sin(b * M_PI / 180)};
    polyline("ZASIEGI", std::vector<P>{s, c, e}, false);
  }

  // Terrain of any other type writes nothing.
  void terrain(CPrimitive& p) {
    switch (p.GetType()) {
      case kTerrainArea: {
        const auto& poly = static_cast<const CPoly&>(p);
        polyline(terrainLayer(p.fillKind), poly.vertexU, true);
        break;
      }
      case kTerrainPolyline: {
        const auto& line = static_cast<const CPoly&>(p);
        polyline("TEREN_LINIE", line.vertexU, false);
        break;
      }
      case kTerrainCircle: {
        const auto& c = static_cast<const CRoundShape&>(p);
        circle(terrainLayer(p.fillKind), metres(PointD{c.x1, c.y1}), metres(std::hypot(c.x2 - c.x1, c.y2 - c.y1)));
        break;
      }
      case kTerrainEllipse: {
        // Release 12 has no ellipse: its outline a degree a chord, within a
        // millimetre of the curve up to 25 m across.
        const auto& e = static_cast<const CRoundShape&>(p);
        // The axes lie along the plan's x and y, with semi-axes |x2 - x1| and |y2 - y1|; one point
        // is taken per degree, 360 in all.
        const double ax = std::fabs(e.x2 - e.x1), ay = std::fabs(e.y2 - e.y1);
        std::vector<PointD> ring;
        for (int i = 0; i < 360; ++i) {
          const double t = i * M_PI / 180;
          ring.push_back({e.x1 + ax * std::cos(t), e.y1 + ay * std::sin(t)});
        }
        polyline(terrainLayer(p.fillKind), ring, true);
        break;
      }
      case kTerrainRectangle: {
        const auto& r = static_cast<const CRectn&>(p);
        std::vector<PointD> ring;
        // Each corner is turned about the start point by the 2×2 matrix turn11..turn22.
        for (const PointD& c : r.cornerU) {
          const double dx = c.x - r.startX, dy = c.y - r.startY;
          ring.push_back({r.startX + r.turn11 * dx + r.turn12 * dy, r.startY + r.turn21 * dx + r.turn22 * dy});
        }
        polyline(terrainLayer(p.fillKind), ring, true);
        break;
      }
      default:
        break;
    }
  }

  // Objects without element data share BEZ_NUMERU. The set makes each name defined once, so the
  // first object to use a name decides its figure. Blocks are kept in the order of first use.
  std::string blockFor(const CWBase& o, Block::Figure figure, const char* prefix) {
    const std::string number = o.elem && o.elem->data ? catalogueReference(o.elem) : std::string("BEZ_NUMERU");
    std::string name = std::string(prefix) + cadName(number);
    if (name.size() > 31) name.resize(31);
    if (blockNames_.insert(name).second) blocks_.push_back({name, figure});
    return name;
  }

  // The INSERT's 66 1 says attributes follow. Two ATTRIBs sit at the insertion point, and SEQEND
  // closes them. Only the insertion point enters the extents.
  void insert(const std::string& layer, const std::string& block, const PointD& at, const CWBase& o) {
    const P p = metres(at);
    const std::string number = o.elem && o.elem->data ? catalogueReference(o.elem) : std::string();
    const int section = o.GetSectionNo();
    w_.code(0, "INSERT");
    w_.code(8, layer);
    w_.code(66, 1);
    w_.code(2, block);
    w_.point(p);
    auto attrib = [&](const char* tag, const std::string& value) {
      w_.code(0, "ATTRIB");
      w_.code(8, layer);
      w_.point(p);
      w_.real(40, 0.1);
      w_.code(1, value.empty() ? std::string("-") : value);
      w_.code(2, tag);
      w_.code(70, 1);  // not shown: the label on OPISY says it
    };
    attrib("NR_KAT", number);
    // Sections are shown counted from 1 (section 0 becomes "1"). A negative section, or kNoSection
    // or above, gives "-".
    attrib("SEKCJA", section >= 0 && section < kNoSection ? std::to_string(section + 1) : std::string("-"));
    w_.code(0, "SEQEND");
    w_.code(8, layer);
    see(p);
    use(layer);
  }

  // Valves and controllers hold their own position, and other symbols the CWSymb one. An object of
  // any other kind gets a default PointD.
  static PointD symbolPlace(const CWBase& o) {
    switch (o.GetType()) {
      case kTypeValve: {
        const auto& v = static_cast<const CWValve&>(o);
        return {v.posUx, v.posUy};
      }
      case kTypeController: {
        const auto& c = static_cast<const CWController&>(o);
        return {c.posUx, c.posUy};
      }
      default:
        if (const auto* s = dynamic_cast<const CWSymb*>(&o)) return {s->posUx, s->posUy};
        return {};
    }
  }

  // Each head gets a block insert on ZRASZACZE and its throw on ZASIEGI. Lines go to the layer of
  // their kind, and any other type writes nothing here.
  void object(CWBase& o) {
    switch (o.GetType()) {
      case kTypeSprinkler: {
        const auto& h = static_cast<const CWSprinkler&>(o);
        insert("ZRASZACZE", blockFor(o, Block::Figure::Head, "ZR_"), h.posU, o);
        sector(h.posU, h.arcStartU, h.arcEndU, h.radiusU);
        break;
      }
      case kTypeStaticSprinkler: {
        const auto& h = static_cast<const CWStaticSprinkler&>(o);
        insert("ZRASZACZE", blockFor(o, Block::Figure::Head, "ZR_"), h.posU, o);
        if (h.isCircular()) {
          sector(h.posU, h.arcStartU, h.arcEndU, h.radiusU);
        } else {
          const auto corners = h.stripCornersU();
          polyline("ZASIEGI", std::vector<PointD>(corners.begin(), corners.end()), true);
        }
        break;
      }
      case kTypeMicroSprinkler: {
        const auto& h = static_cast<const CWMicroSprinkler&>(o);
        insert("ZRASZACZE", blockFor(o, Block::Figure::Head, "ZR_"), h.posU, o);
        // A full circle is drawn when one is flagged or when arcDeg is not strictly between 0 and
        // 360, which includes NaN.
        if (h.fullCircle || !(h.arcDeg > 0 && h.arcDeg < 360)) {
          circle("ZASIEGI", metres(h.posU), metres(h.radiusU));
        } else {
          // The arc centred on the head's handle.
          const double mid = std::atan2(h.posU.y - h.handleU.y, h.handleU.x - h.posU.x) * 180 / M_PI;
          // With arcDeg = 90 and the handle due right of the head, mid = 0 and the arc runs from
          // -45° to 45°.
          arc("ZASIEGI", metres(h.posU), metres(h.radiusU), mid - h.arcDeg / 2, mid + h.arcDeg / 2);
        }
        break;
      }
      case kTypeMicroHadar: {
        const auto& h = static_cast<const CWMicroSprinklerHadar&>(o);
        insert("ZRASZACZE", blockFor(o, Block::Figure::Head, "ZR_"), h.posU, o);
        circle("ZASIEGI", metres(h.posU), metres(h.radiusU));
        break;
      }
      case kTypeRws: {
        const auto& h = static_cast<const CWRwsSprinkler&>(o);
        insert("ZRASZACZE", blockFor(o, Block::Figure::Head, "ZR_"), h.posU, o);
        circle("ZASIEGI", metres(h.posU), metres(h.radiusU));
        break;
      }
      case kTypePipe: {
        const auto& pipe = static_cast<const CWPipe&>(o);
        const std::string type = pipeType(o.elementName());
        const int section = o.GetSectionNo();
        double length = 0;
        // The length is summed over the segments in plan units, then given in metres with three
        // decimals as a 1041 distance value.
        for (size_t i = 1; i < pipe.verticesU.size(); ++i)
          length += std::hypot(pipe.verticesU[i].x - pipe.verticesU[i - 1].x, pipe.verticesU[i].y - pipe.verticesU[i - 1].y);
        std::vector<std::pair<int, std::string>> xdata{
            {1000, "NR_KAT=" + (o.elem ? catalogueReference(o.elem) : std::string())},
            {1000, "TYP=" + type},
            {1000, "SEKCJA=" + (section >= 0 && section < kNoSection ? std::to_string(section + 1) : std::string("-"))},
            {1041, platform::formatFixed(metres(length), 3)}};
        // Each pipe type has its own layer, which assemble colours 5.
        std::string layer = "RURY_" + type;
        if (layer.size() > 31) layer.resize(31);  // the longest name release 12 takes
        polyline(layer, pipe.verticesU, false, xdata);
        break;
      }
      case kTypeSet:
        polyline("RURY_ZESTAWY", static_cast<const CWPolyline&>(o).verticesU, false);
        break;
      case kTypeDripline:
        polyline("LINIE_KROPLUJACE", static_cast<const CWPolyline&>(o).verticesU, false);
        break;
      case kTypeCable:
        polyline("KABLE", static_cast<const CWPolyline&>(o).verticesU, false);
        break;
      case kTypeValve:
        insert("ZAWORY", blockFor(o, Block::Figure::Valve, "ZAW_"), symbolPlace(o), o);
        break;
      case kTypeValveBox:
        insert("ZAWORY", blockFor(o, Block::Figure::Box, "STU_"), symbolPlace(o), o);
        break;
      case kTypeFilter:
      case kTypeRegulator:
        insert("ZAWORY", blockFor(o, Block::Figure::Device, "ARM_"), symbolPlace(o), o);
        break;
      case kTypeController:
        insert("STEROWNIKI", blockFor(o, Block::Figure::Controller, "STER_"), symbolPlace(o), o);
        break;
      case kTypeRainSensor:
        insert("STEROWNIKI", blockFor(o, Block::Figure::Device, "CZUJ_"), symbolPlace(o), o);
        break;
      case kTypeText:
        break;  // with the labels
      case kTypeDimension: {
        const auto& d = static_cast<const CWDimension&>(o);
        polyline("WYMIARY", std::vector<PointD>{{d.endAUx, d.endAUy}, {d.endBUx, d.endBUy}}, false);
        break;
      }
      default:
        break;
    }
  }

  // What the object writes on the plan (its label, a text's text, a
  // dimension's length), as the plan draws it, as TEXT entities.
  void labels(CWBase& o) {
    // The label is drawn into a recording canvas, with the view origin at zero, to get its texts
    // as the plan draws them. The object's canvas and origin are then put back, so its drawing on
    // screen is unchanged.
    platform::RecordingCanvas canvas;
    platform::Canvas* dc = o.dc;
    const int ox = o.viewOrgX, oy = o.viewOrgY;
    o.dc = &canvas;
    o.viewOrgX = o.viewOrgY = 0;
    o.DrawLabel();
    o.dc = dc;
    o.viewOrgX = ox;
    o.viewOrgY = oy;
    const bool dimension = o.GetType() == kTypeDimension;
    for (const auto* t : canvas.of(platform::RecordingCanvas::Kind::Text)) {
      if (t->text.empty() || t->points.empty()) continue;
      const std::string layer = dimension ? "WYMIARY" : "OPISY";
      // The recorded positions are screen pixels at the plan's zoom; dividing by zoom_ turns them
      // back into plan units.
      const PointD topLeft{(t->points[0].x + t->origin.x) / zoom_, (t->points[0].y + t->origin.y) / zoom_};
      // A text keeps its height in plan units; the font it draws with is a
      // pixel taller, as the plan's fonts are.
      const double height = o.GetType() == kTypeText ? metres(static_cast<const CWText&>(o).fontHeight)
                                                     : metres(t->font.height / zoom_);
      std::string text = t->text;
      // A TEXT value must stay on one line, or the pairs after it would be misread.
      for (char& ch : text)
        if (ch == '\n' || ch == '\r') ch = ' ';
      const P at = metres(topLeft);
      w_.code(0, "TEXT");
      w_.code(8, layer);
      w_.point(at);
      // A height of 0 or below is written as 0.1 m.
      w_.real(40, height > 0 ? height : 0.1);
      w_.code(1, text);
      // The font's escapement is in tenths of a degree.
      if (t->font.escapement != 0) w_.real(50, t->font.escapement / 10.0);
      // Aligned by its top left corner, as the plan places it.
      w_.code(72, 0);
      w_.point(at, 11);
      w_.code(73, 3);
      see(at);
      use(layer);
    }
  }

  // Blocks are drawn on layer "0" in metres around their base point. The ATTDEFs that follow match
  // the tags of the ATTRIBs insert writes, and flag 70 1 hides them.
  void blockFigure(Writer& w, const Block& b) {
    auto line = [&w](P a, P c) {
      w.code(0, "LINE");
      w.code(8, "0");
      w.point(a);
      w.point(c, 11);
    };
    auto square = [&](double h) {
      line({-h, -h}, {h, -h});
      line({h, -h}, {h, h});
      line({h, h}, {-h, h});
      line({-h, h}, {-h, -h});
    };
    switch (b.figure) {
      case Block::Figure::Head:
        w.code(0, "CIRCLE");
        w.code(8, "0");
        w.point({0, 0});
        w.real(40, 0.15);
        // The head is a circle of radius 0.15 m crossed by two 0.4 m lines.
        line({-0.2, 0}, {0.2, 0});
        line({0, -0.2}, {0, 0.2});
        break;
      case Block::Figure::Valve:
        // Two triangles meeting at the valve, as valves are drawn.
        line({-0.2, -0.15}, {0.2, 0.15});
        line({0.2, 0.15}, {0.2, -0.15});
        line({0.2, -0.15}, {-0.2, 0.15});
        line({-0.2, 0.15}, {-0.2, -0.15});
        break;
      case Block::Figure::Box:
        square(0.3);
        break;
      case Block::Figure::Controller:
        square(0.25);
        line({-0.25, -0.25}, {0.25, 0.25});
        break;
      case Block::Figure::Device:
        square(0.12);
        break;
    }
    for (const char* tag : {"NR_KAT", "SEKCJA"}) {
      w.code(0, "ATTDEF");
      w.code(8, "0");
      w.point({0, 0});
      w.real(40, 0.1);
      w.code(1, "-");
      w.code(3, tag);
      w.code(2, tag);
      w.code(70, 1);
    }
  }

  std::string assemble() {
    std::string out;
    // The entity buffer makes up most of the file, and the other sections fit in the extra 8192
    // bytes.
    out.reserve(entities_.size() + 8192);
    Writer w(out);
    w.code(0, "SECTION");
    w.code(2, "HEADER");
    w.code(9, "$ACADVER");
    w.code(1, "AC1009");
    w.code(9, "$DWGCODEPAGE");
    // Texts and names are written in Windows-1250, so the code page is declared.
    w.code(3, "ANSI_1250");
    w.code(9, "$INSUNITS");
    w.code(70, 6);  // metres
    w.code(9, "$EXTMIN");
    w.point(min_);
    w.code(9, "$EXTMAX");
    w.point(max_);
    w.code(0, "ENDSEC");

    w.code(0, "SECTION");
    w.code(2, "TABLES");
    w.code(0, "TABLE");
    w.code(2, "LTYPE");
    w.code(70, 1);
    w.code(0, "LTYPE");
    w.code(2, "CONTINUOUS");
    w.code(70, 0);
    w.code(3, "Solid line");
    w.code(72, 65);
    w.code(73, 0);
    w.real(40, 0);
    w.code(0, "ENDTAB");
    // Every layer the entities use, the fixed ones with their colours.
    std::vector<std::pair<std::string, int>> layers{{"0", 7}};
    for (const LayerDef& l : kLayers)
      if (s_.layers.count(l.name)) layers.push_back({l.name, l.colour});
    for (const auto& entry : s_.layers) {
      const std::string& name = entry.first;
      const bool fixed = std::any_of(std::begin(kLayers), std::end(kLayers), [&name](const LayerDef& l) { return name == l.name; });
      if (!fixed) layers.push_back({name, name.rfind("RURY_", 0) == 0 ? 5 : 7});
    }
    w.code(0, "TABLE");
    w.code(2, "LAYER");
    w.code(70, static_cast<int>(layers.size()));
    for (const auto& [name, colour] : layers) {
      w.code(0, "LAYER");
      w.code(2, name);
      w.code(70, 0);
      w.code(62, colour);
      w.code(6, "CONTINUOUS");
    }
    w.code(0, "ENDTAB");
    w.code(0, "TABLE");
    w.code(2, "STYLE");
    w.code(70, 1);
    w.code(0, "STYLE");
    w.code(2, "STANDARD");
    w.code(70, 0);
    w.real(40, 0);
    w.real(41, 1);
    w.real(50, 0);
    w.code(71, 0);
    w.real(42, 0.2);
    w.code(3, "arial.ttf");
    w.code(4, "");
    w.code(0, "ENDTAB");
    w.code(0, "TABLE");
    // The application name must be registered here before the pipes' xdata can use it.
    w.code(2, "APPID");
    w.code(70, 1);
    w.code(0, "APPID");
    w.code(2, "VERDIMO");
    w.code(70, 0);
    w.code(0, "ENDTAB");
    w.code(0, "ENDSEC");

    w.code(0, "SECTION");
    w.code(2, "BLOCKS");
    for (const Block& b : blocks_) {
      w.code(0, "BLOCK");
      w.code(8, "0");
      w.code(2, b.name);
      w.code(70, 2);  // with attributes
      w.point({0, 0});
      w.code(3, b.name);
      blockFigure(w, b);
      w.code(0, "ENDBLK");
      w.code(8, "0");
    }
    w.code(0, "ENDSEC");
    // The count is taken after blockFor has run for every object.
    s_.blocks = static_cast<int>(blocks_.size());

    w.code(0, "SECTION");
    w.code(2, "ENTITIES");
    // The buffered entities go between the tables and blocks above and the file's end.
    out += entities_;
    w.code(0, "ENDSEC");
    w.code(0, "EOF");
    return out;
  }

  CGraphicPlane& doc_;
  ExportResult& s_;
  double upm_, zoom_;
  std::string entities_;
  Writer w_;
  std::vector<Block> blocks_;
  std::set<std::string> blockNames_;
  // Whether see has seeded min_ and max_ yet.
  bool seen_ = false;
  P min_, max_;
};

}  // namespace

std::string planDxf(CGraphicPlane& doc, ExportResult& summary) {
  // The summary is reset, so counts from an earlier export do not add up. The export itself never
  // fails here, so ok is set.
  summary = {};
  PlanWriter writer(doc, summary);
  std::string text = writer.run();
  summary.ok = true;
  return text;
}

ExportResult exportPlan(CGraphicPlane& doc, const std::string& path) {
  ExportResult r;
  const std::string text = planDxf(doc, r);
  // On a failed write, the counts stay in the result, with ok false and the path given in
  // Windows-1250 in the message.
  if (!platform::replaceFile(path, text)) {
    r.ok = false;
    r.error =
        platform::substituted(platform::trCp("Dxf", "Nie można zapisać pliku %1."), {platform::utf8ToCp1250(path)});
  }
  return r;
}

}  // namespace dxf
