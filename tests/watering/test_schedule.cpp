// The watering schedule: the climate block of the project file, the month's
// ETo from the table against FAO-56's monthly example, effective rain,
// cycle-and-soak on clay and on sand, and programmes that never overlap.

#include <gtest/gtest.h>

#include <cmath>

#include "document/graphic_plane.h"
#include "document/project_file.h"
#include "platform/textcodec.h"
#include "settings/settings_file.h"
#include "settings/token_stream.h"
#include "tests/catalogue_file_builder.h"
#include "tests/support/scene_builder.h"
#include "watering/coverage.h"
#include "watering/eto.h"
#include "watering/schedule.h"

namespace {

using namespace testing_support;

// A summer month of central Europe, and a sample of every kind of value.
SiteClimate sampleClimate() {
  SiteClimate c;
  c.used = true;
  c.station = platform::utf8ToCp1250("Ogród; wartości wpisane ręcznie 100%");
  c.latitudeDeg = 52.2;
  c.altitudeM = 110;
  c.windHeightM = 10;
  c.months[5] = {23.0, 12.5, 70, 3.2, 8.0, 65};
  c.months[6] = {25.1, 14.3, 71, 3.0, 8.3, 80};
  c.months[7] = {24.6, 13.6, ClimateMonth::none, ClimateMonth::none, ClimateMonth::none, 60};
  c.pricePerM3 = 12.5;
  SectionSoil clay;
  clay.section = 2;
  clay.soil = static_cast<int>(SoilKind::clay);
  clay.intakeMmH = kSoilDefaults[4].intakeMmH;
  clay.availableMmPerM = kSoilDefaults[4].availableMmPerM;
  clay.plant = static_cast<int>(PlantKind::flowers);
  c.sections.push_back(clay);
  return c;
}

CoverageFigures section(int index, double mmH, double du, double flow) {
  CoverageFigures f;
  f.section = index;
  f.heads = 4;
  f.meanMmH = mmH;
  f.duLq = du;
  f.flowM3H = flow;
  return f;
}

SectionSoil soilOf(SoilKind kind, int section) {
  SectionSoil s;
  s.section = section;
  s.soil = static_cast<int>(kind);
  s.intakeMmH = kSoilDefaults[static_cast<int>(kind)].intakeMmH;
  s.availableMmPerM = kSoilDefaults[static_cast<int>(kind)].availableMmPerM;
  s.plant = 0;
  return s;
}

}  // namespace

TEST(ClimateBlock, RoundTripsAndStaysOneHarmlessToken) {
  SiteClimate c = sampleClimate();
  c.pricePerM3 = 12312332;  // the end marker's digits may not reach the file
  const std::string token = encodeClimateToken(c);
  EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(token[0])));
  EXPECT_EQ(token.find_first_of(" \t\r\n"), std::string::npos);
  EXPECT_EQ(token.find("12312332"), std::string::npos);
  // A reader that knows no such block reads the token as the number 0.
  TokenReader old(token);
  EXPECT_EQ(old.readInt(), 0);
  EXPECT_TRUE(old.atEnd());

  const auto back = decodeClimateToken(token);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->station, c.station);
  EXPECT_DOUBLE_EQ(back->latitudeDeg, 52.2);
  EXPECT_DOUBLE_EQ(back->pricePerM3, 12312332);
  EXPECT_DOUBLE_EQ(back->months[6].tMaxC, 25.1);
  EXPECT_TRUE(std::isnan(back->months[7].sunshineH));
  EXPECT_FALSE(back->months[0].used());
  ASSERT_EQ(back->sections.size(), 1u);
  EXPECT_EQ(back->sections[0].section, 2);
  EXPECT_EQ(back->sections[0].soil, static_cast<int>(SoilKind::clay));
  EXPECT_EQ(encodeClimateToken(*back), token);

  for (const char* damaged : {"", "VCLIMATE", "VCLIMATE1;site", "VCLIMATE1;site=1,2", "VCLIMATE1;m13=1,2,,,,",
                              "VCLIMATE1;m7=1,2,x,,,", "VCLIMATE1;station=%4", "VCLIMATE1;s=0,0,0,1,1,1,1",
                              "VCLIMATE1;s=1,9,0,1,1,1,1", "VCLIMATE1;water=1,9999,0,1", "VCLIMATE1;kl=1,1"})
    EXPECT_FALSE(decodeClimateToken(damaged)) << damaged;
  // A key of a later version is passed over.
  EXPECT_TRUE(decodeClimateToken("VCLIMATE1;later=anything"));
}

