#pragma once
// verdimo-cli's commands that read a project as it stands: project dump |
// resave, render (the plan as a picture), hydraulics (the sections' flows) and
// network (the pipe network's pressures).

#include <span>

#include "tools/cli/command.h"

namespace cli {

// project, render, hydraulics and network.
std::span<const Command> projectCommands();

}  // namespace cli
