/*
 * Holds the one Application of the process and drives its life. startUp resolves and provisions
 * the folders, then loads sections, settings, catalogue and connection sets in that order,
 * stopping with a message at the first that fails. newProject, openProject, saveOpenProject and
 * closeProject replace, read, write and drop the open document, and shutDown releases everything.
 * Every project shares the global section list, print layout, extra elements and sets: each
 * project start resets them, and openProject sets them aside to put them back when a file does not
 * read. projectIo hands those tables to the project file code as callbacks.
 */
#include "startup/application.h"

#include <filesystem>

#include "objects/catalogue_lookup.h"
#include "platform/file_sys.h"
#include "platform/folders.h"
#include "platform/i18n.h"
#include "printing/print_job.h"
#include "printing/print_layout.h"
#include "sections/extra_elements.h"
#include "sections/section_list.h"
#include "settings/registry_values.h"
#include "settings/settings_file.h"

namespace fs = std::filesystem;

namespace {

// Block readers that report only success or failure: false counts as a damaged block.
BlockRead fromStatus(bool ok) { return ok ? BlockRead::ok : BlockRead::damaged; }

// Block readers with a status enum: any value other than ok or missingElement counts as damaged. A
// bool argument picks the non-template overload above.
template <typename Status>
BlockRead fromStatus(Status s) {
  switch (s) {
    case Status::ok: return BlockRead::ok;
    case Status::missingElement: return BlockRead::missingElement;
    default: return BlockRead::damaged;
  }
}

const std::string& userDataFolder() { return platform::fileSys().dirPath(platform::UserDataDir); }

// The application's connection sets, which the shared state points to.
void holdSets(Application& a, std::unique_ptr<CDBSets> sets) {
  // The Application owns the sets and app().sets only points at them, so both change together.
  // Passing null releases the sets and clears the pointer.
  a.sets = std::move(sets);
  app().sets = a.sets.get();
}

// Sections, print layout, extra elements and sets start afresh for every
// project that is made or opened.
void resetProjectTables() {
  Application& a = application();
  sectionList().reset();
  printLayout().reset();
  extraReportElements().clear();
  // The sets load against the catalogue, so the catalogue must already be loaded.
  auto sets = std::make_unique<CDBSets>();
  sets->load(userDataFolder(), a.catalogue);
  holdSets(a, std::move(sets));
}

// Everything outside the document that opening a project changes, kept so
// that a file which does not read leaves the open project as it was.
struct KeptTables {
  CSectionList sections;
  PrintLayout layout;
  PaperSize customPaper;
  CExtraReportElements extras;
  // Moved out of the Application rather than copied, so the old sets stay alive here while fresh
  // ones are read.
  std::unique_ptr<CDBSets> sets;
  AppSettings settings;
  float currentSourcePressure = 0;
  // Only the pointer is kept. The Application's unique_ptr to the old document is not touched
  // while a file is read, so the pointer still refers to a live document.
  CGraphicPlane* document = nullptr;
};

KeptTables keepTables() {
  Application& a = application();
  KeptTables kept{sectionList(), printLayout(), paperTable()[kPaperCustom], extraReportElements(), std::move(a.sets),
                  app().settings, app().currentSourcePressure, app().document};
  // a.sets is empty after the move, so app().sets is cleared to match until resetProjectTables
  // makes fresh sets.
  app().sets = nullptr;
  return kept;
}

void restoreTables(KeptTables& kept) {
  Application& a = application();
  sectionList() = kept.sections;
  printLayout() = kept.layout;
  paperTable()[kPaperCustom] = kept.customPaper;
  extraReportElements() = kept.extras;
  holdSets(a, std::move(kept.sets));
  // The connection-set lookup is pointed at the restored sets as well.
  setConnectionSetLookup(a.sets.get());
  app().settings = kept.settings;
  app().currentSourcePressure = kept.currentSourcePressure;
  app().document = kept.document;
}

// A new document's company block and author come from the settings.
void takeCompanyFromSettings(CGraphicPlane& doc, const AppSettings& s) {
  doc.companyName = s.companyName;
  doc.companyAddress = s.companyAddress;
  doc.companyPhone = s.companyPhone;
  doc.companyEmail = s.companyEmail;
  doc.companyWww = s.companyWww;
  doc.companyLogo = s.companyLogoFile;
  doc.author = s.authorName;
}

}  // namespace

Application& application() {
  static Application a;
  return a;
}

bool provisionUserFolders() {
  const platform::CFileSys& dirs = platform::fileSys();
  const std::string data = dirs.dirPath(platform::UserDataDir);
  const std::string defaults = platform::joinPath(platform::programDir(), "Defaults");
  std::error_code ec;
  fs::create_directories(data, ec);
  if (ec) return false;
  for (const char* name : {"wnd.ini", "seq.dat", "sets.zdb"}) {
    const fs::path target = fs::path(data) / name;
    const fs::path source = fs::path(defaults) / name;
    if (!fs::exists(target, ec) && fs::exists(source, ec)) fs::copy_file(source, target, ec);
  }
  fs::create_directories(dirs.dirPath(platform::UserProjectsDir), ec);
  return true;
}