TEST(ClimateBlock, InTheProjectFileOnlyWhenUsed) {
  CGraphicPlane doc;
  AppSettings settings = freshInstallSettings();
  ProjectIo io{doc, shippedCatalogue(), settings, {}, makeTempDir("climate-data")};
  const std::string without = writeProjectText(io);
  EXPECT_EQ(without.find("123440"), std::string::npos);

  doc.climate = sampleClimate();
  const std::string with = writeProjectText(io);
  // The block stands just before the end marker; the rest is as it was.
  const size_t at = with.find("123440\r\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(with.substr(0, at), without.substr(0, without.size() - std::string("12312332\r\n").size()));

  CGraphicPlane doc2;
  ProjectIo io2{doc2, shippedCatalogue(), settings, {}, makeTempDir("climate-data")};
  ProjectResult r = readProjectText(io2, with);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.message.empty());
  EXPECT_TRUE(doc2.climate.used);
  EXPECT_EQ(encodeClimateToken(doc2.climate), encodeClimateToken(doc.climate));

  // A damaged block: the project opens without it and says so.
  std::string damaged = with;
  damaged.replace(at + 8, 9, "VCLIMATEX");
  CGraphicPlane doc3;
  ProjectIo io3{doc3, shippedCatalogue(), settings, {}, makeTempDir("climate-data")};
  r = readProjectText(io3, damaged);
  ASSERT_TRUE(r.ok);
  EXPECT_FALSE(doc3.climate.used);
  EXPECT_NE(platform::cp1250ToUtf8(r.message).find("klimatu"), std::string::npos);
}

TEST(Schedule, TheMonthsEtoFromTheTableMatchesFaoExample17) {
  // FAO-56 Example 17, Bangkok in April: 13°44'N, 2 m, Tmax 34.8, Tmin 25.6,
  // ea 2.85 kPa, u2 2 m/s, 8.5 h of sunshine, March's mean 29.2 °C:
  // ETo 5.72 mm/day. The table gives the humidity as its mean, RHmean =
  // ea / es = 2.85 / 4.42.
  SiteClimate c;
  c.used = true;
  c.latitudeDeg = 13 + 44.0 / 60;
  c.altitudeM = 2;
  c.windHeightM = 2;
  c.months[2] = {33.0, 25.4, ClimateMonth::none, ClimateMonth::none, ClimateMonth::none, ClimateMonth::none};
  const double es = (eto::saturationVapourPressure(34.8) + eto::saturationVapourPressure(25.6)) / 2;
  c.months[3] = {34.8, 25.6, 100 * 2.85 / es, 2.0, 8.5, ClimateMonth::none};
  const schedule::MonthClimate april = schedule::monthClimate(c, 4);
  EXPECT_TRUE(april.penmanMonteith);
  EXPECT_NEAR(april.etoMmDay, 5.72, 0.05);
  // March has temperatures only: Hargreaves.
  const schedule::MonthClimate march = schedule::monthClimate(c, 3);
  EXPECT_FALSE(march.penmanMonteith);
  EXPECT_NEAR(march.etoMmDay, eto::hargreaves(c.latitudeDeg, 33.0, 25.4, eto::dayOfMonth(3)).eto, 1e-9);
}

