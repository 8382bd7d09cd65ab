/*
 * Builds what the printed sheet carries besides the plan: a text token for the legend, scale bar
 * and north arrow settings, the legend's rows gathered from the plan, and the drawing of these
 * three on a Canvas. legendRows merges the summary estimate with per-catalogue figures taken from
 * the plan's objects, then adds section colours and network warnings. legendSize and drawLegend
 * share one column measurement, so the box a caller reserves is the box that gets drawn.
 * scaleBarMetres fixes the bar's length for both scaleBarSize and drawScaleBar. networkNotes keeps
 * its last result behind a mutex, shared by every call.
 */
#include "printing/sheet_extras.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

#include "document/graphic_plane.h"
#include "hydraulics/network.h"
#include "objects/catalogue_lookup.h"
#include "objects/micro_sprinklers.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"
#include "platform/i18n.h"
#include "platform/numtext.h"
#include "platform/textcodec.h"
#include "reports/reports.h"
#include "sections/section_list.h"
#include "settings/token_stream.h"

namespace {

// Every token from encodeSheetExtras starts with this, and decodeSheetExtras hands it to
// forEachTokenField.
constexpr std::string_view kMagic = "VSHEET1";

using platform::Canvas;
using platform::Point;
using platform::Size;

// Converts a UTF-8 literal with platform::utf8ToCp1250; used for the degree sign in legend labels.
std::string pl(const char* utf8) { return platform::utf8ToCp1250(utf8); }

// These types get a radius, arc and flow in their legend label and the Head symbol.
bool isHead(int type) {
  return type == kTypeSprinkler || type == kTypeStaticSprinkler || type == kTypeMicroSprinkler ||
         type == kTypeMicroHadar || type == kTypeRws;
}
bool isLine(int type) { return type == kTypePipe || type == kTypeDripline || type == kTypeCable; }

// Each head class keeps its own radiusU, so the cast must follow the type tag. Any other type
// gives 0, which addHead skips.
double radiusUOf(const CWBase& o) {
  switch (o.GetType()) {
    case kTypeSprinkler: return static_cast<const CWSprinkler&>(o).radiusU;
    case kTypeStaticSprinkler: return static_cast<const CWStaticSprinkler&>(o).radiusU;
    case kTypeMicroSprinkler: return static_cast<const CWMicroSprinkler&>(o).radiusU;
    case kTypeMicroHadar: return static_cast<const CWMicroSprinklerHadar&>(o).radiusU;
    case kTypeRws: return static_cast<const CWRwsSprinkler&>(o).radiusU;
    default: return 0;
  }
}

// The arc a head waters, degrees (360 for a full circle); 0 when it has
// none to tell (strips, root watering units).
double arcOf(const CWBase& o) {
  // Plan y grows downwards, so y is taken as centre minus point to measure angles
  // counter-clockwise as on paper. Example: start at 0° and end at 90° give 90; start 90° and end
  // 0° give -90, which is lifted to 270.
  auto sector = [](const PointD& c, const PointD& start, const PointD& end) {
    if (std::hypot(start.x - end.x, start.y - end.y) < 5.0) return 360.0;
    const double a = std::atan2(c.y - start.y, start.x - c.x) * 180 / M_PI;
    const double b = std::atan2(c.y - end.y, end.x - c.x) * 180 / M_PI;
    double span = b - a;
    while (span <= 1e-9) span += 360;
    while (span > 360) span -= 360;
    return span;
  };
  switch (o.GetType()) {
    case kTypeSprinkler: {
      const auto& h = static_cast<const CWSprinkler&>(o);
      return sector(h.posU, h.arcStartU, h.arcEndU);
    }
    case kTypeStaticSprinkler: {
      const auto& h = static_cast<const CWStaticSprinkler&>(o);
      // A static head that is not circular reports 0, so addHead leaves its arc out.
      return h.isCircular() ? sector(h.posU, h.arcStartU, h.arcEndU) : 0;
    }
    case kTypeMicroSprinkler: {
      const auto& h = static_cast<const CWMicroSprinkler&>(o);
      // A micro sprinkler keeps its arc in degrees already.
      return h.fullCircle ? 360 : h.arcDeg;
    }
    default: return 0;
  }
}

// What the plan's objects of one catalogue number have in common.
struct Kind {
  // -1 marks a kind that kindOf has not yet seeded from an object.
  int type = -1;
  platform::Colour colour = 0;
  // Minimums start at 1e9 and maximums at 0, so the first accepted value sets both. A maximum
  // still at 0 tells the legend that no value was seen.
  double radiusMinM = 1e9, radiusMaxM = 0, flowSum = 0, arcMin = 1e9, arcMax = 0;
  int heads = 0;

