#pragma once
// verdimo-cli's commands on watering: coverage (the precipitation and
// uniformity of the heads on the plan), eto (reference evapotranspiration from
// weather figures), climate (the project's climate, plants and soil, read or
// set) and schedule (the watering schedule they give).

#include <span>

#include "tools/cli/command.h"

namespace cli {

// coverage, eto, climate and schedule.
std::span<const Command> wateringCommands();

}  // namespace cli
