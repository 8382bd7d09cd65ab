#pragma once
// The watering schedule and water budget: from the site's monthly climate,
// the plants and the soil of every section and what the watering analysis
// found of its heads (precipitation rate, DU_lq, flow), how much each section
// needs a month, how often and how long it runs, in how many cycles, at what
// times, and what water that costs.
//
// The method, step by step (for each month of the climate table):
//  1. Reference evapotranspiration ETo (mm/day): FAO-56 Penman-Monteith,
//     monthly form, when humidity, wind or sunshine is given; a missing one
//     of them estimated as the paper's chapter 3 advises (ea from Tmin,
//     Eq. 48; Rs from the temperature range, Eq. 50 with kRs 0.16; wind
//     2 m/s). Hargreaves (Eq. 52) when only temperatures are known.
//  2. Effective rain (mm/month), the FAO/AGLW "dependable rain" formula of
//     FAO's CROPWAT (Irrigation and Drainage Paper 46, Smith 1992):
//     0.6 P - 10 for P up to 70 mm, 0.8 P - 24 above, never below 0.
//  3. Net need (mm/month) = KL x ETo x days - effective rain, KL the
//     landscape coefficient of the section's plants.
//  4. Readily available water RAW = available water x root depth x allowed
//     depletion; the interval between waterings is RAW / daily need (whole
//     days, 1 to 7), so the waterings a week are 7 / interval rounded up,
//     on days spread over the week.
//  5. Run time per watering: the net depth at the mean rate of the section's
//     zone (the area it waters together with the sections whose water meets
//     its own, all running, which is what the ground receives over a cycle),
//     lengthened by the scheduling multiplier 1 / (0.4 + 0.6 DU_lq) of that
//     zone as the watering analysis does; whole minutes.
//  6. Cycle-and-soak: when the heads apply water faster than the soil takes
//     it (PR > intake rate), water pools at PR - IR and runs off once the
//     surface storage is full, so one cycle lasts at most
//     60 x storage / (PR - IR) minutes, and the soak after it lets the pool
//     sink in: (PR - IR) x cycle / IR minutes.
//  7. The controller's programmes: sections watering on the same days make
//     one programme; it runs its stations in turn, once per start time, as
//     many starts as its stations need cycles, the starts far enough apart
//     for every station's soak. Programmes run one after another so that
//     sections never overlap, the last ending at the finish time.
//  8. Volume = the section's flow x run time x waterings in the month; cost
//     = volume x the price per m³.

#include <string>
#include <vector>

#include "document/site_climate.h"

class CDBSets;
class CGraphicPlane;
struct CoverageResult;

namespace schedule {

inline constexpr int kMaxCycles = 8;  // start times a programme can hold

struct MonthClimate {
  int month = 0;            // 1..12
  int days = 30;
  double etoMmDay = 0;
  bool penmanMonteith = false;  // else Hargreaves
  double rainMm = 0, effectiveRainMm = 0;
};

struct SectionMonth {
  int section = 0;  // 1-based
  int plant = 0;    // PlantKind
  int soil = 0;     // SoilKind
  double kl = 0;
  double needMm = 0;          // net irrigation need of the month
  double precipMmH = 0, duLq = 0, flowM3H = 0;  // of the section's zone; the flow its own
  double rawMm = 0;           // readily available water
  int intervalDays = 0;       // between waterings
  std::vector<int> days;      // 1 Monday .. 7 Sunday
  double depthMm = 0;         // net depth per watering
  int runTimeMin = 0;         // per watering, all cycles together
  int cycles = 0;
  int cycleMin = 0;           // per cycle
  int soakMin = 0;            // at least, between cycles
  char programme = 0;         // 'A', 'B', ...
  std::vector<int> startMinutes;  // of each cycle, minutes after midnight
  int wateringsInMonth = 0;
  double volumeM3 = 0, cost = 0;
  std::string note;  // Windows-1250: why it is not watered, or a warning
};

struct Programme {
  char letter = 'A';
  std::vector<int> days;
  std::vector<int> startMinutes;  // of the programme's passes
  std::vector<int> stations;      // sections, in running order
  std::vector<int> minutesPerCycle;  // of each station
  int spanMin = 0;
};

struct MonthSchedule {
  MonthClimate climate;
  std::vector<SectionMonth> sections;
  std::vector<Programme> programmes;
  double volumeM3 = 0, cost = 0;
  int nightMinutes = 0;   // the programmes' time on the busiest night
  std::string fault;      // Windows-1250: the night window is too short
};

struct Schedule {
  bool ok = false;
  std::string error;  // Windows-1250: why there is no schedule
  std::vector<MonthSchedule> months;
  std::vector<std::string> sectionFaults;  // sections that cannot be scheduled
  double volumeM3 = 0, cost = 0;           // over the months
};

// The month's reference evapotranspiration from the table (step 1).
MonthClimate monthClimate(const SiteClimate& c, int month);
// FAO/AGLW dependable rain (step 2).
double effectiveRain(double rainMm);
// The longest cycle (minutes) before runoff and the soak after a cycle of
// `cycleMin` (step 6); the longest is "forever" (a large number) when the
// soil takes the water as fast as it comes.
double maxCycleMinutes(double precipMmH, double intakeMmH, double storageMm);
double soakMinutes(double precipMmH, double intakeMmH, double cycleMin);
// `count` watering days spread over the week (1 Monday .. 7 Sunday).
std::vector<int> spreadDays(int count);
// "HH:MM".
std::string clockText(int minute);
// "lipiec", "Pn" (Windows-1250); the days 1 Monday .. 7 Sunday.
// In the program's language, or with `report` in the reports'.
std::string monthName(int month, bool report = false);
std::string dayName(int day, bool report = false);
std::string daysText(const std::vector<int>& days, bool report = false);

// The schedule of the project from an analysis made of it; `onlyMonth` 1..12
// restricts it to one month; the sections of a table of `tableSections`
// that have no heads are named in `sectionFaults`.
Schedule makeSchedule(const CGraphicPlane& doc, const SiteClimate& c, const CoverageResult& coverage, int onlyMonth = 0,
                      int tableSections = 0);
// The same, making the analysis itself (at the network's pressures).
Schedule makeSchedule(const CGraphicPlane& doc, const SiteClimate& c, int onlyMonth = 0, int tableSections = 0,
                      const CDBSets* sets = nullptr);

// The month with the greatest need, to show first (the first month of the
// schedule when none needs water); -1 for an empty schedule.
int peakMonthIndex(const Schedule& s);

}  // namespace schedule