  // Radius, arc and flow that are not finite or not positive are skipped, but heads always grows.
  // The mean flow is therefore taken over every head: flows 0.5, 0.5 and 0 give flowSum 1.0 over 3
  // heads.
  void addHead(const CWBase& o, double unitsPerMetre) {
    const double r = radiusUOf(o) / unitsPerMetre;
    if (std::isfinite(r) && r > 0) {
      radiusMinM = std::min(radiusMinM, r);
      radiusMaxM = std::max(radiusMaxM, r);
    }
    const double arc = arcOf(o);
    if (std::isfinite(arc) && arc > 0) {
      arcMin = std::min(arcMin, arc);
      arcMax = std::max(arcMax, arc);
    }
    const double flow = o.GetFlow();
    if (std::isfinite(flow) && flow > 0) flowSum += flow;
    ++heads;
  }
};

platform::Font legendFont(double unit, int weight = 400) {
  platform::Font f;
  f.face = "Arial";
  // The height is 9 units rounded and at least 1; with a unit of device pixels per point, that is
  // 9 pt.
  f.height = std::max(1, static_cast<int>(std::lround(9 * unit)));
  f.weight = weight;
  return f;
}

}  // namespace

std::string encodeSheetExtras(const SheetExtras& e) {
  if (e.isDefault()) return {};
  auto number = [](double v) {
    // Within +-1000 with 4 decimals: never the end marker's eight digits.
    constexpr double most = SheetExtras::kMaxOffsetCm;
    char text[32];
    // A non-finite value is written as 0.
    std::snprintf(text, sizeof text, "%.4f", std::isfinite(v) ? std::clamp(v, -most, most) : 0.0);
    return std::string(text);
  };
  // Example: legend and north arrow on, scale bar off, northDeg 15 give
  // "VSHEET1;legend=1;scalebar=0;north=1;northdeg=15.0000".
  std::string token = std::string(kMagic) + ";legend=" + (e.legend ? "1" : "0") + ";scalebar=" +
                      (e.scaleBar ? "1" : "0") + ";north=" + (e.northArrow ? "1" : "0") + ";northdeg=" +
                      number(e.northDeg);
  // Written only when set, so that a token of the first fields stays as it was.
  if (e.split) token += ";sheets=1";
  if (e.overlapCm != SheetExtras::kDefaultOverlapCm) token += ";overlap=" + number(e.overlapCm);
  // A position pair is written as x,y when either coordinate is non-zero. Overlap likewise appears
  // only when it differs from kDefaultOverlapCm.
  if (e.scaleBarDx != 0 || e.scaleBarDy != 0) token += ";scalebarat=" + number(e.scaleBarDx) + "," + number(e.scaleBarDy);
  if (e.northDx != 0 || e.northDy != 0) token += ";northat=" + number(e.northDx) + "," + number(e.northDy);
  return token;
}

