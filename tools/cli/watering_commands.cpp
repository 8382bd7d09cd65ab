/*
 * Implements the watering commands: the coverage analysis, FAO-56 reference evapotranspiration,
 * reading or replacing a project's climate, and the monthly watering schedule. Each command prints
 * indented JSON to stdout. The project commands check their options first, then start the program,
 * open the project, compute, and call shutDown before printing or throwing. eto works from its
 * options alone. climateJson and climateIn write and read the same climate shape, and climateIn
 * keeps the defaults for absent keys through soilIn, numberIn and clockIn. wateringCommands
 * exposes the table in help order.
 */
#include "tools/cli/watering_commands.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "document/graphic_plane.h"
#include "document/site_climate.h"
#include "platform/textcodec.h"
#include "sections/section_list.h"
#include "settings/settings_file.h"
#include "startup/application.h"
#include "tools/cli/cli_options.h"
#include "tools/cli/session.h"
#include "watering/coverage.h"
#include "watering/eto.h"
#include "watering/schedule.h"

using nlohmann::ordered_json;

namespace cli {
namespace {

// Only a section's figures, whose section is 0 or above, carry the section number and the zone
// figures; the system figures, with a negative section, get just the shared fields.
ordered_json figuresJson(const CoverageFigures& f) {
  ordered_json j;
  if (f.section >= 0) j["section"] = f.section;
  j["heads"] = f.heads;
  j["flowM3H"] = rounded(f.flowM3H);
  j["appliedM3H"] = rounded(f.appliedM3H);
  j["thrownOutsideM3H"] = rounded(f.thrownOutsideM3H);
  j["wateredAreaM2"] = rounded(f.wateredAreaM2, 3);
  j["meanMmH"] = rounded(f.meanMmH, 3);
  j["minMmH"] = rounded(f.minMmH, 3);
  j["maxMmH"] = rounded(f.maxMmH, 3);
  j["cu"] = rounded(f.cu, 2);
  j["duLq"] = rounded(f.duLq, 2);
  if (f.section >= 0) {
    j["zone"] = f.zone;
    j["zoneSections"] = f.zoneSections;
    j["zoneAreaM2"] = rounded(f.zoneAreaM2, 3);
    j["zoneMeanMmH"] = rounded(f.zoneMeanMmH, 3);
    j["zoneCu"] = rounded(f.zoneCu, 2);
    j["zoneDuLq"] = rounded(f.zoneDuLq, 2);
  }
  j["runTimeMin"] = rounded(f.runTimeMin, 2);
  return j;
}

int runCoverageCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"--cell", "--section", "--depth", "--runs", "--pressure"});
  Options options(argc, argv, 2, valued);
  options.allowOnly(valued);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("coverage needs PROJECT");
  CoverageOptions analysis = coverageOptions(options);
  // The analysis runs with mapSection set to -1. The --section value, kept in `only`, filters
  // which section figures are printed.
  const int only = analysis.mapSection;
  analysis.mapSection = -1;
  startOrFail(options);
  openOrFail(options.positional()[0]);
  const CoverageResult r = analyseCoverage(*application().document, analysis);
  // shutDown comes before the ok check, so the program ends whether the analysis succeeded or not.
  shutDown();
  if (!r.ok) throw CommandError(r.error);
  ordered_json out;
  out["cellM"] = r.cellM;
  out["depthMm"] = analysis.depthMm;
  out["runs"] = analysis.runs;
  ordered_json system = figuresJson(r.system);
  system["targetAreaM2"] = rounded(r.targetAreaM2, 3);
  system["dryAreaM2"] = rounded(r.dryAreaM2, 3);
  out["system"] = system;
  ordered_json sections = ordered_json::array();
  for (const CoverageFigures& f : r.sections)
    if (only < 0 || f.section == only) sections.push_back(figuresJson(f));
  out["sections"] = sections;
  std::cout << out.dump(1) << '\n';
  return std::cout ? 0 : 1;
}

int runEtoCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"--lat", "--lon", "--lz", "--alt", "--tmax", "--tmin", "--t", "--rh", "--rh-max", "--rh-min",
                               "--ea", "--wind", "--wind-height", "--sunshine", "--rs", "--day", "--month", "--hour",
                               "--tmean-prev", "--tmean-next"});
  Options options(argc, argv, 2, valued);
  options.allowOnly(valued);
  // eto takes no PROJECT and never starts the program or opens a project.
  if (!options.positional().empty()) throw UsageError("eto takes options only");
  // need throws a UsageError naming the missing option. whole also demands an integral value of
  // magnitude at most 1e6 before the int cast, so --day 32.5 is rejected and the cast cannot
  // overflow.
  auto need = [&](const char* name) {
    const auto v = options.number(name);
    if (!v) throw UsageError(std::string("eto needs ") + name);
    return *v;
  };
  auto whole = [&](const char* name) {
    const double v = need(name);
    if (v != std::floor(v) || std::abs(v) > 1e6) throw UsageError(std::string(name) + " takes a whole number");
    return static_cast<int>(v);
  };
  eto::Figures f;
  // Giving --hour selects the hourly equation and its own required options; otherwise the daily or
  // monthly equation is used.
  if (options.value("--hour")) {
    eto::HourlyWeather w;
    w.latitudeDeg = need("--lat");
    w.longitudeWestDeg = need("--lon");
    w.zoneCentreWestDeg = need("--lz");
    w.altitudeM = need("--alt");
    w.tC = need("--t");
    w.rhPct = need("--rh");
    w.windMS = need("--wind");
    if (auto h = options.number("--wind-height")) w.windHeightM = *h;
    w.rsMJ = need("--rs");
    w.dayOfYear = whole("--day");
    w.hour = need("--hour");
    f = eto::penmanMonteithHourly(w);
  } else {
    eto::Weather w;
    w.latitudeDeg = need("--lat");
    w.altitudeM = need("--alt");
    w.tMaxC = need("--tmax");
    w.tMinC = need("--tmin");
    // --ea, the actual vapour pressure, replaces the two humidity options; --rh-max and --rh-min
    // are required only when it is absent.
    if (auto ea = options.number("--ea")) {
      w.eaKPa = *ea;
    } else {
      w.rhMaxPct = need("--rh-max");
      w.rhMinPct = need("--rh-min");
    }
    w.windMS = need("--wind");
    if (auto h = options.number("--wind-height")) w.windHeightM = *h;
    // A measured --rs takes precedence; --sunshine is required only without it.
    if (auto rs = options.number("--rs")) w.rsMJ = *rs;
    else w.sunshineH = need("--sunshine");
    // --month selects a monthly calculation, and the neighbouring months' mean temperatures pass
    // through as optionals that may be empty; without --month, --day is required.
    if (options.value("--month")) {
      w.month = whole("--month");
      w.tMeanPrevC = options.number("--tmean-prev");
      w.tMeanNextC = options.number("--tmean-next");
    } else {
      w.dayOfYear = whole("--day");
    }
    f = eto::penmanMonteith(w);
  }
  // A failed calculation is reported as a UsageError carrying the calculation's own message.
  if (!f.ok) throw UsageError(f.error);
  ordered_json out;
  out["eto"] = rounded(f.eto, 3);
  // ordered_json keeps insertion order, so eto comes first and the intermediates follow in this
  // fixed order, each rounded to 4 places.
  for (const auto& [name, v] : std::initializer_list<std::pair<const char*, double>>{
           {"delta", f.delta}, {"gamma", f.gamma}, {"es", f.es}, {"ea", f.ea}, {"ra", f.ra}, {"rso", f.rso},
           {"rs", f.rs}, {"rns", f.rns}, {"rnl", f.rnl}, {"rn", f.rn}, {"g", f.g}, {"u2", f.u2}, {"pressure", f.pressure}})
    out[name] = rounded(v, 4);
  std::cout << out.dump(1) << '\n';
  return std::cout ? 0 : 1;
}

// Rounds to 2 places by default, and a non-finite value becomes null.
ordered_json orNull(double v, int decimals = 2) { return std::isfinite(v) ? rounded(v, decimals) : ordered_json(nullptr); }

ordered_json soilJson(const SectionSoil& s) {
  ordered_json j;
  // Section 0 marks the default soil, so only a section soil above 0 carries a section number;
  // plant -1 means automatic and is written as auto.
  if (s.section > 0) j["section"] = s.section;
  j["plants"] = s.plant < 0 ? "auto" : plantKindKey(s.plant);
  j["soil"] = soilKindKey(s.soil);
  j["intakeMmH"] = rounded(s.intakeMmH, 3);
  j["availableMmPerM"] = rounded(s.availableMmPerM, 3);
  j["rootDepthM"] = rounded(s.rootDepthM, 3);
  j["depletion"] = rounded(s.depletion, 3);
  return j;
}

