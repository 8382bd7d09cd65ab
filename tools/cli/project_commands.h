#pragma once
// verdimo-cli project dump | resave, and render.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class QGuiApplication;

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

// argv[1] is "project". Returns the exit status.
int runProjectCommand(int argc, char** argv);
// argv[1] is "render".
int runRenderCommand(int argc, char** argv);
// argv[1] is "hydraulics".
int runHydraulicsCommand(int argc, char** argv);
// argv[1] is "coverage".
int runCoverageCommand(int argc, char** argv);
// argv[1] is "report".
int runReportCommand(int argc, char** argv);
// argv[1] is "print".
int runPrintCommand(int argc, char** argv);
// argv[1] is "network".
int runNetworkCommand(int argc, char** argv);
// argv[1] is "size-pipes".
int runSizePipesCommand(int argc, char** argv);
// argv[1] is "zone".
int runZoneCommand(int argc, char** argv);
// argv[1] is "layout".
int runLayoutCommand(int argc, char** argv);
int runRouteCommand(int argc, char** argv);
int runDesignCommand(int argc, char** argv);
int runEtoCommand(int argc, char** argv);
int runClimateCommand(int argc, char** argv);
int runScheduleCommand(int argc, char** argv);

}  // namespace cli