std::optional<SheetExtras> decodeSheetExtras(std::string_view token) {
  SheetExtras e;
  // Fields may come in any order, and a missing key keeps its SheetExtras default. The callback
  // returns false for a value it rejects; when forEachTokenField reports failure, the result is
  // nullopt rather than a partly filled SheetExtras.
  const bool read = forEachTokenField(token, kMagic, 4096, [&e](std::string_view key, std::string_view value) {
    auto flag = [&value](bool& out) {
      // A flag must be exactly "0" or "1".
      if (value != "0" && value != "1") return false;
      out = value == "1";
      return true;
    };
    if (key == "legend") return flag(e.legend);
    if (key == "scalebar") return flag(e.scaleBar);
    if (key == "north") return flag(e.northArrow);
    auto real = [](std::string_view text, double lo, double hi, double& out) {
      double v = 0;
      const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
      // from_chars must consume the whole text. So "1.5x", an empty value, or a number outside
      // lo..hi is rejected.
      if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v) || v < lo || v > hi)
        return false;
      out = v;
      return true;
    };
    auto pair = [&real](std::string_view text, double& x, double& y) {
      // The pair splits at the first comma, and both halves must lie within ±kMaxOffsetCm.
      // Example: "2.5,-1" gives x 2.5 and y -1.
      const size_t comma = text.find(',');
      constexpr double most = SheetExtras::kMaxOffsetCm;
      return comma != std::string_view::npos && real(text.substr(0, comma), -most, most, x) &&
             real(text.substr(comma + 1), -most, most, y);
    };
    // northdeg accepts -360 to 360 and overlap accepts 0 to kMaxOverlapCm.
    if (key == "northdeg") return real(value, -360, 360, e.northDeg);
    if (key == "sheets") return flag(e.split);
    if (key == "overlap") return real(value, 0, SheetExtras::kMaxOverlapCm, e.overlapCm);
    if (key == "scalebarat") return pair(value, e.scaleBarDx, e.scaleBarDy);
    if (key == "northat") return pair(value, e.northDx, e.northDy);
    // Keys of a later version are passed over.
    return true;
  });
  if (!read) return std::nullopt;
  return e;
}

// --- the legend ----------------------------------------------------------------

namespace {

// What the network says an installer must know, as the network window words
// it. The sheet is drawn again and again (every page, every preview): the
// notes of the last network are kept.
std::vector<std::string> networkNotes(const CGraphicPlane& doc, const reports::ReportContext& ctx) {
  // The cache is shared by every call. Comparing and refilling it happen under this mutex. lastKey
  // 0 with lastCount -2 stands for the empty cache.
  static std::mutex guard;
  static unsigned long long lastKey = 0;
  static int lastCount = -2;
  static std::vector<std::string> last;
  network::Options options;
  if (ctx.sections) options.sectionCount = ctx.sections->count();
  // The fingerprint is taken before locking; only the comparison and the update need the lock.
  const unsigned long long key = network::fingerprint(doc);
  const std::lock_guard<std::mutex> lock(guard);
  // A hit returns a copy of the cached notes without analysing the network again.
  if (key == lastKey && options.sectionCount == lastCount) return last;
  std::vector<std::string> notes;
  const network::Result r = network::analyse(doc, ctx.sets, options);
  // Only sourcePressure warnings of sections and bypass warnings of the whole network are kept. A
  // failed analysis caches an empty list for its key.
  if (r.ok) {
    for (const network::SectionResult& s : r.sections)
      for (const network::Warning& w : s.warnings)
        if (w.kind == "sourcePressure") notes.push_back(w.text);
    for (const network::Warning& w : r.warnings)
      if (w.kind == "bypass") notes.push_back(w.text);
  }
  lastKey = key;
  lastCount = options.sectionCount;
  last = notes;
  return notes;
}

}  // namespace

