// Georeferenced pictures: the pixel size of a picture with a world file
// beside it and of GeoTIFFs in metres and in degrees, the drawing scale it
// gives a background, and a plain picture that has none.

#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <QImage>
#include <cmath>
#include <fstream>

#include "exchange/georef.h"
#include "tests/catalogue_file_builder.h"

namespace {

std::string writeGeoTiff(const std::string& path, const double transform[6], int epsg) {
  GDALRegister_GTiff();
  GDALDriver* tiff = GetGDALDriverManager()->GetDriverByName("GTiff");
  GDALDataset* ds = tiff->Create(path.c_str(), 40, 30, 1, GDT_Byte, nullptr);
  if (!ds) return {};
  double t[6];
  std::copy(transform, transform + 6, t);
  ds->SetGeoTransform(t);
  OGRSpatialReference srs;
  srs.importFromEPSG(epsg);
  ds->SetSpatialRef(&srs);
  GDALClose(ds);
  return path;
}

}  // namespace

TEST(Georef, PixelSizesOfWorldFilesAndGeoTiffsGiveTheDrawingScale) {
  const std::string dir = testing_support::makeTempDir("georef");
  // An orthophoto's tile of 5 cm pixels with its world file.
  QImage photo(60, 40, QImage::Format_RGB32);
  photo.fill(Qt::darkGreen);
  ASSERT_TRUE(photo.save(QString::fromStdString(dir + "/orto.png")));
  {
    std::ofstream world(dir + "/orto.pgw");
    world << "0.05\n0\n0\n-0.05\n7501234.025\n5789012.975\n";
  }
  const auto png = georef::pixelSizeOf(dir + "/orto.png");
  ASSERT_TRUE(png);
  EXPECT_NEAR(png->metres, 0.05, 1e-12);
  EXPECT_EQ(png->source, "orto.pgw");
  EXPECT_FALSE(png->note.empty());  // no coordinate system: metres assumed
  EXPECT_NEAR(georef::scaleForPixel(png->metres), 140, 1e-9);  // 1 pixel = 1 plan unit at 28 a centimetre

  // A GeoTIFF in Poland's CS92 (metres), 10 cm pixels.
  const double metric[6] = {500000, 0.1, 0, 300000, 0, -0.1};
  ASSERT_FALSE(writeGeoTiff(dir + "/plan.tif", metric, 2180).empty());
  const auto tif = georef::pixelSizeOf(dir + "/plan.tif");
  ASSERT_TRUE(tif);
  EXPECT_NEAR(tif->metres, 0.1, 1e-9);
  EXPECT_EQ(tif->source, "GeoTIFF");
  EXPECT_TRUE(tif->note.empty());
  EXPECT_NEAR(georef::scaleForPixel(tif->metres), 280, 1e-6);

  // In degrees at 52 degrees north: a pixel of 1e-6 degrees is 11.1 cm
  // north-south and 6.9 cm east-west.
  const double geographic[6] = {21.0, 1e-6, 0, 52.0, 0, -1e-6};
  ASSERT_FALSE(writeGeoTiff(dir + "/wgs.tif", geographic, 4326).empty());
  const auto wgs = georef::pixelSizeOf(dir + "/wgs.tif");
  ASSERT_TRUE(wgs);
  EXPECT_NEAR(wgs->heightM, 0.11132, 1e-4);
  EXPECT_NEAR(wgs->widthM, 0.11132 * std::cos(52 * M_PI / 180), 1e-4);
  EXPECT_FALSE(wgs->note.empty());

  // A plain picture, and no picture.
  ASSERT_TRUE(photo.save(QString::fromStdString(dir + "/plain.png")));
  EXPECT_FALSE(georef::pixelSizeOf(dir + "/plain.png"));
  EXPECT_FALSE(georef::pixelSizeOf(dir + "/missing.png"));
}