ordered_json climateJson(const SiteClimate& c) {
  ordered_json j;
  j["used"] = c.used;
  j["station"] = utf8(c.station);
  j["latitude"] = rounded(c.latitudeDeg, 4);
  j["altitude"] = rounded(c.altitudeM, 2);
  j["windHeight"] = rounded(c.windHeightM, 2);
  ordered_json months = ordered_json::array();
  // Months are stored at 0..11 and printed as 1..12. Unused months are left out, so the array may
  // hold fewer than 12 entries.
  for (int m = 0; m < 12; ++m) {
    const ClimateMonth& x = c.months[m];
    if (!x.used()) continue;
    months.push_back({{"month", m + 1},
                      {"tMax", orNull(x.tMaxC)},
                      {"tMin", orNull(x.tMinC)},
                      {"rhMean", orNull(x.rhMeanPct)},
                      {"wind", orNull(x.windMS)},
                      {"sunshine", orNull(x.sunshineH)},
                      {"rain", orNull(x.rainMm)}});
  }
  j["months"] = months;
  ordered_json kl;
  // Each landscape coefficient is keyed by its plant kind's key.
  for (int i = 0; i < kPlantKinds; ++i) kl[plantKindKey(i)] = rounded(c.landscape[i], 3);
  j["landscape"] = kl;
  j["pricePerM3"] = rounded(c.pricePerM3, 2);
  j["finish"] = schedule::clockText(c.finishMinute);
  j["earliest"] = schedule::clockText(c.earliestMinute);
  j["surfaceStorageMm"] = rounded(c.surfaceStorageMm, 2);
  j["defaultSoil"] = soilJson(c.defaultSoil);
  ordered_json sections = ordered_json::array();
  for (const SectionSoil& s : c.sections) sections.push_back(soilJson(s));
  j["sections"] = sections;
  return j;
}

// A missing or null key gives the fallback, so the nulls climateJson writes read back as defaults.
// Any other non-number is an error. For a j that is not an object, nlohmann's contains is false,
// so the fallback is returned; a bare number in months gives month 0 and fails the 1..12 check.
double numberIn(const ordered_json& j, const char* key, double fallback) {
  if (!j.contains(key) || j[key].is_null()) return fallback;
  if (!j[key].is_number()) throw CommandError(std::string("\"") + key + "\" must be a number");
  return j[key].get<double>();
}

// Only exactly five characters with a colon in the middle pass. So 07:05 gives 7*60+5 = 425
// minutes, while 7:05 is rejected. A present key that is not a string, null included, becomes
// empty text and fails, unlike in numberIn.
int clockIn(const ordered_json& j, const char* key, int fallback) {
  if (!j.contains(key)) return fallback;
  const std::string t = j[key].is_string() ? j[key].get<std::string>() : std::string();
  int h = -1, m = -1;
  if (t.size() != 5 || t[2] != ':' || std::sscanf(t.c_str(), "%2d:%2d", &h, &m) != 2 || h < 0 || h > 23 || m < 0 || m > 59)
    throw CommandError(std::string("\"") + key + "\" must be a time HH:MM");
  return h * 60 + m;
}

// Starts from the given soil and overrides only the keys present. Naming a soil kind resets intake
// and available water to that kind's defaults before intakeMmH and availableMmPerM are read, so
// explicit numbers in the same object win.
SectionSoil soilIn(const ordered_json& j, SectionSoil s) {
  if (!j.is_object()) throw CommandError("a soil must be an object");
  if (j.contains("soil")) {
    const int kind = soilKindOfKey(j["soil"].is_string() ? j["soil"].get<std::string>() : "");
    if (kind < 0) throw CommandError("\"soil\" is one of sand, sandy-loam, loam, clay-loam, clay");
    s.soil = kind;
    s.intakeMmH = kSoilDefaults[kind].intakeMmH;
    s.availableMmPerM = kSoilDefaults[kind].availableMmPerM;
  }
  if (j.contains("plants")) {
    const std::string key = j["plants"].is_string() ? j["plants"].get<std::string>() : "";
    // auto gives -1. An unknown key also leaves a negative kind, and the key text tells it apart
    // from auto.
    s.plant = key == "auto" ? -1 : plantKindOfKey(key);
    if (s.plant < 0 && key != "auto") throw CommandError("\"plants\" is one of auto, lawn, flowers, trees, hedge, other");
  }
  s.intakeMmH = numberIn(j, "intakeMmH", s.intakeMmH);
  s.availableMmPerM = numberIn(j, "availableMmPerM", s.availableMmPerM);
  s.rootDepthM = numberIn(j, "rootDepthM", s.rootDepthM);
  s.depletion = numberIn(j, "depletion", s.depletion);
  return s;
}

