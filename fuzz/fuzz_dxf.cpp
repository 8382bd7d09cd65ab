// DXF site plans: read as GDAL reads them with the census of what it passes
// over, then put on a plan, turned, in every kind a layer can take.

#include <cstdint>
#include <string_view>

#include "document/graphic_plane.h"
#include "exchange/dxf_drawing.h"
#include "exchange/dxf_import.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = (fuzzing::startProgram(), true);
  (void)started;
  const dxf::ReadResult read = dxf::readDrawingBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.ok) return 0;
  CGraphicPlane doc;
  dxf::ImportOptions o;
  o.rotationDeg = size % 360;
  // Each layer a kind of its own, one left out.
  for (size_t i = 0; i < read.drawing.layers.size(); ++i)
    o.layers[read.drawing.layers[i].name] = {i % 11 != 10, static_cast<dxf::Kind>(i % dxf::kKinds)};
  dxf::importDrawing(doc, read.drawing, o);
  doc.releaseAll();
  return 0;
}