// The rows come in this order: one per estimate row, then one swatch per section, then a heading
// followed by the notes.
std::vector<LegendRow> legendRows(const CGraphicPlane& doc, const reports::ReportContext& given) {
  std::vector<LegendRow> rows;
  // What lies on the plan: the extra report elements are not drawn on it.
  reports::ReportContext ctx = given;
  ctx.extras = nullptr;
  const std::optional<reports::Estimate> estimate = reports::summaryEstimate(doc, ctx);
  // Plan units per metre at the drawing's scale. When this is not positive, no head contributes
  // radius, arc or flow.
  const double unitsPerMetre = metresToPlanUnits(1.0, doc.scaleDenominator, doc.pixelsPerCm);
  std::map<std::string, Kind> kinds;
  // Kinds are keyed by catalogue reference. The first object with a reference sets the kind's type
  // and colour, falling back to 0x404040 when it has no section colour.
  auto kindOf = [&kinds](const CElem* elem, const CWBase& o) -> Kind& {
    Kind& k = kinds[catalogueReference(elem)];
    if (k.type < 0) {
      k.type = o.GetType();
      k.colour = o.HasSectionColour() ? o.sectionColour : 0x404040;
    }
    return k;
  };
  for (const auto& o : doc.objects()) {
    // Deleted objects and objects without a catalogue element are skipped.
    if (o->deleted || !o->elem) continue;
    const bool head = isHead(o->GetType()) && unitsPerMetre > 0;
    Kind& k = kindOf(o->elem, *o);
    if (head) k.addHead(*o, unitsPerMetre);
    // A static head's nozzle has a row of its own: the same head counts there.
    if (o->GetType() == kTypeStaticSprinkler) {
      const CElem* nozzle = static_cast<const CWStaticSprinkler&>(*o).nozzle;
      // The nozzle's kind is keyed by the nozzle's reference but typed by the head. Its row
      // therefore also gets the Head symbol and the head's figures.
      if (nozzle && head) kindOf(nozzle, *o).addHead(*o, unitsPerMetre);
    }
  }
  if (estimate) {
    for (const reports::EstimateRow& e : estimate->rows) {
      LegendRow row;
      row.name = e.name;
      row.label = e.catalogueNo;
      row.quantity = std::to_string(e.quantity) + " " + e.unit;
      // Estimate rows are matched to kinds by catalogue number. An estimate row without a kind
      // still gets a row, with a Line or Device symbol and colour 0x404040.
      const auto it = kinds.find(e.catalogueNo);
      const Kind* k = it == kinds.end() ? nullptr : &it->second;
      if (k && isHead(k->type)) {
        row.symbol = LegendRow::Symbol::Head;
        if (k->radiusMaxM > 0) {
          // The radii are compared as formatted text to one decimal, so equal texts show one value
          // and different ones show a range.
          const std::string lo = platform::formatFixedComma(k->radiusMinM, 1), hi = platform::formatFixedComma(k->radiusMaxM, 1);
          row.label += ", r " + (lo == hi ? hi : lo + "-" + hi) + " m";
        }
        if (k->arcMax > 0) {
          // Arcs are rounded to whole degrees before comparing, so 89.6 and 90.4 both show as 90.
          const int lo = static_cast<int>(std::lround(k->arcMin)), hi = static_cast<int>(std::lround(k->arcMax));
          row.label += ", " + (lo == hi ? std::to_string(hi) : std::to_string(lo) + "-" + std::to_string(hi)) + pl("°");
        }
        // The label shows the mean flow per counted head, to three decimals.
        if (k->heads > 0 && k->flowSum > 0)
          row.label += ", " + platform::formatFixedComma(k->flowSum / k->heads, 3) + " m3/h";
      } else if ((k && isLine(k->type)) || e.unit == "m") {
        row.symbol = LegendRow::Symbol::Line;
      } else {
        row.symbol = LegendRow::Symbol::Device;
      }
      row.colour = k ? k->colour : 0x404040;
      rows.push_back(std::move(row));
    }
  }
  // The sections' colours with their descriptions.
  std::map<int, platform::Colour> sections;
  // The map keeps sections in ascending order, and try_emplace keeps the colour of each section's
  // first object. Numbers outside 0 to kMaxSections-1 are skipped.
  for (const auto& o : doc.objects())
    if (!o->deleted && o->HasSectionColour() && o->GetSectionNo() >= 0 && o->GetSectionNo() < CSectionList::kMaxSections)
      sections.try_emplace(o->GetSectionNo(), o->sectionColour);
  for (const auto& [number, colour] : sections) {
    LegendRow row;
    row.symbol = LegendRow::Symbol::Swatch;
    row.colour = colour;
    // Sections are shown counted from 1, so section 0 appears as 1.
    row.name = platform::reportText("Reports", "Sekcja") + " " + std::to_string(number + 1);
    if (ctx.sections) {
      const CSectionItem& item = ctx.sections->find(number);
      // A description is appended only when find returns an item whose nr is not -1 and whose desc
      // is not empty.
      if (item.nr != -1 && !item.desc.empty()) row.name += " - " + item.desc;
    }
    rows.push_back(std::move(row));
  }
  const std::vector<std::string> notes = networkNotes(doc, ctx);
  if (!notes.empty()) {
    // The heading and each note carry the Note symbol, which drawLegend prints as plain text from
    // the symbol column.
    rows.push_back({LegendRow::Symbol::Note, 0, platform::reportText("Reports", "Uwagi:"), {}, {}});
    for (const std::string& n : notes) rows.push_back({LegendRow::Symbol::Note, 0, n, {}, {}});
  }
  return rows;
}

