#pragma once
// verdimo-cli's commands that write a project's papers: report (the
// estimates, the project information, the watering schedule and the
// controller's programme sheet as HTML, CSV or PDF) and print (the sheet with
// its title block as a PDF).

#include <span>

#include "tools/cli/command.h"

namespace cli {

// report and print.
std::span<const Command> reportsCommands();

}  // namespace cli
