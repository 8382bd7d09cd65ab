#pragma once
// The plan as a DXF drawing for the contractor's CAD program: metres on the
// ground (the drawing scale applied), y up, one layer per family:
//
//   TEREN_<kind>      the site's areas, circles and ellipses by surface
//                     (TEREN_TRAWNIK, TEREN_BUDYNEK, ...), its lines TEREN_LINIE
//   ZRASZACZE         heads: a block per catalogue element, inserted with
//                     the catalogue number and section as attributes
//   ZASIEGI           each head's throw: a circle, an arc or a strip's outline
//   RURY_<type>       pipes by type, with the type and section as extended data
//   LINIE_KROPLUJACE  drip lines
//   ZAWORY            valves, valve boxes, filters, regulators (blocks)
//   STEROWNIKI        controllers and sensors (blocks)
//   KABLE             cables
//   OPISY             the plan's labels and texts
//   WYMIARY           dimension lines with their lengths
//
// The file is DXF release 12 (AC1009), which every CAD program reads, in the
// Windows-1250 code page of the plan's texts. It is written here: GDAL's DXF
// writer has no circles, arcs, block attributes or drawing units.

#include <map>
#include <string>

class CGraphicPlane;

namespace dxf {

struct ExportResult {
  bool ok = false;
  std::string error;  // Windows-1250
  std::map<std::string, int> layers;  // entities written on each layer
  int blocks = 0;                     // block definitions
  int entities = 0;
};

// The plan's drawing as DXF text.
std::string planDxf(CGraphicPlane& doc, ExportResult& summary);
// Writes it to `path`, replacing a file only once the whole drawing is made.
ExportResult exportPlan(CGraphicPlane& doc, const std::string& path);

}  // namespace dxf