StartupResult startUp(const StartupOptions& options) {
  Application& a = application();
  AppState& state = app();
  printLayout().reset();
  // The folders are resolved now, as the program starts.
  platform::CFileSys& dirs = platform::fileSys();
  dirs = platform::CFileSys();
  provisionUserFolders();
  // Registry values go into the settings first; loadSettings then reads "wnd.ini" into the same
  // settings.
  loadRegistryValues(state.settings);

  if (sectionList().loadFile(dirs.filePath(platform::UserDataDir, "seq.dat")) != 0)
    return {false, platform::trCp("Startup", "Nie załadowano pliku z sekcjami."), platform::trCp("Startup", "Błąd krytyczny.")};
  // The project flags are cleared only once the section file has loaded.
  state.projectUntitled = 0;
  state.projectOpen = 0;
  if (loadSettings(state.settings, dirs.dirPath(platform::UserDataDir)) != 0)
    return {false, platform::trCp("Startup", "Nie załadowano pliku z ustawieniami."), platform::trCp("Startup", "Błąd krytyczny.")};

  // Without a catalogue option, MainPartix.dbc of the database folder is used. A given path is
  // made absolute, so catalogueDir is always a full folder.
  a.catalogueFile = options.catalogueFile.empty() ? dirs.filePath(platform::DataBaseDir, "MainPartix.dbc")
                                                  : fs::absolute(options.catalogueFile).string();
  a.catalogueDir = fs::path(a.catalogueFile).parent_path().string();
  // fileName, and ImgDir below, point into strings held by the static Application, so
  // catalogueFile and catalogueDir must stay unchanged while those pointers are used.
  a.catalogue.fileName = a.catalogueFile.c_str();
  forgetElementIndex();
  a.catalogue.LoadDB();
  // An empty catalogue stops start-up before the prices and sets, which read it.
  if (a.catalogue.count == 0) return {false, platform::trCp("Startup", "Brak Bazy danych !!!"), platform::trCp("Startup", "Info!!")};
  UpdatePrizeMulFactor(state.settings.priceMultiplier);
  state.catalogue = &a.catalogue;

  // The sets are made only after the catalogue has loaded, because their load takes it.
  holdSets(a, std::make_unique<CDBSets>());
  a.sets->load(dirs.dirPath(platform::UserDataDir), a.catalogue);
  ImgDir = a.catalogueDir.c_str();
  // `started` decides whether closeProject resets the project tables.
  a.started = true;
  return {};
}

void shutDown() {
  Application& a = application();
  // The project goes first. With `started` still true, closeProject resets the tables, and the
  // sets made there are released on the next line.
  closeProject();
  holdSets(a, nullptr);
  // FreeAll runs on the head only when the catalogue holds elements; the pointers and count are
  // cleared either way.
  if (a.catalogue.count != 0 && a.catalogue.head) a.catalogue.head->FreeAll();
  a.catalogue.head = a.catalogue.tail = nullptr;
  a.catalogue.count = 0;
  forgetElementIndex();
  app().catalogue = nullptr;
  a.started = false;
}

ProjectIo projectIo(CGraphicPlane& doc) {
  Application& a = application();
  // The callbacks reach the global tables when they are called. The sets callbacks hold the sets
  // present now, and stay empty when there are none.
  ProjectIo io{doc, a.catalogue, app().settings, {}, userDataFolder()};
  ProjectBlocks& b = io.blocks;
  CPartix& cat = a.catalogue;
  b.writeExtraElements = [](TokenWriter& w) { extraReportElements().writeProjectBlock(w); };
  b.readExtraElements = [&cat](TokenReader& r) { return fromStatus(extraReportElements().readProjectBlock(r, cat)); };
  b.readOldExtraElements = [&cat](TokenReader& r) {
    return fromStatus(extraReportElements().readOldProjectBlock(r, cat));
  };
  b.writeSections = [](TokenWriter& w) { sectionList().writeBlock(w); };
  b.readSections = [](TokenReader& r) { return fromStatus(sectionList().readBlock(r)); };
  b.writePrintLayout = [](TokenWriter& w) { printLayout().writeBlock(w); };
  b.readPrintLayout = [](TokenReader& r) { return fromStatus(printLayout().readBlock(r)); };
  b.sheetExtrasToken = [] { return encodeSheetExtras(printLayout().extras); };
  b.readSheetExtrasToken = [](std::string_view token) {
    const auto e = decodeSheetExtras(token);
    printLayout().extras = e.value_or(SheetExtras{});
    return e.has_value();
  };
  b.layoutMargins = [] { return printLayout().margins(); };
  b.setLayoutMargins = [](const DefaultMargins& m) { printLayout().setMargins(m); };
  if (a.sets) {
    CDBSets* sets = a.sets.get();
    b.writeSets = [sets, &doc](TokenWriter& w) { sets->writeProjectBlock(w, doc); };
    b.readSets = [sets, &cat](TokenReader& r) { return fromStatus(sets->readProjectBlock(r, cat)); };
    // Example: an old file's stored 12 becomes sets->keyFromOldIndex(12), and its 5000 becomes
    // 5000 | kProjectBit. A current file's value always goes through projectKey.
    b.setKey = [sets](uint32_t stored, bool oldVersion) -> uint32_t {
      // An old file keeps an index into the collection where a key is below 4096.
      if (oldVersion) return stored < 4096 ? sets->keyFromOldIndex(stored) : (stored | CDBSets::kProjectBit);
      return CDBSets::projectKey(stored);
    };
  }
  return io;
}

