/*
 * Runs the two commands that move plans to and from DXF. import-dxf checks every option, reads the
 * drawing and measures its turned size before the application starts, then creates a new project,
 * sets its scale, imports the drawing a metre in from the corner, saves and prints per-layer
 * counts. export-dxf opens a project, writes the drawing and prints its entities per layer. Both
 * keep a headless GUI object for the length of the session and call shutDown before a failure
 * becomes a CommandError.
 */
#include "tools/cli/exchange_commands.h"

#include <QGuiApplication>
#include <cmath>
#include <iostream>

#include <nlohmann/json.hpp>

#include "document/graphic_plane.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_import.h"
#include "settings/app_state.h"
#include "startup/application.h"
#include "tools/cli/cli_options.h"
#include "tools/cli/session.h"

namespace cli {

namespace {

using ordered_json = nlohmann::ordered_json;

// The keys come out in the map's sorted order.
ordered_json countsJson(const std::map<std::string, int>& counts) {
  ordered_json j = ordered_json::object();
  for (const auto& [type, n] : counts) j[type] = n;
  return j;
}

int runImportDxfCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.insert(valued.end(), {"-o", "--scale", "--units", "--layer", "--rotate"});
  Options options(argc, argv, 2, valued);
  std::vector<std::string> known = valued;
  // --no-texts is a flag with no value, so it is allowed but not listed among the valued words.
  known.push_back("--no-texts");
  options.allowOnly(known);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("import-dxf needs IN.dxf");
  const auto out = options.value("-o");
  if (!out) throw UsageError("import-dxf needs -o OUT.prj");
  dxf::ImportOptions o;
  // Without --units, the import options keep their own unit; the metresPerUnit printed shows which
  // unit was used.
  if (auto units = options.value("--units")) {
    if (*units == "mm") o.metresPerUnit = 0.001;
    else if (*units == "cm") o.metresPerUnit = 0.01;
    else if (*units == "m") o.metresPerUnit = 1;
    else throw UsageError("--units takes mm, cm or m");
  }
  // 0 stands for no scale given, so an explicit --scale 0 also lets the scale be chosen; otherwise
  // the scale must be a whole number from 1 to 100000.
  const double scale = options.number("--scale").value_or(0);
  if (scale != 0 && !(scale >= 1 && scale <= 100000 && scale == std::floor(scale)))
    throw UsageError("--scale takes the N of the drawing scale 1:N, from 1 to 100000");
  const double rotate = options.number("--rotate").value_or(0);
  if (!(rotate >= -360 && rotate <= 360)) throw UsageError("--rotate takes degrees from -360 to 360");
  o.rotationDeg = rotate;
  o.texts = !options.value("--no-texts").has_value();
  for (const std::string& layer : options.values("--layer")) {
    // The split is at the last '=', so a layer name may contain '='; an empty name is refused.
    const size_t eq = layer.rfind('=');
    if (eq == std::string::npos || eq == 0) throw UsageError("--layer takes NAME=KIND");
    const std::string name = layer.substr(0, eq), kind = layer.substr(eq + 1);
    if (kind == "off") {
      // An "off" layer keeps the kind its name suggests but is switched off; a repeated name takes
      // the last --layer given.
      o.layers[name] = {false, dxf::guessKind(name)};
      continue;
    }
    const auto k = dxf::kindOfKey(kind);
    if (!k)
      throw UsageError("--layer " + name + "=" + kind +
                       ": KIND is one of building, paving, lawn, flowers, trees, hedge, water, other, lines, off");
    o.layers[name] = {true, *k};
  }

  // The drawing is read before startOrFail, so a read failure throws with no session to shut down.
  const dxf::ReadResult read = dxf::readDrawing(options.positional()[0]);
  if (!read.ok) throw CommandError(utf8(read.error));
  const dxf::Drawing& d = read.drawing;
  const PointD size = dxf::turnedSize(d, o);

  const auto gui = headlessGui();
  startOrFail(options);
  newProject();
  CGraphicPlane& doc = *application().document;
  // Uses the given scale when there is one, otherwise the scale suggested for the turned drawing's
  // size in metres.
  doc.scaleDenominator = static_cast<float>(scale >= 1 ? scale : dxf::suggestedScale(size.x, size.y));
  // A metre in from the plan's corner.
  const double metre = metresToPlanUnits(1.0, doc.scaleDenominator, doc.pixelsPerCm);
  o.at = {metre, metre};
  const dxf::ImportResult r = dxf::importDrawing(doc, d, o);
  if (!r.ok) {
    shutDown();
    throw CommandError(utf8(r.error));
  }

