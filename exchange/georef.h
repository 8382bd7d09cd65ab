#pragma once
// Georeferenced pictures: a GeoTIFF, or a picture with a world file beside
// it (".tfw", ".jgw", ".pgw", ".bpw", ".wld"), tells how large its pixels
// are on the ground, and so the drawing scale a background of it takes
// without a measured scale bar. Read by GDAL.

#include <optional>
#include <string>

#include "settings/app_state.h"

namespace georef {

struct PixelSize {
  double metres = 0;   // across a pixel (the mean of its two sides)
  double widthM = 0, heightM = 0;
  bool turned = false;  // the world file turns the picture
  std::string source;   // UTF-8: "GeoTIFF" or the world file's name
  // Windows-1250: what was assumed (a world file's units taken as metres,
  // degrees turned into metres at the picture's latitude).
  std::string note;
};

// The pixel size of the picture at `path`, or nothing when it carries no
// georeference (or one that gives no usable size).
std::optional<PixelSize> pixelSizeOf(const std::string& path);

// The drawing scale 1:N at which one pixel of a background picture is one
// plan unit, for pixels of `metres` and `pixelsPerCm` plan units a
// centimetre of the drawing (28 with a background).
double scaleForPixel(double metres, double pixelsPerCm = kPictureUnitsPerCm);

}  // namespace georef