namespace {

struct LegendColumns {
  // Widths are in device pixels: the symbol column plus the widest name, label and quantity texts.
  int symbol, name, label, quantity, rowHeight, padding;
  int note;  // the widest note
};

LegendColumns legendColumns(Canvas& canvas, const std::vector<LegendRow>& rows, double unit) {
  LegendColumns c{};
  // Every measure scales with unit and is at least 1 pixel. Example: unit 2 gives padding 6,
  // rowHeight 24 and symbol 32.
  c.padding = std::max(1, static_cast<int>(std::lround(3 * unit)));
  c.rowHeight = std::max(1, static_cast<int>(std::lround(12 * unit)));
  c.symbol = std::max(1, static_cast<int>(std::lround(16 * unit)));
  canvas.setFont(legendFont(unit));
  for (const LegendRow& r : rows) {
    // Note rows only widen the note measure; they are not split into columns.
    if (r.symbol == LegendRow::Symbol::Note) {
      c.note = std::max(c.note, canvas.textExtent(r.name).cx);
      continue;
    }
    c.name = std::max(c.name, canvas.textExtent(r.name).cx);
    c.label = std::max(c.label, canvas.textExtent(r.label).cx);
    c.quantity = std::max(c.quantity, canvas.textExtent(r.quantity).cx);
  }
  canvas.setFont(legendFont(unit, 700));
  // The bold title starts at the symbol column. The name column is widened so that symbol plus
  // name covers the title.
  c.name = std::max(c.name, canvas.textExtent(platform::reportText("Reports", "LEGENDA I ZESTAWIENIE URZĄDZEŃ")).cx - c.symbol);
  return c;
}

Size sizeOf(const LegendColumns& c, size_t rows) {
  // The box is as wide as the columns or the widest note, whichever is larger. The height counts
  // the title as one more row: 4 rows at rowHeight 24 and padding 6 give 5 × 24 + 12 = 132.
  const int width = std::max(c.symbol + c.name + c.label + c.quantity + 6 * c.padding, c.note + 2 * c.padding);
  const int height = (static_cast<int>(rows) + 1) * c.rowHeight + 2 * c.padding;
  return {width, height};
}

}  // namespace

Size legendSize(Canvas& canvas, const std::vector<LegendRow>& rows, double unit) {
  // The measurement is the one drawLegend uses, so the reserved box matches the drawn one. It
  // leaves the canvas's font changed.
  return sizeOf(legendColumns(canvas, rows, unit), rows.size());
}

