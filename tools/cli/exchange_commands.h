#pragma once
// verdimo-cli import-dxf and export-dxf: site plans from CAD drawings, and
// the plan back as one.

#include <span>

#include "tools/cli/command.h"

namespace cli {

// import-dxf and export-dxf.
std::span<const Command> exchangeCommands();

}  // namespace cli
