/*
 * Opens a picture through GDAL, limited to the GeoTIFF, JPEG, PNG and BMP drivers, and turns its
 * geotransform into the ground size of one pixel in metres. Degrees are converted at the picture's
 * middle latitude, and projected units by the spatial reference's linear unit. The size comes back
 * with a note on what was assumed and the name of the source: the world file found beside the
 * picture, or else the driver.
 */
#include "exchange/georef.h"

#include <gdal_frmts.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/i18n.h"

namespace georef {

namespace {

struct DatasetCloser {
  void operator()(GDALDataset* d) const { GDALClose(d); }
};

// Registers only these four drivers, once per process; call_once also covers concurrent first
// calls.
void registerDrivers() {
  static std::once_flag once;
  std::call_once(once, [] {
    GDALRegister_GTiff();
    GDALRegister_JPEG();
    GDALRegister_PNG();
    GDALRegister_BMP();
  });
}

// The world file beside the picture that GDAL took, if any.
std::string worldFileOf(GDALDataset& ds, const std::string& path) {
  char** files = ds.GetFileList();
  std::string found;
  for (char** f = files; f && *f; ++f) {
    const std::string name = *f;
    if (name == path) continue;
    const std::string ext = std::filesystem::path(name).extension().string();
    std::string lower;
    for (char ch : ext) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    // A four-character extension ending in 'w' counts as a world file, e.g. "plan.tfw" gives
    // ".tfw"; if several files match, the last one wins.
    if (lower.size() == 4 && lower.back() == 'w') found = std::filesystem::path(name).filename().string();
    if (lower == ".wld") found = std::filesystem::path(name).filename().string();
  }
  CSLDestroy(files);
  return found;
}

}  // namespace

std::optional<PixelSize> pixelSizeOf(const std::string& path) {
  registerDrivers();
  // GDAL's messages for a file it cannot open stay silent; the handler is popped before the result
  // is checked.
  CPLPushErrorHandler(CPLQuietErrorHandler);
  const char* const allowed[] = {"GTiff", "JPEG", "PNG", "BMP", nullptr};
  std::unique_ptr<GDALDataset, DatasetCloser> ds(
      GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY, allowed, nullptr, nullptr));
  CPLPopErrorHandler();
  if (!ds) return std::nullopt;
  double t[6] = {0, 1, 0, 0, 0, 1};
  if (ds->GetGeoTransform(t) != CE_None) return std::nullopt;
  // A pixel's two sides on the ground, in the transform's units.
  double across = std::hypot(t[1], t[4]), down = std::hypot(t[2], t[5]);
  // Rejects zero, negative, NaN and infinite sides, so the later scaling never works on a
  // degenerate transform.
  if (!std::isfinite(across) || !std::isfinite(down) || !(across > 0) || !(down > 0)) return std::nullopt;
  PixelSize p;
  // The rotation terms count as a turn only when they exceed a tiny fraction of the pixel's width.
  p.turned = std::fabs(t[2]) > 1e-12 * across || std::fabs(t[4]) > 1e-12 * across;
  const std::string world = worldFileOf(*ds, path);
  p.source = world.empty() ? std::string(ds->GetDriver() ? ds->GetDriver()->GetDescription() : "") : world;
  if (p.source == "GTiff") p.source = "GeoTIFF";
  const OGRSpatialReference* srs = ds->GetSpatialRef();
  if (srs && srs->IsGeographic()) {
    // Degrees: a metre-size at the picture's middle latitude.
    const double lat = (t[3] + t[5] * ds->GetRasterYSize() / 2.0) * M_PI / 180;
    if (!(std::fabs(lat) < M_PI / 2)) return std::nullopt;
    constexpr double metresPerDegree = 111320.0;
    // Only the east-west side shrinks with cos(lat): 1e-5° at 60° gives 1e-5·111320·0.5 ≈ 0.557 m.
    across *= metresPerDegree * std::cos(lat);
    down *= metresPerDegree;
    p.note = platform::trCp("Georef", "Rozmiar piksela przeliczono ze stopni na metry na szerokości obrazu.");
  } else if (srs && srs->IsProjected()) {
    // The linear unit is metres per projection unit; a non-positive or non-finite value leaves the
    // sizes as they are.
    const double unit = srs->GetLinearUnits();
    if (unit > 0 && std::isfinite(unit)) {
      across *= unit;
      down *= unit;
    }
  } else {
    p.note = platform::trCp("Georef", "Plik nie podaje układu współrzędnych: jednostki przyjęto jako metry.");
  }
  p.widthM = across;
  p.heightM = down;
  p.metres = (across + down) / 2;
  // A mean side above 100 km is rejected as unusable.
  if (!(p.metres > 0) || !std::isfinite(p.metres) || p.metres > 1.0e5) return std::nullopt;
  return p;
}

// 0.1 m pixels at 28 pixels per cm put 2.8 m = 280 cm in one cm of drawing, giving 280 for 1:280.
double scaleForPixel(double metres, double pixelsPerCm) { return metres * 100.0 * pixelsPerCm; }

}  // namespace georef
