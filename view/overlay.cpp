/*
 * Shared helpers for every overlay: empty default paint hooks, the map's colours unpacked from
 * coverage's 0xRRGGBB values, a plan-to-pixel clamp, and the legend box drawn to the sizes
 * overlay.h fixes.
 */
#include "view/overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/textcodec.h"
#include "watering/coverage.h"

// The defaults draw nothing, so an overlay overrides only the layers it uses.
void PlanOverlay::paintUnderObjects(const CGraphicPlane&, platform::Canvas&) const {}
void PlanOverlay::paintOverObjects(const CGraphicPlane&, platform::Canvas&) const {}
void PlanOverlay::paintLegend(platform::Canvas&, int, int) const {}

platform::Colour overlayScaleColour(double t) {
  // The colour comes back as one 0xRRGGBB value, split here into its three bytes.
  const unsigned c = coverageScaleColour(std::clamp(t, 0.0, 1.0));
  return platform::rgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

platform::Colour overlayWarningColour() {
  const unsigned c = kCoverageDryColour;
  return platform::rgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

int overlayPixels(double units, double zoom) {
  // Clamped before rounding so that a zoomed value cannot overflow an int; 1e12 becomes 2e9.
  return static_cast<int>(std::lround(std::clamp(units * zoom, -2.0e9, 2.0e9)));
}

void paintLegendBox(platform::Canvas& c, int x, int y, const std::string& title,
                    const std::function<std::string(int)>& tick, const std::string& unit, const std::string& warning) {
  const int w = kLegendBoxWidth, h = kLegendBoxHeight;
  c.setPen(platform::Pen::solid(platform::rgb(120, 120, 120)));
  c.setBrush(platform::Brush::solid(platform::rgb(255, 255, 255)));
  c.rectangle({x, y, x + w, y + h});
  platform::Font font;
  font.face = "Arial";
  font.height = 13;
  font.weight = 700;
  c.setFont(font);
  c.setOpaqueBackground(false);
  c.setTextColour(platform::rgb(30, 30, 30));
  c.text({x + 8, y + 5}, platform::utf8ToCp1250(title));
  // The colour bar, from the bottom to the top of the scale.
  const int bx = x + 8, by = y + 24, bw = 190, bh = 14;
  // One column of the bar per pixel; i / 189 runs from exactly 0 to exactly 1.
  for (int i = 0; i < bw; ++i)
    c.fillRect({bx + i, by, bx + i + 1, by + bh}, overlayScaleColour(static_cast<double>(i) / (bw - 1)));
  const int dx = bx + bw + 10;
  c.fillRect({dx, by, dx + 30, by + bh}, overlayWarningColour());
  font.weight = 400;
  font.height = 12;
  c.setFont(font);
  for (int k = 0; k <= 4; ++k) {
    // Integer division puts the five ticks at 0, 47, 94, 141 and 189 pixels along the bar.
    const int tx = bx + k * (bw - 1) / 4;
    c.line({tx, by + bh}, {tx, by + bh + 3});
    const std::string t = tick(k);
    const int tw = c.textExtent(t).cx;
    // Each label is centred on its tick but held within 4 pixels of the bar's ends.
    c.text({std::clamp(tx - tw / 2, bx - 4, bx + bw - tw + 4), by + bh + 4}, t);
  }
  c.text({bx, by + bh + 20}, platform::utf8ToCp1250(unit));
  c.text({dx - 2, by + bh + 4}, platform::utf8ToCp1250(warning));
}