SiteClimate climateIn(const ordered_json& j) {
  if (!j.is_object()) throw CommandError("the climate must be a JSON object");
  SiteClimate c;
  // used defaults to true, and only an explicit false turns the climate off. Then every other key
  // is ignored and a default-constructed SiteClimate is returned.
  c.used = !j.contains("used") || j["used"] != false;
  if (!c.used) return SiteClimate{};
  // The station text arrives as UTF-8 and is stored as Windows-1250, the program's text encoding.
  if (j.contains("station")) c.station = platform::utf8ToCp1250(j["station"].is_string() ? j["station"].get<std::string>() : "");
  c.latitudeDeg = numberIn(j, "latitude", c.latitudeDeg);
  c.altitudeM = numberIn(j, "altitude", c.altitudeM);
  c.windHeightM = numberIn(j, "windHeight", c.windHeightM);
  if (j.contains("months")) {
    if (!j["months"].is_array()) throw CommandError("\"months\" must be an array");
    for (const auto& m : j["months"]) {
      const double month = numberIn(m, "month", 0);
      if (month < 1 || month > 12 || month != std::floor(month)) throw CommandError("\"month\" must be 1..12");
      // A listed month is replaced whole, so a key missing from it becomes ClimateMonth::none
      // rather than keeping its earlier value. Unlisted months keep their defaults, and a later
      // entry for the same month overwrites an earlier one.
      c.months[static_cast<int>(month) - 1] = {numberIn(m, "tMax", ClimateMonth::none), numberIn(m, "tMin", ClimateMonth::none),
                                               numberIn(m, "rhMean", ClimateMonth::none), numberIn(m, "wind", ClimateMonth::none),
                                               numberIn(m, "sunshine", ClimateMonth::none), numberIn(m, "rain", ClimateMonth::none)};
    }
  }
  if (j.contains("landscape")) {
    // A landscape that is not an object leaves every coefficient at its default, because contains
    // is false on non-objects.
    for (int i = 0; i < kPlantKinds; ++i) c.landscape[i] = numberIn(j["landscape"], plantKindKey(i), c.landscape[i]);
  }
  c.pricePerM3 = numberIn(j, "pricePerM3", c.pricePerM3);
  c.finishMinute = clockIn(j, "finish", c.finishMinute);
  c.earliestMinute = clockIn(j, "earliest", c.earliestMinute);
  c.surfaceStorageMm = numberIn(j, "surfaceStorageMm", c.surfaceStorageMm);
  if (j.contains("defaultSoil")) c.defaultSoil = soilIn(j["defaultSoil"], c.defaultSoil);
  // The default soil always carries section 0, which soilJson uses to omit its section number.
  c.defaultSoil.section = 0;
  if (j.contains("sections")) {
    if (!j["sections"].is_array()) throw CommandError("\"sections\" must be an array");
    for (const auto& s : j["sections"]) {
      // The fallback 0 makes a missing section number fail the 1..kMaxSections check.
      const double n = numberIn(s, "section", 0);
      if (n < 1 || n > CSectionList::kMaxSections || n != std::floor(n))
        throw CommandError("\"section\" must be a section number from 1");
      // Each section's soil starts from the default soil read above, so its unspecified keys
      // inherit that soil. A section listed twice is appended twice.
      SectionSoil soil = soilIn(s, c.defaultSoil);
      soil.section = static_cast<int>(n);
      c.sections.push_back(soil);
    }
  }
  // Any fault that climateFault reports for the finished climate aborts the read with that text in
  // UTF-8.
  if (const std::string fault = climateFault(c); !fault.empty()) throw CommandError(utf8(fault));
  return c;
}

