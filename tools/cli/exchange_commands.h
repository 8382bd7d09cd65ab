#pragma once
// verdimo-cli import-dxf and export-dxf: site plans from CAD drawings, and
// the plan back as one.

namespace cli {

// argv[1] is "import-dxf". Returns the exit status.
int runImportDxfCommand(int argc, char** argv);
// argv[1] is "export-dxf".
int runExportDxfCommand(int argc, char** argv);

}  // namespace cli