void drawLegend(Canvas& canvas, const std::vector<LegendRow>& rows, Point topLeft, double unit) {
  platform::CanvasStateSaver keep(canvas);
  const LegendColumns c = legendColumns(canvas, rows, unit);
  const Size size = sizeOf(c, rows.size());
  const platform::Rect box{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy};
  // Filling white before the outline makes the legend hide whatever the plan drew beneath it.
  canvas.fillRect(box, 0xFFFFFF);
  canvas.setPen(platform::Pen::solid(0, std::max(1, static_cast<int>(unit))));
  canvas.setBrush(platform::Brush::none());
  canvas.rectangle(box);
  canvas.setOpaqueBackground(false);
  canvas.setTextColour(0);
  canvas.setFont(legendFont(unit, 700));
  int y = topLeft.y + c.padding;
  canvas.text({topLeft.x + c.padding, y}, platform::reportText("Reports", "LEGENDA I ZESTAWIENIE URZĄDZEŃ"));
  y += c.rowHeight;
  canvas.setFont(legendFont(unit));
  const int xName = topLeft.x + 2 * c.padding + c.symbol;
  const int xLabel = xName + c.name + 2 * c.padding;
  // Quantities are right-aligned to this edge.
  const int xQuantity = box.right - c.padding;
  for (const LegendRow& r : rows) {
    const int cy = y + c.rowHeight / 2;
    // Symbols are centred in the first column. half is a third of the row height, so a 24 pixel
    // row gives 8.
    const int sx = topLeft.x + c.padding, half = c.rowHeight / 3;
    const int lineWidth = std::max(1, static_cast<int>(std::lround(1.2 * unit)));
    switch (r.symbol) {
      case LegendRow::Symbol::Head:
        canvas.setPen(platform::Pen::solid(r.colour, lineWidth));
        canvas.setBrush(platform::Brush::none());
        canvas.ellipse({sx + c.symbol / 2 - half, cy - half, sx + c.symbol / 2 + half, cy + half});
        canvas.line({sx + c.symbol / 2 - half / 2, cy}, {sx + c.symbol / 2 + half / 2, cy});
        canvas.line({sx + c.symbol / 2, cy - half / 2}, {sx + c.symbol / 2, cy + half / 2});
        break;
      case LegendRow::Symbol::Line:
        canvas.setPen(platform::Pen::solid(r.colour, 2 * lineWidth));
        canvas.line({sx, cy}, {sx + c.symbol, cy});
        break;
      case LegendRow::Symbol::Device:
        canvas.setPen(platform::Pen::solid(r.colour, lineWidth));
        canvas.setBrush(platform::Brush::solid(0xFFFFFF));
        canvas.rectangle({sx + c.symbol / 2 - half, cy - half, sx + c.symbol / 2 + half, cy + half});
        break;
      case LegendRow::Symbol::Swatch:
        canvas.fillRect({sx, cy - half, sx + c.symbol, cy + half}, r.colour);
        break;
      case LegendRow::Symbol::Note:
        break;
    }
    // The height of "Ag" covers ascenders and descenders, which centres the text in the row.
    const int ty = y + (c.rowHeight - canvas.textExtent("Ag").cy) / 2;
    if (r.symbol == LegendRow::Symbol::Note) {
      // Notes start at the symbol column and ignore the name, label and quantity columns.
      canvas.text({sx, ty}, r.name);
      y += c.rowHeight;
      continue;
    }
    canvas.text({xName, ty}, r.name);
    canvas.text({xLabel, ty}, r.label);
    canvas.text({xQuantity - canvas.textExtent(r.quantity).cx, ty}, r.quantity);
    y += c.rowHeight;
  }
}

// --- the scale bar and the north arrow -----------------------------------------

double scaleBarMetres(int printScale) {
  // Takes the largest 1, 2 or 5 times a power of ten that fits in 10 cm of paper; best starts at
  // 1, which is returned when nothing fits. Example: at 1:250, 10 cm is 25 m, so 20 m. A print
  // scale below 1 counts as 1.
  const double most = 0.10 * std::max(1, printScale);  // metres in 10 cm of paper
  double best = 1;
  for (double decade = 1; decade <= 1e6; decade *= 10)
    for (double step : {1.0, 2.0, 5.0})
      if (step * decade <= most) best = step * decade;
  return best;
}

namespace {

std::string metresText(double m) {
  char buffer[32];
  // %g drops trailing zeros, and the point becomes a comma: 2.5 gives "2,5" and 20 gives "20".
  std::snprintf(buffer, sizeof buffer, "%g", m);
  std::string t = buffer;
  for (char& ch : t)
    if (ch == '.') ch = ',';
  return t;
}

}  // namespace

Size scaleBarSize(Canvas& canvas, double cm, int printScale) {
  const double metres = scaleBarMetres(printScale);
  // The length is the bar's metres as paper centimetres at 1:printScale, times device pixels per
  // cm. Example: 20 m at 1:250 is 8 cm, which at 118.11 px/cm is 945 pixels.
  const int length = static_cast<int>(std::lround(metres * 100.0 / std::max(1, printScale) * cm));
  // cm / 28.35 turns device pixels per centimetre into pixels per point.
  canvas.setFont(legendFont(cm / 28.35 * 1.0));  // 9 pt
  const Size unitText = canvas.textExtent(metresText(metres) + " m");
  // The width adds the last label to the bar. The height allows 0.25 cm for the bar plus two lines
  // of text.
  return {length + unitText.cx, static_cast<int>(std::lround(0.25 * cm)) + unitText.cy * 2};
}

