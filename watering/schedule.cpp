/*
 * Builds the watering schedule month by month. monthClimate chooses Penman-Monteith or Hargreaves
 * for each used month of the table. makeSchedule checks the climate, the coverage and the month,
 * keeps the sections whose heads have a rate and a flow, and works out each one's need, interval,
 * days, run time and cycles. Sections with the same watering days become lettered programmes, laid
 * end to end so that the last ends at the finish minute. Their start times are copied back to each
 * section before volume and cost are summed per month and over the months.
 */
#include "watering/schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "document/graphic_plane.h"
#include "document/terrain.h"
#include "platform/i18n.h"
#include "platform/textcodec.h"
#include "watering/coverage.h"
#include "watering/eto.h"

namespace schedule {

namespace {

// Lengths of months 1..12, indexed by month - 1; February is always 28, so monthly totals ignore
// leap years.
constexpr int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Stands for "no runoff limit": maxCycleMinutes returns it, and makeSchedule tests longest >=
// kForever to fall back to a single cycle.
constexpr double kForever = 1e9;


// Maps the drawn fill of a section's surface to a PlantKind number; it is used only when the
// section's soil row names no valid plant, and any unlisted fill counts as other.
int plantOfFill(int fill) {
  switch (fill) {
    case kFillLawn: return static_cast<int>(PlantKind::lawn);
    case kFillFlowers: return static_cast<int>(PlantKind::flowers);
    case kFillTrees: return static_cast<int>(PlantKind::treesShrubs);
    case kFillHedge: return static_cast<int>(PlantKind::hedge);
    default: return static_cast<int>(PlantKind::other);
  }
}

}  // namespace

// Non-finite or non-positive rain gives 0. The two lines meet at 70 mm (0.6 × 70 − 10 = 32 = 0.8 ×
// 70 − 24), so 50 mm gives 20 and 100 mm gives 56, while 10 mm would give −4 and is clamped to 0.
double effectiveRain(double rainMm) {
  if (!std::isfinite(rainMm) || rainMm <= 0) return 0;
  return std::max(0.0, rainMm <= 70 ? 0.6 * rainMm - 10 : 0.8 * rainMm - 24);
}

// The month 1..12 is not checked here; it indexes both kDaysInMonth and c.months, and ETo is taken
// for the day eto::dayOfMonth gives.
MonthClimate monthClimate(const SiteClimate& c, int month) {
  MonthClimate out;
  out.month = month;
  out.days = kDaysInMonth[month - 1];
  const ClimateMonth& m = c.months[month - 1];
  out.rainMm = std::isfinite(m.rainMm) ? m.rainMm : 0;
  out.effectiveRainMm = effectiveRain(out.rainMm);
  const int day = eto::dayOfMonth(month);
  // Hargreaves is used only when humidity, wind and sunshine are all non-finite; any one finite
  // value switches to Penman-Monteith with the other two estimated below.
  const bool any = std::isfinite(m.rhMeanPct) || std::isfinite(m.windMS) || std::isfinite(m.sunshineH);
  if (!any) {
    out.etoMmDay = eto::hargreaves(c.latitudeDeg, m.tMaxC, m.tMinC, day).eto;
    return out;
  }
  eto::Weather w;
  w.latitudeDeg = c.latitudeDeg;
  w.altitudeM = c.altitudeM;
  w.tMaxC = m.tMaxC;
  w.tMinC = m.tMinC;
  w.month = month;
  // Eq. 19 from the mean humidity; Eq. 48 (dew point near Tmin) without it.
  w.eaKPa = std::isfinite(m.rhMeanPct)
                ? m.rhMeanPct / 100 * eto::meanSaturationVapourPressure(m.tMaxC, m.tMinC)
                : eto::saturationVapourPressure(m.tMinC);
  // Without a wind value, 2 m/s is given at 2 m so that no height correction applies; a measured
  // wind keeps the site's sensor height.
  if (std::isfinite(m.windMS)) {
    w.windMS = m.windMS;
    w.windHeightM = c.windHeightM;
  } else {
    w.windMS = 2;
    w.windHeightM = 2;
  }
  if (std::isfinite(m.sunshineH))
    w.sunshineH = m.sunshineH;
  else
    w.rsMJ = 0.16 * std::sqrt(std::max(0.0, m.tMaxC - m.tMinC)) * eto::extraterrestrialRadiation(c.latitudeDeg, day);
  // Mean temperature of a neighbouring month, wrapping round the year: month 0 maps to index 11
  // (December) and month 13 to index 0 (January). A month the table does not use gives nothing, so
  // penmanMonteith gets no value for that side.
  auto meanOf = [&c](int mo) -> std::optional<double> {
    const ClimateMonth& x = c.months[(mo + 11) % 12];
    if (!x.used()) return std::nullopt;
    return (x.tMaxC + x.tMinC) / 2;
  };
  w.tMeanPrevC = meanOf(month - 1);
  w.tMeanNextC = meanOf(month + 1);
  if (!w.tMeanPrevC && w.tMeanNextC) {
    // Eq. 44 needs the previous month; with the next alone, Eq. 43's
    // symmetric form about the month itself stands in.
    w.tMeanPrevC = 2 * (m.tMaxC + m.tMinC) / 2 - *w.tMeanNextC;
  }
  // When Penman-Monteith rejects an input (ok false), the month falls back to Hargreaves from the
  // same temperatures, and penmanMonteith stays false for the report.
  const eto::Figures f = eto::penmanMonteith(w);
  out.penmanMonteith = f.ok;
  out.etoMmDay = f.ok ? f.eto : eto::hargreaves(c.latitudeDeg, m.tMaxC, m.tMinC, day).eto;
  // A NaN or negative ETo from either method is recorded as 0, so the arithmetic below always sees
  // a finite, non-negative rate.
  if (!std::isfinite(out.etoMmDay) || out.etoMmDay < 0) out.etoMmDay = 0;
  return out;
}

// A rate no higher than the intake, or a NaN, never pools. For example, 20 mm/h on soil taking 10
// mm/h with 2 mm of surface storage pools at 10 mm/h and fills the storage in 60 × 2 / 10 = 12
// minutes.
double maxCycleMinutes(double precipMmH, double intakeMmH, double storageMm) {
  if (!(precipMmH > intakeMmH)) return kForever;
  return 60 * storageMm / (precipMmH - intakeMmH);
}

// Zero when nothing pools or the intake is not positive, which also avoids dividing by zero. With
// 20 mm/h, a 10 mm/h intake and a 10-minute cycle, the soak is (20 − 10) × 10 / 10 = 10 minutes.
double soakMinutes(double precipMmH, double intakeMmH, double cycleMin) {
  if (!(precipMmH > intakeMmH) || !(intakeMmH > 0)) return 0;
  return (precipMmH - intakeMmH) * cycleMin / intakeMmH;
}

// Days are spaced 7 / count apart, rounded down: 3 gives 1, 3, 5 (Monday, Wednesday, Friday), 2
// gives 1, 4, and 7 gives every day. Counts outside 0..7 are clamped, and 0 gives no days.
std::vector<int> spreadDays(int count) {
  count = std::clamp(count, 0, 7);
  std::vector<int> out;
  for (int k = 0; k < count; ++k) out.push_back(1 + (k * 7) / count);
  return out;
}

// The minute is first wrapped into one day, so −30 prints 23:30 and 1500 prints 01:00; after
// wrapping the text is always five characters and fits the buffer.
std::string clockText(int minute) {
  minute = ((minute % 1440) + 1440) % 1440;
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", minute / 60, minute % 60);
  return buffer;
}

namespace {

// A name of the windows (in the program's language) or of the reports (in
// theirs).
std::string named(const char* source, bool report) {
  // Both lookups use the "Schedule" context, so the strings marked with QT_TRANSLATE_NOOP below
  // are found in either catalogue.
  return report ? platform::reportText("Schedule", source) : platform::trCp("Schedule", source);
}

}  // namespace

std::string monthName(int month, bool report) {
  static const char* names[12] = {
      QT_TRANSLATE_NOOP("Schedule", "styczeń"),  QT_TRANSLATE_NOOP("Schedule", "luty"),
      QT_TRANSLATE_NOOP("Schedule", "marzec"),   QT_TRANSLATE_NOOP("Schedule", "kwiecień"),
      QT_TRANSLATE_NOOP("Schedule", "maj"),      QT_TRANSLATE_NOOP("Schedule", "czerwiec"),
      QT_TRANSLATE_NOOP("Schedule", "lipiec"),   QT_TRANSLATE_NOOP("Schedule", "sierpień"),
      QT_TRANSLATE_NOOP("Schedule", "wrzesień"), QT_TRANSLATE_NOOP("Schedule", "październik"),
      QT_TRANSLATE_NOOP("Schedule", "listopad"), QT_TRANSLATE_NOOP("Schedule", "grudzień")};
  // Month numbers outside 1..12 give an empty string rather than reading past the table.
  return month >= 1 && month <= 12 ? named(names[month - 1], report) : std::string();
}

std::string dayName(int day, bool report) {
  static const char* names[7] = {QT_TRANSLATE_NOOP("Schedule", "Pn"), QT_TRANSLATE_NOOP("Schedule", "Wt"),
                                 QT_TRANSLATE_NOOP("Schedule", "Śr"), QT_TRANSLATE_NOOP("Schedule", "Cz"),
                                 QT_TRANSLATE_NOOP("Schedule", "Pt"), QT_TRANSLATE_NOOP("Schedule", "So"),
                                 QT_TRANSLATE_NOOP("Schedule", "Nd")};
  return day >= 1 && day <= 7 ? named(names[day - 1], report) : std::string();
}

std::string daysText(const std::vector<int>& days, bool report) {
  // All seven days print as one word; any other list prints its day names joined by commas in the
  // order given, and an empty list prints nothing.
  if (days.size() == 7) return named(QT_TRANSLATE_NOOP("Schedule", "codziennie"), report);
  std::string out;
  for (int d : days) out += (out.empty() ? "" : ", ") + dayName(d, report);
  return out;
}

Schedule makeSchedule(const CGraphicPlane& doc, const SiteClimate& c, const CoverageResult& coverage, int onlyMonth,
                      int tableSections) {
  Schedule out;
  // Checks run in this order, and the first failure fills error and returns with ok false: no
  // climate data, the climate's own fault text, a failed analysis, a month outside 1..12, and then
  // a month the table lacks.
  if (!c.used) {
    out.error = platform::trCp("Schedule", "Projekt nie ma danych klimatu i gleby (Projektowanie > Klimat i gleba).");
    return out;
  }
  if (const std::string fault = climateFault(c); !fault.empty()) {
    out.error = fault;
    return out;
  }
  if (!coverage.ok) {
    out.error = platform::utf8ToCp1250(coverage.error);  // the analysis says it in UTF-8
    return out;
  }
  if (onlyMonth != 0 && (onlyMonth < 1 || onlyMonth > 12)) {
    out.error = platform::trCp("Schedule", "Miesiąc musi leżeć między 1 a 12.");
    return out;
  }
  if (onlyMonth != 0 && !c.months[onlyMonth - 1].used()) {
    out.error = platform::substituted(platform::trCp("Schedule", "Tabela klimatu nie ma miesiąca %1."),
                                      {std::to_string(onlyMonth)});
    return out;
  }

  // The sections that can be watered, and why the others cannot.
  int highest = 0;
  // One past the highest section index, so sectionSurfaces returns an entry for every section the
  // analysis reports.
  for (const CoverageFigures& f : coverage.sections) highest = std::max(highest, f.section + 1);
  const std::vector<int> surfaces = sectionSurfaces(doc, highest);
  std::vector<const CoverageFigures*> usable;
  // Marks the table's sections, 0-based, that have heads; the size is clamped to 0..10000, and
  // each unmarked section is reported with its 1-based number.
  std::vector<bool> withHeads(static_cast<size_t>(std::clamp(tableSections, 0, 10000)), false);
  for (const CoverageFigures& f : coverage.sections)
    if (f.heads > 0 && f.section >= 0 && f.section < static_cast<int>(withHeads.size())) withHeads[f.section] = true;
  for (size_t i = 0; i < withHeads.size(); ++i)
    if (!withHeads[i])
      out.sectionFaults.push_back(platform::substituted(platform::trCp("Schedule", "Sekcja %1 nie ma zraszaczy."),
                                                        {std::to_string(i + 1)}));
  // A section with heads but no positive mean rate or flow is reported and left out. The rest are
  // kept as pointers into coverage.sections, which must outlive the loops below.
  for (const CoverageFigures& f : coverage.sections) {
    if (f.heads == 0) continue;
    if (!(f.meanMmH > 0) || !(f.flowM3H > 0)) {
      out.sectionFaults.push_back(platform::substituted(
          platform::trCp("Schedule", "Sekcja %1 nie nawadnia żadnej powierzchni (brak intensywności opadu)."),
          {std::to_string(f.section + 1)}));
      continue;
    }
    usable.push_back(&f);
  }
  // With no usable section there is nothing to schedule, even when section faults were found.
  if (usable.empty()) {
    out.error = platform::trCp("Schedule", "Żadna sekcja nie ma zraszaczy nawadniających trawnik lub rabaty.");
    return out;
  }

  // Length of the night window across midnight: an earliest time of 22:00 (1320) and a finish of
  // 06:00 (360) give ((360 − 1320) % 1440 + 1440) % 1440 = 480 minutes.
  const int window = ((c.finishMinute - c.earliestMinute) % 1440 + 1440) % 1440;
  // A section's own row (the first, as SiteClimate::soilOf takes it), else the default.
  std::map<int, SectionSoil> own;
  // emplace does not replace an existing key, so for a section listed twice the first row stays.
  for (const SectionSoil& x : c.sections) own.emplace(x.section, x);
  auto soilOf = [&own, &c](int section) {
    const auto it = own.find(section);
    SectionSoil s = it != own.end() ? it->second : c.defaultSoil;
    // The default soil is stamped with the section number it was asked for.
    s.section = section;
    return s;
  };
  // Each used month of the table, or only onlyMonth, yields one MonthSchedule; unused months are
  // skipped without a fault.
  for (int month = 1; month <= 12; ++month) {
    if (onlyMonth != 0 && month != onlyMonth) continue;
    if (!c.months[month - 1].used()) continue;
    MonthSchedule ms;
    ms.climate = monthClimate(c, month);
    for (const CoverageFigures* f : usable) {
      SectionMonth s;
      s.section = f->section + 1;
      const SectionSoil soil = soilOf(s.section);
      // A plant number outside 0..kPlantKinds − 1 in the soil row means the drawn fill of the
      // section's surface decides the plant.
      s.plant = soil.plant >= 0 && soil.plant < kPlantKinds ? soil.plant : plantOfFill(surfaces[f->section]);
      s.kl = c.landscape[s.plant];
      s.soil = soil.soil;
      // What the ground receives: the zone's pattern, all its sections
      // running (figures made without zones: the section's own).
      const bool zoned = f->zone >= 0 && f->zoneMeanMmH > 0;
      s.precipMmH = zoned ? f->zoneMeanMmH : f->meanMmH;
      s.duLq = zoned ? f->zoneDuLq : f->duLq;
      s.flowM3H = f->flowM3H;
      // Net need of the month: for example, KL 0.8, ETo 4 mm/day and 31 days give 99.2 mm, less 20
      // mm of effective rain, leaving 79.2 mm, or 2.55 mm a day.
      s.needMm = std::max(0.0, s.kl * ms.climate.etoMmDay * ms.climate.days - ms.climate.effectiveRainMm);
      s.rawMm = soil.availableMmPerM * soil.rootDepthM * soil.depletion;
      const double daily = s.needMm / ms.climate.days;
      // Below 0.05 mm a day the section is listed with a note but keeps a run time of 0, so it
      // joins no programme and costs nothing.
      if (daily < 0.05) {
        s.needMm = std::max(0.0, s.needMm);
        s.note = platform::trCp("Schedule", "Deszcz pokrywa potrzeby w tym miesiącu.");
        ms.sections.push_back(std::move(s));
        continue;
      }
      // Whole days that RAW lasts, 1..7: a RAW of 20 mm at 4 mm/day gives 5 days, then ceil(7 / 5)
      // = 2 waterings a week of 4 × 7 / 2 = 14 mm each.
      s.intervalDays = std::clamp(static_cast<int>(std::floor(s.rawMm / daily)), 1, 7);
      const int perWeek = std::clamp((7 + s.intervalDays - 1) / s.intervalDays, 1, 7);
      s.days = spreadDays(perWeek);
      s.depthMm = daily * 7 / perWeek;
      // The small margin keeps floating-point rounding from raising the note when the depth equals
      // RAW.
      if (s.depthMm > s.rawMm * 1.0001)
        s.note = platform::trCp("Schedule", "Codzienne podlewanie przekracza wodę łatwo dostępną w strefie korzeni.");
      const double minutes = runTimeMinutes(s.precipMmH, s.duLq, daily * 7, perWeek);
      // The epsilon keeps a value like 12.0000000001 from rounding up to 13; at least one minute
      // is always scheduled.
      s.runTimeMin = std::max(1, static_cast<int>(std::ceil(minutes - 1e-9)));
      const double longest = maxCycleMinutes(s.precipMmH, soil.intakeMmH, c.surfaceStorageMm);
      // With no runoff limit the longest cycle is the whole run, which gives one cycle; otherwise
      // cycles are the run time over the limit, rounded up, so 30 minutes with a 12-minute limit
      // gives 3.
      const int longestWhole = longest >= kForever ? s.runTimeMin : std::max(1, static_cast<int>(std::floor(longest)));
      s.cycles = std::max(1, (s.runTimeMin + longestWhole - 1) / longestWhole);
      // A programme holds at most kMaxCycles starts, so more cycles are capped and the section is
      // warned; its cycles then run longer than the runoff limit.
      if (s.cycles > kMaxCycles) {
        s.cycles = kMaxCycles;
        s.note = platform::trCp("Schedule",
                                "Gleba przyjmuje wodę zbyt wolno: potrzeba więcej niż 8 cykli; skróć czas lub zmień dysze.");
      }
      // Waterings a week scaled to the month and rounded: 2 a week over 31 days gives 8.86, so 9.
      s.wateringsInMonth = static_cast<int>(std::lround(perWeek * ms.climate.days / 7.0));
      ms.sections.push_back(std::move(s));
    }

    // Programmes: the sections of the same watering days.
    std::map<std::vector<int>, std::vector<SectionMonth*>> byDays;
    // Only sections with a run time join a programme, so those covered by rain stay out.
    for (SectionMonth& s : ms.sections)
      if (s.runTimeMin > 0) byDays[s.days].push_back(&s);
    // Busiest days first, so that the daily programme is A.
    std::vector<std::pair<std::vector<int>, std::vector<SectionMonth*>>> groups(byDays.begin(), byDays.end());
    // The stable sort keeps the map's order of day lists among groups with the same number of
    // days.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    char letter = 'A';
    for (auto& [days, members] : groups) {
      Programme p;
      p.letter = letter++;
      p.days = days;
      // Every station of a programme runs as many cycles as its most demanding member, because the
      // starts are shared; each run time is then split evenly, rounded up.
      int cycles = 1;
      for (const SectionMonth* s : members) cycles = std::max(cycles, s->cycles);
      int pass = 0, gap = 0;
      for (SectionMonth* s : members) {
        const SectionSoil soil = soilOf(s->section);
        s->cycles = cycles;
        s->cycleMin = (s->runTimeMin + cycles - 1) / cycles;
        s->soakMin = cycles > 1 ? static_cast<int>(std::ceil(soakMinutes(s->precipMmH, soil.intakeMmH, s->cycleMin) - 1e-9)) : 0;
        s->programme = p.letter;
        pass += s->cycleMin;
        p.stations.push_back(s->section);
        p.minutesPerCycle.push_back(s->cycleMin);
      }
      // Starts are gap minutes apart: at least one full pass, and at least each station's cycle
      // plus its soak. Stations of 10 and 8 minutes with soaks of 15 and 5 give a pass of 18 and a
      // gap of 25; three cycles then span 2 × 25 + 18 = 68 minutes.
      gap = pass;
      for (const SectionMonth* s : members) gap = std::max(gap, s->cycleMin + s->soakMin);
      p.spanMin = (cycles - 1) * gap + pass;
      for (int k = 0; k < cycles; ++k) p.startMinutes.push_back(k * gap);  // relative for now
      ms.programmes.push_back(std::move(p));
    }
    // One after another, the last ending at the finish time.
    int total = 0;
    for (const Programme& p : ms.programmes) total += p.spanMin;
    ms.nightMinutes = total;
    // The first programme begins total minutes before the finish; this can be negative until it is
    // wrapped below.
    int start = c.finishMinute - total;
    std::map<int, SectionMonth*> bySection;
    for (SectionMonth& s : ms.sections) bySection[s.section] = &s;
    for (Programme& p : ms.programmes) {
      // Starts are wrapped into the day, then each station's cycles begin at the programme's
      // starts plus the minutes of the stations before it in the pass.
      for (int& t : p.startMinutes) t = ((t + start) % 1440 + 1440) % 1440;
      int offset = 0;
      for (size_t i = 0; i < p.stations.size(); ++i) {
        SectionMonth& s = *bySection.at(p.stations[i]);
        for (int t : p.startMinutes) s.startMinutes.push_back((t + offset) % 1440);
        offset += p.minutesPerCycle[i];
      }
      start += p.spanMin;
    }
    // A night that runs too long still produces the schedule; the fault only reports it.
    if (total > window)
      ms.fault = platform::substituted(
          platform::trCp("Schedule", "Podlewanie trwa %1 min i nie mieści się między %2 a %3: zacznij wcześniej, "
                                     "podziel sekcje albo zmniejsz czasy."),
          {std::to_string(total), clockText(c.earliestMinute), clockText(c.finishMinute)});
    for (SectionMonth& s : ms.sections) {
      // Volume uses cycles × cycleMin, which can exceed runTimeMin by the rounding up; sections
      // with zero cycles add nothing.
      const double hours = s.cycles * s.cycleMin / 60.0;
      s.volumeM3 = s.flowM3H * hours * s.wateringsInMonth;
      s.cost = s.volumeM3 * c.pricePerM3;
      ms.volumeM3 += s.volumeM3;
      ms.cost += s.cost;
    }
    out.volumeM3 += ms.volumeM3;
    out.cost += ms.cost;
    out.months.push_back(std::move(ms));
  }
  out.ok = true;
  return out;
}

Schedule makeSchedule(const CGraphicPlane& doc, const SiteClimate& c, int onlyMonth, int tableSections,
                      const CDBSets* sets) {
  // The analysis is made on a 0.25 m grid with the given sets, then scheduled by the overload
  // above.
  CoverageOptions options;
  options.cellM = 0.25;
  options.sets = sets;
  const CoverageResult coverage = analyseCoverage(doc, options);
  return makeSchedule(doc, c, coverage, onlyMonth, tableSections);
}

int peakMonthIndex(const Schedule& s) {
  // Need is summed over each month's sections; the strict comparison keeps the first month on
  // ties, and starting from −1 picks the first month when every need is 0.
  if (s.months.empty()) return -1;
  int best = 0;
  double most = -1;
  for (size_t i = 0; i < s.months.size(); ++i) {
    double need = 0;
    for (const SectionMonth& x : s.months[i].sections) need += x.needMm;
    if (need > most) {
      most = need;
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace schedule
