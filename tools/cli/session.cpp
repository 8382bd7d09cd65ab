/*
 * Provides the shared helpers for the CLI commands. It starts the program and opens a project,
 * turning any failure into a CommandError. It also builds a headless QGuiApplication, converts
 * program text and numbers to JSON, and reads the coverage and network options with range checks.
 * Commands call startOrFail before openOrFail. saveAndPrint calls shutDown before it checks the
 * save result, so the run ends whether or not the save succeeded. LiveIndex maps plan object
 * positions to numbers that skip deleted objects, and warningsJson and bypassesJson use it to name
 * objects.
 */
#include "tools/cli/session.h"

#include <QGuiApplication>
#include <charconv>
#include <cmath>
#include <iostream>

#include "document/graphic_plane.h"
#include "platform/folders.h"
#include "platform/numtext.h"
#include "platform/textcodec.h"
#include "startup/application.h"
#include "tools/cli/cli_options.h"

using nlohmann::ordered_json;

namespace cli {

std::string utf8(const std::string& cp1250) { return platform::cp1250ToUtf8(cp1250); }

// Scales by 10^decimals, rounds half away from zero and scales back: 2.34567 at 3 places becomes
// 2345.67, then 2346, then 2.346. NaN and infinities become JSON null because JSON has no number
// for them.
ordered_json rounded(double v, int decimals) {
  if (!std::isfinite(v)) return nullptr;
  const double k = std::pow(10.0, decimals);
  return std::round(v * k) / k;
}

std::unique_ptr<QGuiApplication> headlessGui() {
  platform::prepareHeadlessGui();
  // The application keeps a reference to its arguments for its lifetime.
  static int argc = 1;
  // argv must hold writable char* that outlive the application, so the name is a static array
  // rather than a string literal.
  static char name[] = "verdimo-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

int startOrFail(const Options& options) {
  StartupOptions start;
  if (auto c = options.value("--catalogue")) start.catalogueFile = *c;
  StartupResult r = startUp(start);
  if (!r.ok) throw CommandError(utf8(r.caption) + ": " + utf8(r.message));
  return 0;
}

void openOrFail(const std::string& path) {
  ProjectResult r = openProject(path);
  if (!r.ok) throw CommandError(utf8(r.caption) + ": " + utf8(r.message));
  // A project that opens with ok set but a non-empty message still goes on; the message goes to
  // stderr so stdout carries only the JSON.
  if (!r.message.empty()) std::cerr << utf8(r.caption) << ": " << utf8(r.message) << "\n";
}

// Passing through the shortest text yields a double such as 0.1 rather than the float's exact
// widening 0.100000001490116, so the JSON shows the short decimal.
ordered_json number32(float f) {
  if (!std::isfinite(f)) return nullptr;
  const std::string text = platform::formatShortest(f);
  double d = 0;
  std::from_chars(text.data(), text.data() + text.size(), d);
  return d;
}

int saveAndPrint(const std::string& target, const ordered_json& out) {
  const ProjectResult saved = saveOpenProject(target);
  // shutDown runs before the save result is checked, so the program ends even when the
  // CommandError is thrown.
  shutDown();
  if (!saved.ok) throw CommandError(utf8(saved.caption) + ": " + utf8(saved.message));
  std::cout << out.dump(1) << '\n';
  // A failed write to stdout, such as a closed pipe, gives exit code 1.
  return std::cout ? 0 : 1;
}

CoverageOptions coverageOptions(const Options& options) {
  CoverageOptions o;
  o.sets = application().sets.get();
  if (auto cell = options.number("--cell")) {
    // The negated range test also rejects NaN, which fails both comparisons.
    if (!(*cell >= kCoverageMinCellM && *cell <= kCoverageMaxCellM)) throw UsageError("--cell takes metres from 0.05 to 5");
    o.cellM = *cell;
  }
  if (auto section = options.number("--section")) {
    // The section must be whole and below 100000, so 2.5 or -1 is a usage error.
    if (!(*section >= 0 && *section < 100000) || *section != std::floor(*section))
      throw UsageError("--section takes a section number from 0");
    o.mapSection = static_cast<int>(*section);
  }
  if (auto depth = options.number("--depth")) {
    if (!(*depth > 0 && *depth <= 1000)) throw UsageError("--depth takes millimetres a week above 0");
    o.depthMm = *depth;
  }
  if (auto runs = options.number("--runs")) {
    if (!(*runs >= 1 && *runs <= 100) || *runs != std::floor(*runs)) throw UsageError("--runs takes a whole number from 1 to 100");
    o.runs = static_cast<int>(*runs);
  }
  if (auto pressure = options.value("--pressure")) {
    if (*pressure != "network" && *pressure != "source") throw UsageError("--pressure takes network or source");
    o.networkPressure = *pressure == "network";
  }
  return o;
}

network::Options networkOptions(const Options& options) {
  network::Options o;
  if (auto section = options.number("--section")) {
    if (!(*section >= 0 && *section < 100000) || *section != std::floor(*section))
      throw UsageError("--section takes a section number from 0");
    o.section = static_cast<int>(*section);
  }
  if (auto d = options.number("--default-diameter")) {
    if (!(*d >= 2 && *d <= 1000)) throw UsageError("--default-diameter takes millimetres from 2 to 1000");
    o.defaultDiameterMm = *d;
  }
  return o;
}

// Deleted objects map to -1 and the rest count up from 0 in plan order; objects [live, deleted,
// live] give [0, -1, 1].
LiveIndex::LiveIndex(const CGraphicPlane& doc) {
  int n = 0;
  for (const auto& o : doc.objects()) index_.push_back(o->deleted ? -1 : n++);
}

ordered_json warningsJson(const std::vector<network::Warning>& warnings, const LiveIndex& live) {
  ordered_json out = ordered_json::array();
  for (const network::Warning& w : warnings)
    out.push_back({{"kind", w.kind}, {"object", live(w.object)}, {"text", utf8(w.text)}});
  return out;
}

ordered_json bypassesJson(const network::Result& r, const CGraphicPlane& doc, const LiveIndex& live) {
  // Bypass points are in plan units; multiplying by metres per plan unit, taken from the drawing's
  // scale and resolution, gives metres rounded to the millimetre.
  const double metresPerUnit = metresPerPlanUnit(doc.scaleDenominator, doc.pixelsPerCm);
  ordered_json out = ordered_json::array();
  for (const network::Bypass& b : r.bypasses)
    out.push_back({{"section", b.section},
                   {"head", live(b.head)},
                   {"pipe", live(b.pipe)},
                   {"xM", rounded(b.at.x * metresPerUnit, 3)},
                   {"yM", rounded(b.at.y * metresPerUnit, 3)}});
  return out;
}

}  // namespace cli