void newProject() {
  Application& a = application();
  // The old document and picture are released before the tables are reset.
  a.document.reset();
  a.background.reset();
  resetProjectTables();
  // "wnd.ini" again: what an opened project's settings block changed for the
  // run is taken back (a file that cannot be read keeps the values in use).
  loadSettings(app().settings, userDataFolder());
  // The margins come from the settings just reloaded.
  printLayout().resetForNewProject(app().settings.defaultMargins);
  a.document = std::make_unique<CGraphicPlane>();
  takeCompanyFromSettings(*a.document, app().settings);
  app().projectOpen = 1;
  app().projectUntitled = 1;
  // The interval is taken from the settings before start, which recomputes the milliseconds from
  // the minutes.
  a.autosave.setInterval(app().settings.autosaveMinutes);
  a.autosave.start();
}

ProjectResult openProject(const std::string& path) {
  Application& a = application();
  // The file is read into fresh tables and a fresh document; the open project
  // is released only when the file has read.
  KeptTables kept = keepTables();
  // The old tables are already in `kept`; the fresh tables and sets made here are the ones the
  // read fills.
  resetProjectTables();
  auto doc = std::make_unique<CGraphicPlane>();
  // The objects read take the drawing scale and pressure of their document.
  app().document = doc.get();
  ProjectIo io = projectIo(*doc);
  ProjectResult r = loadProject(io, path);
  // On failure the half-read document goes first. Then the kept tables, settings, pressure and
  // document pointer are put back, and the kept sets return to the Application.
  if (!r.ok) {
    doc.reset();
    restoreTables(kept);
    return r;
  }
  // The section list is refreshed from the objects just read.
  sectionList().refreshFromObjects(*doc);
  // The picture the project carries sets its drawing scale; one that cannot
  // be read leaves the plan at 29 plan units per centimetre.
  std::shared_ptr<const platform::Image> background;
  if (doc->hasBackground) {
    auto image = std::make_shared<platform::Image>(loadBackgroundImage(*doc));
    // A picture with zero width or height counts as none.
    if (image->width > 0 && image->height > 0) background = std::move(image);
  }
  // The scale is set before rescaleSprinklers, whose radii follow it.
  doc->pixelsPerCm = planUnitsPerCm(background != nullptr);
  doc->rescaleSprinklers();
  a.background = std::move(background);
  // Moving doc in releases the previous project. app().document has pointed at this document since
  // before the read, and `kept` (with the old sets) is released on return.
  a.document = std::move(doc);
  app().projectOpen = 1;
  app().projectUntitled = 0;
  app().projectPath = path;
  a.autosave.setInterval(app().settings.autosaveMinutes);
  a.autosave.start();
  return r;
}

void adoptBackground(std::shared_ptr<const platform::Image> image) {
  Application& a = application();
  // A null image gives the scale of a plan without a picture. Without an open document only the
  // picture is stored.
  if (a.document) a.document->pixelsPerCm = planUnitsPerCm(image != nullptr);
  a.background = std::move(image);
}

ProjectResult saveOpenProject(const std::string& path) {
  Application& a = application();
  if (!a.document) return {false, platform::trCp("Startup", "Brak otwartego projektu."), platform::trCp("Startup", "Info!!")};
  ProjectIo io = projectIo(*a.document);
  ProjectResult r = saveProject(io, path);
  // The path and the untitled flag change only when the save succeeded.
  if (r.ok) {
    app().projectPath = path;
    app().projectUntitled = 0;
  }
  return r;
}

void closeProject() {
  Application& a = application();
  // The autosave clock stops together with the project.
  a.autosave.stop();
  a.document.reset();
  a.background.reset();
  // Before startUp has finished, and after shutDown, no catalogue is loaded, so the tables are
  // left as they are.
  if (a.started) resetProjectTables();
  app().projectOpen = 0;
}
