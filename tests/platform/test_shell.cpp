// Handing files to the desktop, with a backend that starts nothing.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/shell.h"
#include "platform/textcodec.h"

namespace {

using namespace platform;

// Each test gets its own temporary folder whose bin subfolder becomes the whole PATH, so which
// word processors exist is decided only by install(). The recording backend member is where the
// tests read what was opened, started or printed.
class ShellTest : public ::testing::Test {
 protected:
  // The application is created once for the suite, and only if no other test made one already.
  // argc and argv are static because Qt keeps referring to them for as long as the application
  // object lives, and that object is left alive for the rest of the process.
  static void SetUpTestSuite() {
    if (!QGuiApplication::instance()) {
      prepareHeadlessGui();
      static int argc = 1;
      static char name[] = "test";
      static char* argv[] = {name, nullptr};
      new QGuiApplication(argc, argv);
    }
  }

  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(QDir(tmp.path()).mkpath("bin"));
    // The old PATH is saved before it is replaced and put back in TearDown, so later suites see
    // the machine's PATH again.
    savedPath = qgetenv("PATH");
    qputenv("PATH", QByteArray(bin().c_str()));
    // Every test starts with a small RTF document to hand to the word processor.
    document = writeFile("plan.rtf", "{\\rtf1 plan}");
  }
  void TearDown() override { qputenv("PATH", savedPath); }

  std::string bin() const { return tmp.path().toStdString() + "/bin"; }