  ordered_json j;
  j["file"] = options.positional()[0];
  j["insunits"] = d.insunits;
  j["metresPerUnit"] = r.metresPerUnit;
  // The denominator is stored as a float and printed as an int.
  j["scale"] = static_cast<int>(doc.scaleDenominator);
  j["size"] = {{"width", rounded(size.x, 2)}, {"height", rounded(size.y, 2)}};
  ordered_json layers = ordered_json::array();
  for (const dxf::LayerSummary& l : r.layers)
    layers.push_back({{"name", l.name},
                      {"kind", l.choice.on ? dxf::kindKey(l.choice.kind) : "off"},
                      {"read", l.read},
                      {"made", l.made},
                      {"types", countsJson(l.types)}});
  j["layers"] = layers;
  j["skipped"] = countsJson(r.skipped);
  j["made"] = {{"areas", r.areas},
               {"circles", r.circles},
               {"ellipses", r.ellipses},
               {"polylines", r.polylines},
               {"texts", r.texts}};
  j["simplified"] = r.simplified;
  j["split"] = r.split;
  ordered_json notes = ordered_json::array();
  for (const std::string& n : r.notes) notes.push_back(utf8(n));
  j["notes"] = notes;
  // The save follows the building of the JSON; its result is checked after shutDown, and the JSON
  // is printed only when the save succeeded.
  const ProjectResult saved = saveOpenProject(*out);
  shutDown();
  if (!saved.ok) throw CommandError(utf8(saved.caption) + ": " + utf8(saved.message));
  std::cout << j.dump(1) << '\n';
  return std::cout ? 0 : 1;
}

int runExportDxfCommand(int argc, char** argv) {
  std::vector<std::string> valued = kCommonOptions;
  valued.push_back("-o");
  Options options(argc, argv, 2, valued);
  options.allowOnly(valued);
  applyCommonOptions(options);
  if (options.positional().size() != 1) throw UsageError("export-dxf needs PROJECT");
  const auto out = options.value("-o");
  if (!out) throw UsageError("export-dxf needs -o OUT.dxf");
  const auto gui = headlessGui();
  startOrFail(options);
  openOrFail(options.positional()[0]);
  // The export runs while the project is still open; its result is checked only after shutDown.
  const dxf::ExportResult r = dxf::exportPlan(*application().document, *out);
  shutDown();
  if (!r.ok) throw CommandError(utf8(r.error));
  ordered_json j;
  j["file"] = *out;
  ordered_json layers = ordered_json::object();
  // Layer names are converted with utf8 before they become JSON keys.
  for (const auto& [layer, n] : r.layers) layers[utf8(layer)] = n;
  j["layers"] = layers;
  j["blocks"] = r.blocks;
  j["entities"] = r.entities;
  std::cout << j.dump(1) << '\n';
  return std::cout ? 0 : 1;
}

// The group's commands, in the order the help lists them.
const Command kCommands[] = {
    {"import-dxf",
     "  import-dxf IN.dxf -o OUT.prj [--scale N] [--units mm|cm|m] [--layer NAME=KIND ...] [--rotate DEG]\n"
     "             [--no-texts]\n"
     "      a new project whose site plan is the DXF drawing: each layer's closed outlines become\n"
     "      areas of its KIND (building, paving, lawn, flowers, trees, hedge, water, other), or\n"
     "      lines, or the layer is left out (off); a layer not named takes the kind its name\n"
     "      suggests. The units come from the drawing's $INSUNITS unless given; the drawing scale\n"
     "      1:N is chosen for the drawing's size unless given. Prints per layer the entities read\n"
     "      and the objects made, and what was skipped by type, as JSON\n",
     runImportDxfCommand},
    {"export-dxf",
     "  export-dxf PROJECT -o OUT.dxf\n"
     "      the plan as a DXF drawing in metres: the terrain by kind, heads as blocks with their\n"
     "      throws, pipes by type, drip lines, valves, controllers, cables, labels and dimensions\n"
     "      on layers of their own; prints the entities of each layer as JSON\n",
     runExportDxfCommand},
};

}  // namespace

std::span<const Command> exchangeCommands() { return kCommands; }

}  // namespace cli
