#pragma once
// verdimo-cli's commands that design a plan and write it: size-pipes (the
// cheapest pipes that keep the heads even), zone (the heads into sections),
// layout (heads laid out in an area), route (valves and pipes to the heads)
// and design (all of these from the areas).

#include <span>

#include "tools/cli/command.h"

namespace cli {

// size-pipes, zone, layout, route and design.
std::span<const Command> designCommands();

}  // namespace cli
