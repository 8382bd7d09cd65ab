#pragma once
// verdimo-cli catalogue dump | summary: the catalogue file read as the
// program reads it at start-up, without starting the program.

#include <span>

#include "tools/cli/command.h"

namespace cli {

// catalogue.
std::span<const Command> catalogueCommands();

}  // namespace cli
