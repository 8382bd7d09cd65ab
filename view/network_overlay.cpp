/*
 * Turns a hydraulic network solution into a plan overlay. makeNetworkOverlay walks the solved
 * sections and turns each pipe stretch into a stroke coloured by water velocity and each head into
 * a dot coloured by pressure. Dot colours are scaled between the lowest and highest head pressure
 * found. paintOverObjects draws strokes, then dots, at the document's zoom. paintLegend stacks a
 * pressure box above a velocity box.
 */
#include "view/network_overlay.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "document/graphic_plane.h"
#include "hydraulics/network.h"
#include "objects/polylines.h"
#include "platform/i18n.h"
#include "platform/numtext.h"
#include "platform/textcodec.h"

NetworkOverlay makeNetworkOverlay(const network::Result& r, const CGraphicPlane& doc) {
  NetworkOverlay o;
  const auto& objects = doc.objects();
  // Results give lengths in metres, while vertices are in plan units.
  const double metresPerUnit = metresPerPlanUnit(doc.scaleDenominator, doc.pixelsPerCm);
  // Each stretch at the fastest any section drives it.
  std::map<std::tuple<int, int, long long>, size_t> stretch;
  bool first = true;
  for (const network::SectionResult& s : r.sections) {
    if (!s.solved) continue;
    for (const network::PipeResult& p : s.pipes) {
      // Results that point at no object, or past a polyline's last vertex, are skipped.
      if (p.object < 0 || p.object >= static_cast<int>(objects.size())) continue;
      const auto* line = dynamic_cast<const CWPolyline*>(objects[p.object].get());
      if (!line || p.segment + 1 >= static_cast<int>(line->verticesU.size())) continue;
      const PointD a = line->verticesU[p.segment], b = line->verticesU[p.segment + 1];
      const double segM = std::hypot(b.x - a.x, b.y - a.y) * metresPerUnit;
      // This also skips NaN lengths, which fail every comparison.
      if (!(segM > 0)) continue;
      // These are fractions along the segment: a 4 m segment with offset 1 m and length 2 m runs
      // from 0.25 to 0.75.
      const double t0 = p.offsetM / segM, t1 = (p.offsetM + p.lengthM) / segM;
      const auto key = std::make_tuple(p.object, p.segment, std::llround(p.offsetM * 1000));
      auto [it, fresh] = stretch.emplace(key, o.strokes.size());
      if (fresh)
        o.strokes.push_back({{a.x + t0 * (b.x - a.x), a.y + t0 * (b.y - a.y)},
                             {a.x + t1 * (b.x - a.x), a.y + t1 * (b.y - a.y)},
                             p.velocityMS});
      else
        o.strokes[it->second].velocityMS = std::max(o.strokes[it->second].velocityMS, p.velocityMS);
    }
    for (const network::HeadResult& h : s.heads) {
      if (h.object < 0 || h.object >= static_cast<int>(objects.size())) continue;
      const CWBase& head = *objects[h.object];
      PointD at{};
      // Heads that are lines, such as drip lines, are marked at their first vertex.
      if (const auto* line = dynamic_cast<const CWPolyline*>(&head)) {
        if (line->verticesU.empty()) continue;
        at = line->verticesU.front();
      } else {
        at = network::placeOf(head);
      }
      o.dots.push_back({at, h.pressureAtm, h.belowTable});
      // The first head seeds both bounds. With no heads, lowAtm and highAtm keep their initial
      // values.
      o.lowAtm = first ? h.pressureAtm : std::min(o.lowAtm, h.pressureAtm);
      o.highAtm = first ? h.pressureAtm : std::max(o.highAtm, h.pressureAtm);
      first = false;
    }
  }
  return o;
}

namespace {

// When every head has the same pressure, all dots take the top colour.
double pressureShare(const NetworkOverlay& o, double p) {
  return o.highAtm > o.lowAtm ? (p - o.lowAtm) / (o.highAtm - o.lowAtm) : 1.0;
}

}  // namespace

void NetworkOverlay::paintOverObjects(const CGraphicPlane& doc, platform::Canvas& c) const {
  platform::CanvasStateSaver keep(c);
  const double z = doc.zoom;
  const auto px = [z](const PointD& u) { return platform::Point{overlayPixels(u.x, z), overlayPixels(u.y, z)}; };
  for (const Stroke& s : strokes) {
    // Velocities above the limit get the warning colour; the rest are coloured by their share of
    // the limit.
    const bool fast = s.velocityMS > network::kMaxVelocityMS;
    c.setPen(platform::Pen::solid(fast ? overlayWarningColour() : overlayScaleColour(s.velocityMS / network::kMaxVelocityMS), 5));
    c.line(px(s.a), px(s.b));
  }
  c.setPen(platform::Pen::solid(platform::rgb(40, 40, 40), 1));
  for (const Dot& d : dots) {
    const platform::Point p = px(d.at);
    c.setBrush(platform::Brush::solid(d.belowTable ? overlayWarningColour()
                                                   : overlayScaleColour(pressureShare(*this, d.pressureAtm))));
    // The dot is a fixed 13-pixel circle around the head, whatever the zoom.
    c.ellipse({p.x - 6, p.y - 6, p.x + 7, p.y + 7});
  }
}

void NetworkOverlay::paintLegend(platform::Canvas& c, int x, int y) const {
  // Each box gets five ticks from low to high, at quarters, with two decimals and a comma.
  const auto span = [](double low, double high) {
    return [low, high](int k) { return platform::formatFixedComma(low + (high - low) * k / 4.0, 2); };
  };
  paintLegendBox(c, x, y, platform::cp1250ToUtf8(platform::trCp("PlanPainter", "Ciśnienie głowic")), span(lowAtm, highAtm),
                 "atm", platform::cp1250ToUtf8(platform::trCp("PlanPainter", "< tabeli")));
  // The velocity box sits one box height plus the gap below the pressure box.
  y += kLegendBoxHeight + kLegendGap;
  paintLegendBox(c, x, y, platform::cp1250ToUtf8(platform::trCp("PlanPainter", "Prędkość wody w rurach")),
                 span(0, network::kMaxVelocityMS), "m/s", "> 1,5");
}