TEST(Schedule, EffectiveRainAndCycleLimits) {
  struct Case {
    double rain, effective;
  };
  for (const Case& k : {Case{0, 0}, Case{10, 0}, Case{50, 20}, Case{70, 32}, Case{100, 56}})
    EXPECT_NEAR(schedule::effectiveRain(k.rain), k.effective, 1e-9) << k.rain;
  // Sprays at 40 mm/h on clay taking 3 mm/h, 2.5 mm of surface storage.
  EXPECT_NEAR(schedule::maxCycleMinutes(40, 3, 2.5), 60 * 2.5 / 37, 1e-9);
  EXPECT_NEAR(schedule::soakMinutes(40, 3, 4), 37.0 * 4 / 3, 1e-9);
  EXPECT_GE(schedule::maxCycleMinutes(12, 30, 2.5), 1e8);
  EXPECT_EQ(schedule::spreadDays(3), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(schedule::spreadDays(7).size(), 7u);
  EXPECT_EQ(schedule::clockText(-30), "23:30");
}

TEST(Schedule, SpraysOnClayCycleAndSoakOnSandOnce) {
  CGraphicPlane doc;
  SiteClimate c = sampleClimate();
  c.sections = {soilOf(SoilKind::clay, 1), soilOf(SoilKind::sand, 2)};
  CoverageResult coverage;
  coverage.sections = {section(0, 40, 70, 1.2), section(1, 40, 70, 1.2)};
  const schedule::Schedule s = schedule::makeSchedule(doc, c, coverage, 7);
  ASSERT_TRUE(s.ok) << s.error;
  ASSERT_EQ(s.months.size(), 1u);
  const auto& m = s.months[0];
  ASSERT_EQ(m.sections.size(), 2u);
  const schedule::SectionMonth& clay = m.sections[0];
  const schedule::SectionMonth& sand = m.sections[1];
  EXPECT_GT(clay.needMm, 50);
  EXPECT_GE(clay.cycles, 3);
  EXPECT_LE(clay.cycleMin, schedule::maxCycleMinutes(40, 3, 2.5));
  EXPECT_GE(clay.soakMin, schedule::soakMinutes(40, 3, clay.cycleMin) - 1e-9);
  EXPECT_EQ(static_cast<int>(clay.startMinutes.size()), clay.cycles);
  // Sand holds little water: short, frequent waterings, each in one go.
  EXPECT_EQ(sand.cycles, 1);
  EXPECT_GT(sand.days.size(), clay.days.size());
  EXPECT_NEAR(sand.volumeM3, 1.2 * sand.runTimeMin / 60.0 * sand.wateringsInMonth, 1e-9);
  EXPECT_NEAR(m.cost, m.volumeM3 * 12.5, 1e-9);
}

TEST(Schedule, SectionsNeverOverlapAndFinishInTime) {
  CGraphicPlane doc;
  SiteClimate c = sampleClimate();
  c.sections = {soilOf(SoilKind::clay, 1), soilOf(SoilKind::sand, 2), soilOf(SoilKind::loam, 3),
                soilOf(SoilKind::clayLoam, 4), soilOf(SoilKind::sandyLoam, 5)};
  CoverageResult coverage;
  coverage.sections = {section(0, 40, 70, 1.2), section(1, 12, 80, 2.0), section(2, 15, 75, 1.8),
                       section(3, 38, 65, 0.9), section(4, 10, 85, 1.5)};
  const schedule::Schedule s = schedule::makeSchedule(doc, c, coverage);
  ASSERT_TRUE(s.ok) << s.error;
  ASSERT_EQ(s.months.size(), 3u);  // June, July, August
  for (const auto& m : s.months) {
    EXPECT_TRUE(m.fault.empty()) << m.climate.month;
    for (int day = 1; day <= 7; ++day) {
      // Minutes from the window's start (22:00), when each section runs.
      std::vector<std::pair<int, int>> runs;
      for (const auto& x : m.sections) {
        if (std::find(x.days.begin(), x.days.end(), day) == x.days.end()) continue;
        for (int t : x.startMinutes) {
          const int from = ((t - c.earliestMinute) % 1440 + 1440) % 1440;
          runs.emplace_back(from, from + x.cycleMin);
        }
      }
      std::sort(runs.begin(), runs.end());
      for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_LE(runs[i].second, (c.finishMinute - c.earliestMinute + 1440) % 1440) << "day " << day;
        if (i > 0) {
          EXPECT_LE(runs[i - 1].second, runs[i].first) << "month " << m.climate.month << " day " << day;
        }
      }
    }
    // The last programme ends at the finish time.
    int latest = 0;
    for (const auto& x : m.sections) {
      for (int t : x.startMinutes) latest = std::max(latest, ((t + x.cycleMin - c.earliestMinute) % 1440 + 1440) % 1440);
    }
    EXPECT_EQ(latest, (c.finishMinute - c.earliestMinute + 1440) % 1440);
  }

  // A night too short for the clay's cycles is reported.
  c.earliestMinute = 5 * 60 + 30;
  const schedule::Schedule tight = schedule::makeSchedule(doc, c, coverage, 7);
  ASSERT_TRUE(tight.ok);
  EXPECT_NE(platform::cp1250ToUtf8(tight.months[0].fault).find("nie mieści się"), std::string::npos);
}

TEST(Schedule, RefusesWhatCannotBeScheduled) {
  CGraphicPlane doc;
  CoverageResult coverage;
  coverage.sections = {section(0, 0, 0, 0)};
  SiteClimate none;
  EXPECT_FALSE(schedule::makeSchedule(doc, none, coverage).ok);
  SiteClimate c = sampleClimate();
  // Section 1 waters nothing, section 2 of the table has no heads.
  const schedule::Schedule dry = schedule::makeSchedule(doc, c, coverage, 0, 2);
  EXPECT_FALSE(dry.ok);
  ASSERT_EQ(dry.sectionFaults.size(), 2u);
  EXPECT_NE(platform::cp1250ToUtf8(dry.sectionFaults[0]).find("Sekcja 2 nie ma zraszaczy"), std::string::npos);
  c.months[6].tMinC = 30;  // above the maximum
  EXPECT_NE(platform::cp1250ToUtf8(climateFault(c)).find("minimalna"), std::string::npos);
  c = sampleClimate();
  c.months[6].rhMeanPct = 120;
  EXPECT_FALSE(climateFault(c).empty());
  c = sampleClimate();
  c.latitudeDeg = 95;
  EXPECT_FALSE(schedule::makeSchedule(doc, c, coverage).ok);
  c = sampleClimate();
  coverage.sections = {section(0, 20, 70, 1)};
  EXPECT_FALSE(schedule::makeSchedule(doc, c, coverage, 3).ok);  // no March in the table
}
