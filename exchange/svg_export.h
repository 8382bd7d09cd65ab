#pragma once
// The plan as a vector drawing (SVG), painted exactly as the plan view and
// the PNG render paint it, overlays and all (Qt SVG's generator takes the
// painter's figures as SVG elements).

#include <string>

#include "view/plan_painter.h"

class CGraphicPlane;

namespace exchange {

// Writes the plan as `view` shows it (its client size, scroll and overlays)
// at the document's zoom to `path`. False, with the reason in `error`
// (Windows-1250), when the file cannot be written.
bool writePlanSvg(CGraphicPlane& doc, const PlanViewState& view, const std::string& path, std::string& error);

// The view that shows the whole plan at the document's zoom with a margin
// of `margin` pixels: its client size and scroll.
PlanViewState wholePlanView(CGraphicPlane& doc, int margin = 20);

}  // namespace exchange