ordered_json scheduleJson(const schedule::Schedule& s) {
  ordered_json out;
  ordered_json months = ordered_json::array();
  for (const schedule::MonthSchedule& m : s.months) {
    ordered_json month;
    month["month"] = m.climate.month;
    month["etoMmDay"] = rounded(m.climate.etoMmDay, 3);
    month["method"] = m.climate.penmanMonteith ? "penman-monteith" : "hargreaves";
    month["rainMm"] = rounded(m.climate.rainMm, 1);
    month["effectiveRainMm"] = rounded(m.climate.effectiveRainMm, 1);
    ordered_json sections = ordered_json::array();
    for (const schedule::SectionMonth& x : m.sections) {
      ordered_json j;
      j["section"] = x.section;
      j["plants"] = plantKindKey(x.plant);
      j["kl"] = rounded(x.kl, 3);
      j["soil"] = soilKindKey(x.soil);
      j["needMm"] = rounded(x.needMm, 1);
      j["precipMmH"] = rounded(x.precipMmH, 2);
      j["duLq"] = rounded(x.duLq, 1);
      j["rawMm"] = rounded(x.rawMm, 2);
      j["intervalDays"] = x.intervalDays;
      j["depthMm"] = rounded(x.depthMm, 2);
      j["runTimeMin"] = x.runTimeMin;
      j["cycles"] = x.cycles;
      j["cycleMin"] = x.cycleMin;
      j["soakMin"] = x.soakMin;
      // A zero programme letter means the section is on no programme and prints as an empty
      // string.
      j["programme"] = x.programme ? std::string(1, x.programme) : std::string();
      ordered_json starts = ordered_json::array();
      for (int t : x.startMinutes) starts.push_back(schedule::clockText(t));
      j["startTimes"] = starts;
      // Days stay as numbers, and dayNames gives the matching names in the same order.
      j["days"] = x.days;
      ordered_json names = ordered_json::array();
      for (int d : x.days) names.push_back(utf8(schedule::dayName(d)));
      j["dayNames"] = names;
      j["wateringsInMonth"] = x.wateringsInMonth;
      j["volumeM3"] = rounded(x.volumeM3, 3);
      j["cost"] = rounded(x.cost, 2);
      if (!x.note.empty()) j["note"] = utf8(x.note);
      sections.push_back(j);
    }
    month["sections"] = sections;
    ordered_json programmes = ordered_json::array();
    for (const schedule::Programme& p : m.programmes) {
      ordered_json starts = ordered_json::array();
      for (int t : p.startMinutes) starts.push_back(schedule::clockText(t));
      programmes.push_back({{"programme", std::string(1, p.letter)},
                            {"days", p.days},
                            {"startTimes", starts},
                            {"stations", p.stations},
                            {"minutesPerCycle", p.minutesPerCycle},
                            {"spanMin", p.spanMin}});
    }
    month["programmes"] = programmes;
    month["nightMinutes"] = m.nightMinutes;
    month["volumeM3"] = rounded(m.volumeM3, 3);
    month["cost"] = rounded(m.cost, 2);
    // A month's fault is written only when there is one.
    if (!m.fault.empty()) month["fault"] = utf8(m.fault);
    months.push_back(month);
  }
  out["months"] = months;
  out["volumeM3"] = rounded(s.volumeM3, 3);
  out["cost"] = rounded(s.cost, 2);
  ordered_json faults = ordered_json::array();
  for (const std::string& f : s.sectionFaults) faults.push_back(utf8(f));
  out["sectionFaults"] = faults;
  return out;
}

int runClimateCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"--set", "-o"});
  Options options(argc, argv, 2, valued);
  options.allowOnly(valued);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("climate needs PROJECT");
  const auto from = options.value("--set");
  const auto target = options.value("-o");
  // --set and -o must come together: printing uses neither, and replacing needs both the input
  // file and the output project.
  if (from.has_value() != target.has_value()) throw UsageError("climate --set FILE.json goes with -o OUT.prj");
  SiteClimate climate;
  // The file is read and checked before the program starts, so a bad file fails without opening
  // the project.
  if (from) {
    std::string text;
    if (!readWholeFile(*from, text)) throw CommandError("cannot read " + *from);
    // Parsing without exceptions returns a discarded value on a syntax error, which the next line
    // turns into a CommandError.
    const ordered_json j = ordered_json::parse(text, nullptr, false);
    if (j.is_discarded()) throw CommandError(*from + " is no JSON");
    climate = climateIn(j);
  }
  startOrFail(options);
  openOrFail(options.positional()[0]);
  CGraphicPlane& doc = *application().document;
  // Without --set the climate is only printed and nothing is written.
  if (!from) {
    const ordered_json out = climateJson(doc.climate);
    shutDown();
    std::cout << out.dump(1) << '\n';
    return std::cout ? 0 : 1;
  }
  doc.climate = climate;
  // Prints the climate as stored, with the defaults for keys the file left out filled in.
  return saveAndPrint(*target, climateJson(doc.climate));
}

int runScheduleCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"--month"});
  Options options(argc, argv, 2, valued);
  options.allowOnly(valued);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("schedule needs PROJECT");
  int month = 0;
  if (const auto m = options.number("--month")) {
    // The month must be a whole number from 1 to 12; without --month, month stays 0 when passed to
    // makeSchedule.
    if (*m < 1 || *m > 12 || *m != std::floor(*m)) throw UsageError("--month takes 1..12");
    month = static_cast<int>(*m);
  }
  startOrFail(options);
  openOrFail(options.positional()[0]);
  // The schedule reads the open document, its stored climate, the section count and the
  // application's sets, all before shutDown.
  const schedule::Schedule s = schedule::makeSchedule(*application().document, application().document->climate, month, sectionList().count(),
                                                      application().sets.get());
  shutDown();
  if (!s.ok) throw CommandError(utf8(s.error));
  std::cout << scheduleJson(s).dump(1) << '\n';
  return std::cout ? 0 : 1;
}

// The group's commands, in the order the help lists them.
const Command kCommands[] = {
    {"coverage",
     "  coverage PROJECT [--cell M] [--section N] [--depth MM] [--runs K] [--pressure P]\n"
     "      the watering analysis as JSON: precipitation, uniformity (CU, DU_lq) and run times of\n"
     "      the system and of each section (N 0-based), on cells of M metres (0.25), for MM mm a\n"
     "      week (25) in K runs (3); heads the pipes feed work at the pressure the network gives\n"
     "      them (P network, the default) or at the one they were chosen at (P source); a\n"
     "      section's figures are of its own patch, its zone* figures of the area it waters with\n"
     "      the sections whose water meets its own, all running, which set runTimeMin\n",
     runCoverageCommand},
    {"eto",
     "  eto --lat DEG --alt M --tmax C --tmin C (--rh-max % --rh-min % | --ea KPA) --wind MS\n"
     "      [--wind-height M] (--sunshine H | --rs MJ) (--day N | --month M [--tmean-prev C [--tmean-next C]])\n"
     "  eto --lat DEG --lon DEG --lz DEG --alt M --t C --rh % --wind MS [--wind-height M] --rs MJ\n"
     "      --day N --hour H\n"
     "      reference evapotranspiration by FAO-56 Penman-Monteith, daily or monthly (mm/day) or\n"
     "      hourly (mm/h; H the middle of the hour, --lon and --lz in degrees west of Greenwich,\n"
     "      --rs per hour), with every intermediate (delta, gamma, es, ea, ra, rso, rns, rnl, rn, g)\n"
     "      as JSON\n",
     runEtoCommand},
    {"climate",
     "  climate PROJECT [--set FILE.json -o OUT.prj]\n"
     "      the project's climate, plants and soil as JSON (station, latitude, altitude, windHeight,\n"
     "      months with tMax, tMin, rhMean, wind, sunshine, rain; landscape coefficients; pricePerM3,\n"
     "      finish and earliest times; defaultSoil and sections with plants, soil, intakeMmH,\n"
     "      availableMmPerM, rootDepthM, depletion); --set takes them from FILE.json in the same form\n"
     "      (\"used\": false removes them) and writes the project\n",
     runClimateCommand},
    {"schedule",
     "  schedule PROJECT [--month M]\n"
     "      the watering schedule from the project's climate, plants and soil and the watering\n"
     "      analysis as JSON: per month ETo, and per section needMm, runTimeMin, cycles, cycleMin,\n"
     "      soakMin, startTimes, days (1 Monday .. 7 Sunday), volumeM3 and cost; the controller's\n"
     "      programmes; the months' and the season's water and cost\n",
     runScheduleCommand},
};

}  // namespace

// The array has static storage, so the span over its four commands stays valid for the program's
// life.
std::span<const Command> wateringCommands() { return kCommands; }

}  // namespace cli
