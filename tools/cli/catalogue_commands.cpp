/*
 * Reads the catalogue file the way the program does and prints it, either as a full JSON dump of
 * every element or as a count per kind. runCatalogueCommand parses the arguments and picks dump or
 * summary; both call loadCatalogue, which fills a LoadedCatalogue whose destructor frees the
 * element list when the command returns. dump walks the linked list from root.head through next,
 * and elementJson and kindData turn each element into JSON, casting its record by kind. Fixed-size
 * text fields pass through text to become UTF-8, and the row loops are capped so a count larger
 * than its table emits no more rows than the cap.
 */
#include "tools/cli/catalogue_commands.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

#include "partix.h"
#include "platform/folders.h"
#include "platform/textcodec.h"
#include "tools/cli/cli_options.h"
#include "tools/cli/session.h"

using nlohmann::ordered_json;

namespace cli {
namespace {

// Reads a fixed char array that may lack a terminator: strnlen stops at n, so a full field of n
// characters is still read as n characters and no further.
template <size_t n>
std::string text(const char (&field)[n]) {
  return platform::cp1250ToUtf8(std::string_view(field, strnlen(field, n)));
}
std::string text(const std::string& s) { return platform::cp1250ToUtf8(s); }

// One inner array of three numbers [P, Q, R] for each of the first n work points; n comes from the
// caller (4, 5 or 7 depending on the record).
ordered_json points(const WorkPoint* work, int n) {
  ordered_json a = ordered_json::array();
  for (int i = 0; i < n; ++i)
    a.push_back(ordered_json::array({number32(work[i].P), number32(work[i].Q), number32(work[i].R)}));
  return a;
}

ordered_json arcRow4(const ArcRow4& row) { return {{"angle", number32(row.angle)}, {"work", points(row.work, 4)}}; }

// Always four strip entries, whatever the record holds, each with its size text, pressure and
// flow.
ordered_json strips(const CPrDane* s) {
  ordered_json a = ordered_json::array();
  for (int i = 0; i < 4; ++i)
    a.push_back({{"size", text(s[i].size)}, {"pressure", number32(s[i].pressure)}, {"flow", number32(s[i].flow)}});
  return a;
}

// Emits at most 20 rows even when count is larger; a count of zero or below gives an empty array.
ordered_json namedRows(int count, const NamedRow4* rows) {
  ordered_json a = ordered_json::array();
  for (int i = 0; i < count && i < 20; ++i) a.push_back({{"rowName", text(rows[i].rowName)}, {"work", points(rows[i].work, 4)}});
  return a;
}

// The caller must pass the kind that matches the record behind data, since each case casts the
// pointer to that kind's type without any check. Only fields particular to the kind go here; the
// fields every record shares are written by elementJson.
ordered_json kindData(uint32_t kind, const CData* data) {
  ordered_json j = ordered_json::object();
  switch (kind) {
    case kKindSprinkler: {
      auto& r = *static_cast<const CDBSprinkler*>(data);
      j["connection"] = text(r.connection);
      j["nozzleCount"] = r.nozzleCount;
      ordered_json rows = ordered_json::array();
      // Capped at 100 rows, although nozzleCount is still written as stored, so the two can
      // disagree when the count exceeds the cap.
      for (int i = 0; i < r.nozzleCount && i < 100; ++i)
        rows.push_back({{"nozzleName", text(r.nozzles[i].nozzleName)}, {"work", points(r.nozzles[i].work, 4)}});
      j["nozzles"] = rows;
      j["fullCircle"] = r.fullCircle;
      break;
    }
    case kKindController: {
      auto& r = *static_cast<const CKontr*>(data);
      j["mainValveOut"] = r.mainValveOut;
      j["byWeekDays"] = r.byWeekDays;
      j["cyclic"] = r.cyclic;
      j["sensorInput"] = r.sensorInput;
      j["remote"] = r.remote;
      j["waterproof"] = r.waterproof;
      j["power"] = text(r.power);
      j["stations"] = text(r.stations);
      j["programs"] = text(r.programs);
      j["startsPerProgram"] = text(r.startsPerProgram);
      j["valveProgramming"] = text(r.valveProgramming);
      j["cyclePause"] = text(r.cyclePause);
      j["valveRunTime"] = text(r.valveRunTime);
      break;
    }
    case kKindValve: {
      auto& r = *static_cast<const CZawor*>(data);
      j["pressureMin"] = number32(r.pressureMin);
      j["pressureMax"] = number32(r.pressureMax);
      j["flowMax"] = number32(r.flowMax);
      j["inrushCurrent"] = number32(r.inrushCurrent);
      j["holdingCurrent"] = number32(r.holdingCurrent);
      j["voltage"] = text(r.voltage);
      break;
    }
    case kKindPipe: {
      auto& r = *static_cast<const CRura*>(data);
      j["pipeValue"] = r.pipeValue;
      j["innerDiameter"] = number32(r.innerDiameter);
      j["pipeSpare"] = text(r.pipeSpare);
      break;
    }
    case kKindFitting:
      j["fittingSpare"] = text(static_cast<const CZlacz*>(data)->fittingSpare);
      break;
    case kKindStaticBody: {
      auto& r = *static_cast<const CZrStat*>(data);
      j["connection"] = text(r.connection);
      j["popUpHeight"] = number32(r.popUpHeight);
      break;
    }
    case kKindVanNozzle: {
      auto& r = *static_cast<const CDyszaVan*>(data);
      j["rowCount"] = r.rowCount;
      ordered_json rows = ordered_json::array();
      // Capped at 20 rows; rowCount is written unchanged above.
      for (int i = 0; i < r.rowCount && i < 20; ++i) rows.push_back(arcRow4(r.rows[i]));
      j["rows"] = rows;
      break;
    }
    case kKindStripNozzle: {
      auto& r = *static_cast<const CDyszaPr*>(data);
      j["prSpare"] = r.prSpare;
      j["strips"] = strips(r.strips);
      j["position"] = r.position;
      break;
    }
    case kKindDripLine: {
      auto& r = *static_cast<const CLinKrop*>(data);
      j["outerDiameter"] = number32(r.outerDiameter);
      j["wallThickness"] = number32(r.wallThickness);
      j["rollLength"] = number32(r.rollLength);
      j["dripperFlow"] = number32(r.dripperFlow);
      j["dripperSpacing"] = number32(r.dripperSpacing);
      j["maxRunLength"] = number32(r.maxRunLength);
      j["colour"] = text(r.colour);
      j["dripperType"] = text(r.dripperType);
      j["recommendedPressure"] = text(r.recommendedPressure);
      break;
    }
    case kKindRegulator: {
      auto& r = *static_cast<const CReg*>(data);
      j["regSpare"] = r.regSpare;
      j["connectionDiameter"] = text(r.connectionDiameter);
      j["flowRange"] = text(r.flowRange);
      j["outletPressureRange"] = text(r.outletPressureRange);
      break;
    }
    case kKindFilter: {
      auto& r = *static_cast<const CFiltr*>(data);
      j["filterSpare"] = r.filterSpare;
      j["connectionDiameter"] = text(r.connectionDiameter);
      j["flowMax"] = number32(r.flowMax);
      j["mesh"] = number32(r.mesh);
      break;
    }
    case kKindValveBox: {
      auto& r = *static_cast<const CStud*>(data);
      j["height"] = number32(r.height);
      j["widthTop"] = number32(r.widthTop);
      j["widthBottom"] = number32(r.widthBottom);
      j["lengthTop"] = number32(r.lengthTop);
      j["lengthBottom"] = number32(r.lengthBottom);
      j["isRound"] = r.isRound;
      j["diameterTop"] = number32(r.diameterTop);
      j["diameterBottom"] = number32(r.diameterBottom);
      break;
    }
    case kKindHadarInsert: {
      auto& r = *static_cast<const CWkladka*>(data);
      j["rowCount"] = r.rowCount;
      j["rows"] = namedRows(r.rowCount, r.rows);
      break;
    }
    case kKindHadarNozzle: {
      auto& r = *static_cast<const CMkDysza*>(data);
      j["rowCount"] = r.rowCount;
      j["rows"] = namedRows(r.rowCount, r.rows);
      break;
    }
    case kKindRainSensor: {
      auto& r = *static_cast<const CRainSensor*>(data);
      j["smoothSetting"] = text(r.smoothSetting);
      j["stepSetting"] = text(r.stepSetting);
      j["forBattery"] = r.forBattery;
      j["forMains"] = r.forMains;
      break;
    }
    case kKindHadarBase: {
      auto& r = *static_cast<const CMicroSprinklerHADAR*>(data);
      j["connection"] = text(r.connection);
      j["componentCount"] = r.componentCount;
      ordered_json rows = ordered_json::array();
      // Capped at 10 components; componentCount is written as stored.
      for (int i = 0; i < r.componentCount && i < 10; ++i) {
        const HadarComponent& c = r.components[i];
        rows.push_back({{"componentName", text(c.componentName)},
                        {"componentCatNo", text(c.componentCatNo)},
                        {"componentPrice", number32(c.componentPrice)},
                        {"componentPriceMul", number32(c.componentPriceMul)},
                        {"componentFinalPrice", number32(c.componentFinalPrice)}});
      }
      j["components"] = rows;
      break;
    }
    case kKindMpNozzle: {
      auto& r = *static_cast<const CDyszaMP*>(data);
      j["rowCount"] = r.rowCount;
      ordered_json rows = ordered_json::array();
      // The MP rows carry seven work points each, while the VAN rows carry four.
      for (int i = 0; i < r.rowCount && i < 10; ++i)
        rows.push_back({{"angle", number32(r.rows[i].angle)}, {"work", points(r.rows[i].work, 7)}});
      j["rows"] = rows;
      break;
    }
    case kKindVanNozzleFixed: {
      auto& r = *static_cast<const CNozzleVanNonReg*>(data);
      j["rowCount"] = r.rowCount;
      // The fixed variants hold a single row, so the array always has exactly one entry, whatever
      // rowCount says.
      j["rows"] = ordered_json::array({arcRow4(r.row)});
      break;
    }
    case kKindMpNozzleFixed: {
      auto& r = *static_cast<const CNozzleMPNonReg*>(data);
      j["rowCount"] = r.rowCount;
      j["rows"] = ordered_json::array({arcRow4(r.row)});
      break;
    }
    case kKindRectRotaryNozzle: {
      auto& r = *static_cast<const CNozzleRectNonReg*>(data);
      j["position"] = r.position;
      j["strips"] = strips(r.strips);
      break;
    }
    case kKindRws: {
      auto& r = *static_cast<const CRWSSprinkler*>(data);
      j["connection"] = text(r.connection);
      j["heightCm"] = text(r.heightCm);
      j["diameterCm"] = text(r.diameterCm);
      j["work"] = points(r.work, 4);
      break;
    }
    case kKindSoilSensor: {
      auto& r = *static_cast<const CSoilSensor*>(data);
      j["forBattery"] = r.forBattery;
      j["forMains"] = r.forMains;
      break;
    }
    case kKindMicroSprinkler: {
      auto& r = *static_cast<const CMicroSprinkler*>(data);
      j["angle"] = number32(r.angle);
      j["work"] = points(r.work, 5);
      break;
    }
    default:  // 5 and 18 carry nothing beyond the common record
      break;
  }
  return j;
}

// The flags are written for every element; an element without a record gets "data": null and none
// of the common fields such as name or price.
ordered_json elementJson(const CElem& e) {
  ordered_json j;
  j["kind"] = e.kind;
  j["archived"] = e.archived;
  j["deleted"] = e.deleted;
  j["spare"] = e.spare;
  if (!e.data) {
    j["data"] = nullptr;
    return j;
  }
  const CData& d = *e.data;
  j["name"] = text(d.name);
  j["manufacturer"] = text(d.manufacturer);
  j["catalogueNo"] = text(d.catalogueNo);
  j["picture"] = text(d.picture);
  j["price"] = number32(d.price);
  j["priceMul"] = number32(d.priceMul);
  j["finalPrice"] = number32(d.finalPrice);
  j["data"] = kindData(e.kind, e.data);
  return j;
}

// Owns a loaded catalogue; releases it as the program does at exit.
struct LoadedCatalogue {
  // The loaded catalogue; its element list starts at head and runs through next.
  CPartix root;
  std::string folder;
  std::string fileName;
  // Frees the list only when something was loaded, so a catalogue that failed to load or was empty
  // is left untouched.
  ~LoadedCatalogue() {
    if (root.count != 0 && root.head) root.head->FreeAll();
  }
};

// Loads the catalogue as the program does at start-up: from its folder, then
// the user's price list, then the multiplier.
void loadCatalogue(const Options& options, LoadedCatalogue& cat, float multiplier) {
  namespace fs = std::filesystem;
  // --catalogue overrides the default file, DataBase/MainPartix.dbc in the program folder.
  fs::path file = options.value("--catalogue")
                      ? fs::path(*options.value("--catalogue"))
                      : fs::path(platform::programDir()) / "DataBase" / "MainPartix.dbc";
  // A probe open turns a missing or unreadable file into a CommandError before LoadDB is called.
  if (std::ifstream probe(file, std::ios::binary); !probe)
    throw CommandError("cannot open the catalogue file " + file.string());
  cat.folder = fs::absolute(file).parent_path().string();
  cat.fileName = fs::absolute(file).string();
  // root.fileName points into cat.fileName's buffer, so that string must not change while root
  // uses it; it is set before LoadDB, which reads from it.
  cat.root.fileName = cat.fileName.c_str();
  cat.root.LoadDB();
  // The multiplier is applied only after LoadDB has returned.
  UpdatePrizeMulFactor(multiplier);
  // Points the global image folder at the folder the catalogue was read from.
  ImgDir = cat.folder.c_str();
}

// Prints the header fields, the element count and one JSON object per element, in list order.
int dump(const Options& options) {
  options.allowOnly({"--catalogue", "--user-data", "--multiplier", "--home"});
  // Without --multiplier prices are left at factor 1; a value that is not a number becomes a
  // UsageError from Options::number.
  float multiplier = static_cast<float>(options.number("--multiplier").value_or(1.0));
  LoadedCatalogue cat;
  loadCatalogue(options, cat, multiplier);
  ordered_json out;
  out["version"] = text(cat.root.version);
  out["author"] = text(cat.root.author);
  out["description"] = text(cat.root.description);
  out["count"] = cat.root.count;
  ordered_json elements = ordered_json::array();
  for (const CElem* e = cat.root.head; e; e = e->next) elements.push_back(elementJson(*e));
  out["elements"] = std::move(elements);
  // dump(1) indents each nesting level by one space.
  std::cout << out.dump(1) << '\n';
  // Exit status 1 when writing to standard output failed.
  return std::cout ? 0 : 1;
}

// Always loads with factor 1, since prices play no part in the counts.
int summary(const Options& options) {
  options.allowOnly({"--catalogue", "--user-data", "--home"});
  LoadedCatalogue cat;
  loadCatalogue(options, cat, 1.0f);
  std::map<uint32_t, int> perKind;
  int archived = 0;
  for (const CElem* e = cat.root.head; e; e = e->next) {
    ++perKind[e->kind];
    // Any nonzero archived flag counts as archived.
    archived += e->archived != 0;
  }
  std::cout << "Katalog " << cat.fileName << "\n"
            << "Wersja bazy: " << text(cat.root.version) << "\n"
            << "Elementów: " << cat.root.count << " (w archiwum: " << archived << ")\n\n";
  // Lists every kind in the table in table order; operator[] gives 0 for kinds with no elements,
  // so those still print, and kinds found in the file but absent from the table are not printed.
  for (const PartixKindName& k : kPartixKindTable) {
    char count[16];
    // Right-aligns the count in five columns, for example 42 becomes "   42".
    std::snprintf(count, sizeof count, "%5d", perKind[static_cast<uint32_t>(k.code)]);
    std::cout << count << "  " << k.name << "\n";
  }
  return std::cout ? 0 : 1;
}

int runCatalogueCommand(int argc, char** argv) {
  // first = 2 skips the program name and the word "catalogue"; the listed options take the next
  // argument as their value, so "--catalogue FILE" works as well as "--catalogue=FILE".
  Options options(argc, argv, 2, {"--catalogue", "--user-data", "--multiplier", "--home"});
  // Runs before loading so that the environment variables are set before any folder is looked up.
  applyCommonOptions(options);
  const auto& words = options.positional();
  // Exactly one subcommand word; none, or extra words, is a usage error.
  if (words.size() != 1) throw UsageError("catalogue needs one of: dump, summary");
  if (words[0] == "dump") return dump(options);
  if (words[0] == "summary") return summary(options);
  throw UsageError("unknown catalogue command \"" + words[0] + "\"");
}

// The group's commands, in the order the help lists them.
const Command kCommands[] = {
    {"catalogue",
     "  catalogue dump [--catalogue FILE] [--user-data DIR] [--multiplier M]\n"
     "      every catalogue element and its record as JSON\n"
     "  catalogue summary [--catalogue FILE] [--user-data DIR]\n"
     "      the number of elements of each kind\n",
     runCatalogueCommand},
};

}  // namespace

// A span over the static array, valid for the whole run.
std::span<const Command> catalogueCommands() { return kCommands; }

}  // namespace cli
