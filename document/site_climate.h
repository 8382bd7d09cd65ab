#pragma once
// The site's climate, plants and soil, from which the watering schedule is
// made: a monthly table of the weather (long-term means the designer types
// in), the landscape coefficients of the watered surfaces, the soil, root
// depth and allowed depletion of every section, the price of water and the
// night window the controller waters in.
//
// The project file carries it in a block of its own, written only once the
// designer has filled it in (`used`), so that a project without it is
// written exactly as before. The block is the tag 123440 followed by ONE
// token that begins with a letter and holds no white space: a reader that
// does not know the tag skips it and then reads the token as the number 0,
// which is no tag either, and goes on with the records after it. The token
// never contains the end marker's digits "12312332" (which a reader looks for
// in the bytes to find an appended image): see encodeClimateToken.

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kTagClimate = 123440;

// The surfaces a section waters, with their landscape coefficients.
enum class PlantKind { lawn = 0, flowers, treesShrubs, hedge, other };
inline constexpr int kPlantKinds = 5;

// Default landscape coefficients (KL = ETL / ETo) of the Landscape
// Coefficient Method (Costello, Matheny, Clark and Clark, 2000: A Guide to
// Estimating Irrigation Water Needs of Landscape Plantings in California,
// University of California Cooperative Extension): cool-season turf 0.8;
// the middle of the "moderate" species factor (0.4-0.6) with average density
// and microclimate for flower beds, trees and shrubs, hedges and the rest.
inline constexpr std::array<double, kPlantKinds> kDefaultLandscapeCoefficients{0.8, 0.5, 0.5, 0.5, 0.5};

// Soil textures with typical values: the steady (basic) intake rate of a
// level, covered surface and the available water capacity. Mid-range values
// of the texture classes of the USDA NRCS National Engineering Handbook,
// Part 652 Irrigation Guide, chapter 2 (soils); the designer may type the
// measured ones instead.
enum class SoilKind { sand = 0, sandyLoam, loam, clayLoam, clay };
inline constexpr int kSoilKinds = 5;
struct SoilDefaults {
  double intakeMmH;        // basic intake rate, mm/h
  double availableMmPerM;  // available water, mm per m of soil
  double rootDepthM;       // a lawn's effective root depth on this soil
};
inline constexpr std::array<SoilDefaults, kSoilKinds> kSoilDefaults{{
    {30, 70, 0.15},   // sand
    {15, 120, 0.15},  // sandy loam
    {10, 170, 0.15},  // loam
    {6, 180, 0.15},   // clay loam
    {3, 160, 0.15},   // clay
}};

// One month of the table; NaN where the designer left a value out.
struct ClimateMonth {
  static constexpr double none = std::numeric_limits<double>::quiet_NaN();
  double tMaxC = none, tMinC = none;  // mean daily maximum and minimum
  double rhMeanPct = none;            // mean relative humidity
  double windMS = none;               // mean wind speed at the table's height
  double sunshineH = none;            // mean sunshine hours a day
  double rainMm = none;               // rain in the month
  // A month is in use when both temperatures are given (the rest may be
  // missing: Hargreaves then stands in for Penman-Monteith).
  bool used() const { return std::isfinite(tMaxC) && std::isfinite(tMinC); }
};

// A section's plants and soil.
struct SectionSoil {
  int section = 0;   // 1-based section number
  int plant = -1;    // PlantKind, or -1: the surface under most of its heads
  int soil = static_cast<int>(SoilKind::loam);
  double intakeMmH = kSoilDefaults[2].intakeMmH;
  double availableMmPerM = kSoilDefaults[2].availableMmPerM;
  double rootDepthM = 0.15;
  double depletion = 0.5;  // the share of the available water used up before watering
};

struct SiteClimate {
  bool used = false;
  std::string station;  // where the figures come from (Windows-1250)
  double latitudeDeg = 52.0, altitudeM = 100.0, windHeightM = 10.0;
  std::array<ClimateMonth, 12> months{};
  std::array<double, kPlantKinds> landscape = kDefaultLandscapeCoefficients;
  std::vector<SectionSoil> sections;  // those the designer set; others take `defaultSoil`
  SectionSoil defaultSoil{};
  double pricePerM3 = 0;         // water and sewage, per m³
  int finishMinute = 6 * 60;     // watering ends by (minutes after midnight)
  int earliestMinute = 22 * 60;  // and starts no earlier than (the evening before when later than finish)
  double surfaceStorageMm = 2.5; // water the surface holds before it runs off

  // The settings of `section` (1-based): its own, else the default one.
  SectionSoil soilOf(int section) const;
};

// The block's token and back. decode returns nothing for a damaged token.
std::string encodeClimateToken(const SiteClimate& c);
std::optional<SiteClimate> decodeClimateToken(std::string_view token);

// Whether the values can make a schedule; the first fault in Polish
// (Windows-1250), empty when there is none.
std::string climateFault(const SiteClimate& c);

// Names as the program shows them (Windows-1250), or with `report` as the
// reports print them.
std::string plantKindName(int plant, bool report = false);
std::string soilKindName(int soil, bool report = false);
// Keys for scripts: "lawn", "flowers", "trees", "hedge", "other"; "sand",
// "sandy-loam", "loam", "clay-loam", "clay". -1 for a key there is not.
const char* plantKindKey(int plant);
const char* soilKindKey(int soil);
int plantKindOfKey(std::string_view key);
int soilKindOfKey(std::string_view key);