  // The parent folders are made first, so a relative path with subfolders works, such as the
  // report in a folder of its own. A failed open is only an EXPECT because an ASSERT cannot stop a
  // function that returns a value.
  std::string writeFile(const std::string& relative, const QByteArray& bytes) {
    const QString path = tmp.path() + "/" + QString::fromStdString(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path.toStdString();
  }

  // An executable `name` on the test's PATH.
  void install(const std::string& name) {
    QFile f(QString::fromStdString(bin() + "/" + name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    // The owner's execute bit is added to the existing permissions so the stub counts as a
    // runnable program on PATH.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  }

  QTemporaryDir tmp;
  QByteArray savedPath;
  std::string document;
  RecordingShellBackend backend;
};

TEST_F(ShellTest, WordProcessorIsWriterWhenInstalledElseTheDefaultHandler) {
  struct Case {
    std::vector<std::string> installed;
    std::string program;  // empty: the default handler
    bool writerSwitch;
  };
  // The cases fix the order of preference. lowriter wins over soffice even when both are present,
  // and libreoffice wins over soffice. Only soffice and libreoffice are given "--writer" ahead of
  // the file. With nothing installed the file goes to the default handler.
  const Case cases[] = {
      {{}, "", false},
      {{"lowriter"}, "lowriter", false},
      {{"soffice"}, "soffice", true},
      {{"libreoffice", "soffice"}, "libreoffice", true},
      {{"soffice", "lowriter"}, "lowriter", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program.empty() ? "none" : c.program);
    // The bin folder is emptied and made again for each case, so programs installed for one case
    // do not leak into the next.
    QDir(QString::fromStdString(bin())).removeRecursively();
    QDir().mkpath(QString::fromStdString(bin()));
    for (const std::string& name : c.installed) install(name);
    // The backend's records are cleared for each case, since the same fixture backend serves the
    // whole loop.
    backend.opened.clear();
    backend.started.clear();

    const ShellResult r = openInWordProcessor(document);
    EXPECT_TRUE(r.ok) << r.message;
    if (c.program.empty()) {
      EXPECT_TRUE(backend.started.empty());
      EXPECT_EQ(backend.opened, std::vector<std::string>{document});
    } else {
      ASSERT_EQ(backend.started.size(), 1u);
      // The program is started by its full path inside the test's bin folder, not by its bare
      // name.
      EXPECT_EQ(backend.started[0].program, bin() + "/" + c.program);
      const std::vector<std::string> expected =
          c.writerSwitch ? std::vector<std::string>{"--writer", document} : std::vector<std::string>{document};
      EXPECT_EQ(backend.started[0].arguments, expected);
      EXPECT_TRUE(backend.opened.empty());
    }
  }
}

// A word processor that fails to start still counts as success, because the file then goes to the
// default handler. One start attempt and one open are recorded. Only when the default handler also
// fails is the result an error, with the Polish message in CP1250.
TEST_F(ShellTest, WriterThatWillNotStartLeavesItToTheDefaultHandler) {
  install("lowriter");
  backend.startSucceeds = false;
  EXPECT_TRUE(openInWordProcessor(document).ok);
  EXPECT_EQ(backend.started.size(), 1u);
  EXPECT_EQ(backend.opened, std::vector<std::string>{document});

  backend.openSucceeds = false;
  const ShellResult r = openInWordProcessor(document);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, utf8ToCp1250("Nie można otworzyć pliku " + document));
}

TEST_F(ShellTest, MissingFileIsReportedAndNothingIsStarted) {
  install("lowriter");
  // The file is never written, so every entry point must notice its absence on its own.
  const std::string missing = tmp.path().toStdString() + "/brak.htm";
  const std::string cannotOpen = utf8ToCp1250("Nie można otworzyć pliku " + missing);

  ShellResult r = openWithDefault(missing);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, cannotOpen);
  r = openInWordProcessor(missing);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, cannotOpen);
  r = printHtmlFile(missing);
  EXPECT_FALSE(r.ok);
  // Printing reports a file that cannot be read, while both opening calls report one that cannot
  // be opened.
  EXPECT_EQ(r.message, utf8ToCp1250("Nie można odczytać pliku " + missing));

  // No call reached the backend, so the missing file is caught before anything is handed to the
  // desktop.
  EXPECT_TRUE(backend.opened.empty());
  EXPECT_TRUE(backend.started.empty());
  EXPECT_TRUE(backend.printed.empty());
}

TEST_F(ShellTest, PrinterOutcomesBecomeMessages) {
  const std::string report = writeFile("raport.htm", "<html><body>x</body></html>");
  struct Case {
    PrintOutcome outcome;
    bool ok;
    std::string message;  // UTF-8
  };
  // Printed gives ok with an empty message. The other two outcomes each map to their own Polish
  // text, converted to CP1250 before it is compared.
  const Case cases[] = {
      {PrintOutcome::Printed, true, ""},
      {PrintOutcome::NoPrinter, false,
       "Nie znaleziono drukarki. Zainstaluj drukarkę w systemie i spróbuj ponownie."},
      {PrintOutcome::Failed, false, "Błąd drukarki."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    backend.printOutcome = c.outcome;
    const ShellResult r = printHtmlFile(report);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.message, utf8ToCp1250(c.message));
  }
}

// Looks at the document while it is being printed: its text, and whether
// the logo the report links to can be loaded.
class InspectingBackend : public RecordingShellBackend {
 public:
  // The logo is looked up as an image resource of the document before the base class records the
  // print. An empty QImage here means the relative src did not resolve.
  PrintOutcome printOnDefaultPrinter(QTextDocument& document) override {
    logo = document.resource(QTextDocument::ImageResource, QUrl("logo.png")).value<QImage>();
    return RecordingShellBackend::printOnDefaultPrinter(document);
  }
  QImage logo;
};

// The report is stored in Windows-1250 and says so in its meta tag. It sits in a subfolder with a
// non-ASCII name, so both the decoding and the resolution of the relative logo.png against the
// report's own folder are exercised.
TEST_F(ShellTest, Windows1250ReportIsDecodedAndFindsItsLogo) {
  InspectingBackend inspecting;  // installed over the fixture's backend
  const std::string html =
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=Windows-1250\">"
      "</head><body><img src=\"logo.png\"><p>Ogród w Łodzi: Łódź, ul. Źródlana 5, zażółć gęślą jaźń</p>"
      "</body></html>";
  const std::string cp1250 = utf8ToCp1250(html);
  // The report sits in a folder of its own, not the working directory.
  const std::string report = writeFile("Zestawienie ślimaków/raport.htm", QByteArray(cp1250.data(), cp1250.size()));
  // The 8 by 4 size is distinctive, so the final size check shows that this very file was loaded.
  QImage logo(8, 4, QImage::Format_RGB32);
  logo.fill(Qt::green);
  ASSERT_TRUE(logo.save(QFileInfo(QString::fromStdString(report)).absolutePath() + "/logo.png"));

  const ShellResult r = printHtmlFile(report);
  EXPECT_TRUE(r.ok) << r.message;
  ASSERT_EQ(inspecting.printed.size(), 1u);
  EXPECT_NE(inspecting.printed[0].find("Łódź"), std::string::npos) << inspecting.printed[0];
  EXPECT_NE(inspecting.printed[0].find("zażółć gęślą jaźń"), std::string::npos);
  EXPECT_EQ(inspecting.logo.size(), QSize(8, 4));
}

}  // namespace
