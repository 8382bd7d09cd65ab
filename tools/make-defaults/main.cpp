// verdimo-defaults PROGRAM_DIR
//
// Writes PROGRAM_DIR/Defaults/{wnd.ini,seq.dat,sets.zdb} from the shipped
// catalogue in PROGRAM_DIR/DataBase, and the sample project
// PROGRAM_DIR/Projekty/Ogrod_przykladowy.prj with the well-designed garden
// PROGRAM_DIR/Projekty/Ogrod_wzorcowy.prj beside it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>

#include "platform/folders.h"
#include "platform/message_sink.h"
#include "platform/textcodec.h"
#include "printing/print_job.h"
#include "sections/connection_sets.h"
#include "sections/section_list.h"
#include "settings/settings_file.h"
#include "startup/application.h"
#include "tools/make-defaults/sample_garden.h"

namespace fs = std::filesystem;

namespace {

// Renders the document's sheet at 1:150 with the legend, scale bar and north arrow, and saves it
// as a PNG. It returns false when the image is empty or cannot be saved. A failure to create the
// folder is ignored here and shows up as a failed save.
bool writeHelpSheet(CGraphicPlane& doc, const std::string& path) {
  // The layout is a copy, so these choices leave the shared layout that the gardens set untouched.
  PrintLayout layout = printLayout();
  layout.choosePaper(1);  // A3
  layout.chooseOrientation(false);
  layout.extras.legend = layout.extras.scaleBar = layout.extras.northArrow = true;
  PrintRequest request;
  request.printScale = 150;
  const QImage sheet = renderSheetImage(doc, layout, 60, request);
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  return !sheet.isNull() && sheet.save(QString::fromStdString(path), "PNG");
}

}  // namespace

// Exits with 2 on wrong usage, 1 on any failure and 0 once the defaults and both projects are
// written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: verdimo-defaults PROGRAM_DIR\n", stderr);
    return 2;
  }
  // Qt needs a GUI application object before images can be rendered. It gets its own fixed argv so
  // that PROGRAM_DIR is not handed to Qt. qargc and qargv must stay valid for the application's
  // life, which is why they are locals of main.
  platform::prepareHeadlessGui();
  int qargc = 1;
  char name[] = "verdimo-defaults";
  char* qargv[] = {name, nullptr};
  QGuiApplication gui(qargc, qargv);
  const fs::path program = fs::absolute(argv[1]);
  const fs::path defaults = program / "Defaults";
  // Folder creation errors go into ec and are not checked here. They surface as the failed writes
  // below.
  std::error_code ec;
  fs::create_directories(defaults, ec);
  fs::create_directories(program / "Projekty", ec);

  // The defaults themselves: fresh settings, the section colours, the sets.
  if (!saveSettings(freshInstallSettings(), defaults.string()) ||
      !writeSeqFile((defaults / "seq.dat").string(), defaultSectionColours())) {
    // Either write failing is reported as the Defaults folder being unwritable.
    std::fprintf(stderr, "verdimo-defaults: cannot write into %s\n", defaults.c_str());
    return 1;
  }
  CPartix catalogue;
  // The path is a named local so that its c_str() stays valid while the catalogue loads.
  const std::string catalogueFile = (program / "DataBase" / "MainPartix.dbc").string();
  catalogue.fileName = catalogueFile.c_str();
  catalogue.LoadDB();
  // An empty catalogue is taken as missing, since LoadDB reports nothing itself.
  if (catalogue.count == 0) {
    std::fprintf(stderr, "verdimo-defaults: no catalogue at %s\n", catalogueFile.c_str());
    return 1;
  }
  if (!writeConnectionSetsFile(defaults.string(), defaultConnectionSets(catalogue))) {
    std::fprintf(stderr, "verdimo-defaults: cannot write the connection sets\n");
    return 1;
  }
  // The elements are freed, and head is cleared so nothing later walks the freed list.
  catalogue.head->FreeAll();
  catalogue.head = nullptr;

  // The sample project, made through the application as the program makes
  // projects, with a user folder of its own provisioned from the defaults.
  const fs::path user = fs::temp_directory_path() / ("verdimo-defaults-" + std::to_string(::getpid()));
  // Clears anything left by an earlier run that had the same process id.
  fs::remove_all(user, ec);
  // These point start-up at the program folder and at the temporary user folder, so the program's
  // real user settings are not touched.
  setenv("VERDIMO_HOME", program.c_str(), 1);
  setenv("VERDIMO_USER_DATA", (user / "data").c_str(), 1);
  setenv("VERDIMO_USER_PROJECTS", (user / "projects").c_str(), 1);
  setenv("VERDIMO_CONFIG", (user / "verdimo.ini").c_str(), 1);
  platform::RecordingMessageSink quiet;
  StartupResult started = startUp();
  if (!started.ok) {
    // Start-up messages are in CP1250 and are converted to UTF-8 for the terminal.
    std::fprintf(stderr, "verdimo-defaults: %s\n", platform::cp1250ToUtf8(started.message).c_str());
    return 1;
  }
  newProject();
  buildSampleGarden(*application().document, application().catalogue);
  const std::string sample = (program / "Projekty" / "Ogrod_przykladowy.prj").string();
  // If the sample fails to save, the model garden is skipped and saved's message is reported after
  // cleanup.
  ProjectResult saved = saveOpenProject(sample);
  // The well-designed garden beside it.
  const std::string model = (program / "Projekty" / "Ogrod_wzorcowy.prj").string();
  // buildModelGarden fills this with UTF-8 text, so it is printed as it is.
  std::string refused;
  if (saved.ok) {
    // Closing and reopening gives the model garden an empty document of its own.
    closeProject();
    newProject();
    if (!buildModelGarden(*application().document, application().catalogue, refused)) {
      // Start-up is undone and the temporary folder removed before each early exit after start-up.
      shutDown();
      fs::remove_all(user, ec);
      std::fprintf(stderr, "verdimo-defaults: the model garden: %s\n", refused.c_str());
      return 1;
    }
    saved = saveOpenProject(model);
    // The help shows the model garden's sheet with its legend, scale bar and
    // north arrow, drawn as the program prints it.
    if (saved.ok && !writeHelpSheet(*application().document, (program / "Help" / "arkusz_z_legenda.png").string())) {
      shutDown();
      fs::remove_all(user, ec);
      std::fprintf(stderr, "verdimo-defaults: cannot draw the help's sheet\n");
      return 1;
    }
  }
  shutDown();
  fs::remove_all(user, ec);
  // saved holds the model's result when the sample saved, and the sample's otherwise.
  if (!saved.ok) {
    std::fprintf(stderr, "verdimo-defaults: %s\n", platform::cp1250ToUtf8(saved.message).c_str());
    return 1;
  }
  std::printf("verdimo-defaults: %s, %s, %s\n", defaults.c_str(), sample.c_str(), model.c_str());
  return 0;
}