void drawScaleBar(Canvas& canvas, Point at, double cm, int printScale) {
  platform::CanvasStateSaver keep(canvas);
  // at is the bar's bottom-left corner. The bar rises height pixels from it, and the labels sit
  // just above the bar.
  const double metres = scaleBarMetres(printScale);
  const double length = metres * 100.0 / std::max(1, printScale) * cm;  // device pixels
  const int height = std::max(2, static_cast<int>(std::lround(0.2 * cm)));
  const double pt = cm / 28.35;
  canvas.setFont(legendFont(pt));
  canvas.setOpaqueBackground(false);
  canvas.setTextColour(0);
  const int textHeight = canvas.textExtent("0").cy;
  const int barTop = at.y - height;
  canvas.setPen(platform::Pen::solid(0, std::max(1, static_cast<int>(std::lround(0.6 * pt)))));
  constexpr int kSegments = 4;
  for (int i = 0; i < kSegments; ++i) {
    const int x0 = at.x + static_cast<int>(std::lround(length * i / kSegments));
    const int x1 = at.x + static_cast<int>(std::lround(length * (i + 1) / kSegments));
    // Segments 0 and 2 are filled black. The outline drawn next closes the white segments between
    // them.
    if (i % 2 == 0) canvas.fillRect({x0, barTop, x1, at.y}, 0);
  }
  canvas.setBrush(platform::Brush::none());
  canvas.rectangle({at.x, barTop, at.x + static_cast<int>(std::lround(length)), at.y});
  for (int i = 0; i <= kSegments; ++i) {
    const int x = at.x + static_cast<int>(std::lround(length * i / kSegments));
    std::string label = metresText(metres * i / kSegments);
    if (i == kSegments) label += " m";
    const int w = canvas.textExtent(label).cx;
    // The last label is centred on its number alone, so the added " m" runs past the bar's end
    // instead of shifting the number.
    canvas.text({i == kSegments ? x - canvas.textExtent(metresText(metres)).cx / 2 : x - w / 2, barTop - textHeight - 1},
                label);
  }
}

void drawNorthArrow(Canvas& canvas, Point centre, int size, double northDeg) {
  platform::CanvasStateSaver keep(canvas);
  const double a = northDeg * M_PI / 180.0;
  // Rotates a point given with y up by northDeg clockwise, then flips y for the device. Example:
  // at 90 the tip (0, r) turns to (r, 0), pointing right.
  auto turned = [&](double x, double y) {  // y up
    const double rx = x * std::cos(a) + y * std::sin(a);
    const double ry = -x * std::sin(a) + y * std::cos(a);
    return Point{centre.x + static_cast<int>(std::lround(rx)), centre.y - static_cast<int>(std::lround(ry))};
  };
  const double r = size / 2.0;
  canvas.setPen(platform::Pen::solid(0, std::max(1, size / 40)));
  canvas.setBrush(platform::Brush::solid(0));
  // The right half of the arrow is black and the left half white. Both share the tip at 0.55 r and
  // the notch at -0.25 r.
  canvas.polygon({turned(0, r * 0.55), turned(r * 0.25, -r * 0.45), turned(0, -r * 0.25)});
  canvas.setBrush(platform::Brush::solid(0xFFFFFF));
  canvas.polygon({turned(0, r * 0.55), turned(0, -r * 0.25), turned(-r * 0.25, -r * 0.45)});
  platform::Font f = legendFont(1);
  // The letter height is 0.45 r. Size 80 gives r 40, an 18 pixel letter and, from size / 40, a 2
  // pixel pen.
  f.height = std::max(1, static_cast<int>(std::lround(r * 0.45)));
  f.weight = 700;
  canvas.setFont(f);
  canvas.setOpaqueBackground(false);
  canvas.setTextColour(0);
  // The N sits on the turned axis beyond the tip, but the letter itself stays upright.
  const Point n = turned(0, r * 0.78);
  const Size ext = canvas.textExtent("N");
  canvas.text({n.x - ext.cx / 2, n.y - ext.cy / 2}, "N");
}
