#pragma once
// What the commands of verdimo-cli share: the options every command takes,
// the program started and a project opened as the commands start and open
// them, a GUI session without a display, the program's values as the JSON
// they print, and the options and names more than one group of commands reads
// or prints the same way (the watering analysis, the pipe network, objects as
// project dump numbers them).

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hydraulics/network.h"
#include "watering/coverage.h"

class QGuiApplication;
class CGraphicPlane;

namespace cli {

class Options;

// The options every project command takes.
inline const std::vector<std::string> kCommonOptions = {"--home", "--user-data", "--catalogue", "--lang"};
// The program started as the project commands start it; a failure is a
// CommandError.
int startOrFail(const Options& options);
// The project at `path` opened, or a CommandError.
void openOrFail(const std::string& path);
// A GUI session without a display, for the commands that lay out fonts or
// pictures.
std::unique_ptr<QGuiApplication> headlessGui();
// A program text (Windows-1250) as UTF-8 for the JSON and the messages.
std::string utf8(const std::string& cp1250);
// `v` rounded to `decimals` places; null when it is no number.
nlohmann::ordered_json rounded(double v, int decimals = 4);
// A float as the shortest decimal that reads back as the same float; null
// when it is no number.
nlohmann::ordered_json number32(float f);

// Writes the open project to `target`, ends the program's run and prints
// `out`: what the commands that change a project end with.
int saveAndPrint(const std::string& target, const nlohmann::ordered_json& out);

// The analysis options of the command line.
CoverageOptions coverageOptions(const Options& options);
// The network's options of the command line.
network::Options networkOptions(const Options& options);

// An object as `project dump` numbers it: among the objects not deleted.
class LiveIndex {
 public:
  explicit LiveIndex(const CGraphicPlane& doc);
  nlohmann::ordered_json operator()(int object) const {
    if (object < 0 || object >= static_cast<int>(index_.size()) || index_[object] < 0) return nullptr;
    return index_[object];
  }

 private:
  std::vector<int> index_;
};

nlohmann::ordered_json warningsJson(const std::vector<network::Warning>& warnings, const LiveIndex& live);
// The heads fed past their section's valve: section, head, the pipe where
// the ways meet and that point in metres.
nlohmann::ordered_json bypassesJson(const network::Result& r, const CGraphicPlane& doc, const LiveIndex& live);

}  // namespace cli
