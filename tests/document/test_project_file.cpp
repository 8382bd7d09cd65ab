// The project file: every record written and read back, old versions,
// damaged files and the appended background image.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "document/graphic_plane.h"
#include "document/project_file.h"
#include "objects/polylines.h"
#include "objects/sprinkler.h"
#include "objects/static_sprinkler.h"
#include "objects/symbols.h"
#include "platform/textcodec.h"
#include "settings/settings_file.h"
#include "tests/catalogue_file_builder.h"
#include "tests/support/scene_builder.h"

namespace {

using namespace testing_support;

// Each test builds its own Project, so no document, settings or data directory carries over
// between tests. Members initialise in declaration order, so doc and settings already exist when
// io is built from them.
struct Project {
  CGraphicPlane doc;
  AppSettings settings = freshInstallSettings();
  ProjectIo io{doc, shippedCatalogue(), settings, {}, makeTempDir("project-data")};
};

// Fills the header fields and adds every terrain kind and every catalogue object at the origin, so
// one write exercises each record type. The investor and object name pass through utf8ToCp1250,
// which makes the document hold them as CP1250 bytes, and the read-back comparisons are made on
// those bytes.
void buildScene(Project& p) {
  p.doc.sourcePressure = 3.0f;
  p.doc.sourceCapacity = 4.5f;
  p.doc.projectNo = "12/2026";
  p.doc.investor = platform::utf8ToCp1250("Jan Kowalski_senior");
  p.doc.objectName = platform::utf8ToCp1250("Ogród przy ul. Lipowej");
  p.doc.companyName = "Zielone Ogrody";
  p.doc.author = "A. Nowak";
  addEveryTerrain(p.doc, {0, 0});
  addEveryObject(p.doc, shippedCatalogue(), {0, 0});
  // A set that came with a project file: its key carries the top bit.
  for (const auto& o : p.doc.objects())
    if (o->GetType() == kTypeSet) o->kindWord = 0x80001005u;
}

}  // namespace

// Writes the full scene and reads it into a second project. Objects are compared in order by list
// code, element, section and flow, then the header fields are checked. The flow tolerance is 1e-3
// plus 1e-4 of the value, so a flow of 100 may differ by 0.011 after its trip through text.
TEST(ProjectFile, EveryRecordSurvivesAndResavesTheSame) {
  Project a;
  buildScene(a);
  const std::string first = writeProjectText(a.io);
  // The first six bytes are the version line, "1.12" plus CR LF. The writer ends lines with CR LF,
  // and the byte-for-byte comparisons later in this file rely on that.
  EXPECT_EQ(first.substr(0, 6), "1.12\r\n");

  Project b;
  ProjectResult r = readProjectText(b.io, first);
  ASSERT_TRUE(r.ok) << r.message;
  // An empty message means the read raised no warning, unlike the version 1.1 read below, which
  // succeeds but sets a message.
  EXPECT_TRUE(r.message.empty());
  ASSERT_EQ(b.doc.objects().size(), a.doc.objects().size());
  ASSERT_EQ(b.doc.terrain().size(), a.doc.terrain().size());
  for (size_t i = 0; i < a.doc.objects().size(); ++i) {
    const CWBase& x = *a.doc.objects()[i];
    const CWBase& y = *b.doc.objects()[i];
    EXPECT_EQ(y.listCode, x.listCode) << i;
    EXPECT_EQ(y.elem, x.elem) << "type " << x.GetType();
    EXPECT_EQ(y.GetSectionNo(), x.GetSectionNo()) << "type " << x.GetType();
    EXPECT_NEAR(y.GetFlow(), x.GetFlow(), 1e-3 + 1e-4 * std::fabs(x.GetFlow())) << "type " << x.GetType();
  }
  EXPECT_EQ(b.doc.investor, a.doc.investor);
  EXPECT_EQ(b.doc.objectName, a.doc.objectName);
  EXPECT_EQ(b.doc.companyName, "Zielone Ogrody");
  EXPECT_EQ(b.doc.author, "A. Nowak");
  EXPECT_EQ(b.doc.sourcePressure, 3.0f);
  EXPECT_EQ(b.doc.sourceCapacity, 4.5f);
  // The read-back document reports a water source for this scene.
  EXPECT_EQ(b.doc.hasWaterSource, 1);

  // Written again, the file is the same to the byte.
  EXPECT_EQ(writeProjectText(b.io), first);
}

// saveProject must write the records as they stand at zoom 1, whatever the view's zoom, and must
// put the zoom back afterwards.
TEST(ProjectFile, WrittenAtZoomOne) {
  Project a;
  buildScene(a);
  a.doc.setZoom(1.0f);
  const std::string atOne = writeProjectText(a.io);
  const std::string path = makeTempDir("zoom") + "/plan.prj";
  a.doc.setZoom(3.0f);
  ASSERT_TRUE(saveProject(a.io, path).ok);
  // After saving at zoom 3, the document's zoom is still 3.
  EXPECT_EQ(a.doc.zoom, 3.0);
  std::string saved;
  ASSERT_TRUE(readWholeFile(path, saved));
  // The file saved at zoom 3 equals the text written at zoom 1.
  EXPECT_EQ(saved, atOne);
}

// A fresh document with its date cleared writes an underscore for each of the four header text
// lines and ends with the end marker.
TEST(ProjectFile, AnEmptyProject) {
  Project a;
  a.doc.projectDate.clear();
  const std::string text = writeProjectText(a.io);
  // The 22 bytes are the 6-byte version line, four "_\r\n" lines of 3 bytes each (12 bytes), and
  // the first 4 characters of the line after them.
  EXPECT_EQ(text.substr(0, 22), "1.12\r\n_\r\n_\r\n_\r\n_\r\n1222");
  // The last 10 bytes are the eight-digit end marker and its CR LF, so no image follows when there
  // is no background.
  EXPECT_EQ(text.substr(text.size() - 10), "12312332\r\n");
}

// Input here ends lines with bare LF, so the reader also accepts LF-only text. A newer version
// number is refused, with its message in CP1250 and a caption.
TEST(ProjectFile, VersionsAndMissingElements) {
  Project a;
  ProjectResult wrong = readProjectText(a.io, "1.13\n_\n_\n_\n_\n12312332\n");
  EXPECT_FALSE(wrong.ok);
  EXPECT_EQ(platform::cp1250ToUtf8(wrong.message), "Niewłaściwa wersja pliku.");
  EXPECT_EQ(wrong.caption, "Info!!");

  Project b;
  b.settings.companyName = "Firma z ustawień";
  // A version 1.1 file is accepted with a warning. Its four header lines do not set projectNo, and
  // the company name comes from the settings rather than from the file.
  ProjectResult old = readProjectText(b.io, "1.1\nA\nB\nC\nD\n12312332\n");
  EXPECT_TRUE(old.ok);
  EXPECT_NE(platform::cp1250ToUtf8(old.message).find("poprzedniej wersji"), std::string::npos);
  EXPECT_EQ(b.doc.projectNo, "");
  EXPECT_EQ(b.doc.companyName, "Firma z ustawień");

  Project c;
  // The record names NOSUCH, which the shipped catalogue does not hold, so the whole read fails
  // instead of skipping that object.
  ProjectResult missing = readProjectText(
      c.io, "1.12\n_\n_\n_\n_\n1012\n10\n10\n0\n-10\n10\n1\nNOSUCH\n12312332\n");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(platform::cp1250ToUtf8(missing.message).find("Nie znaleziono w bazie danych"), std::string::npos);
  // Cut short where the element's number should stand: damaged, not missing.
  Project cut;
  // The same record stops just before the element line. The reader reports the file as damaged,
  // not the element as missing, so running out of input is kept apart from an unknown number.
  ProjectResult shortened = readProjectText(cut.io, "1.12\n_\n_\n_\n_\n1012\n10\n10\n0\n-10\n10\n1\n");
  EXPECT_FALSE(shortened.ok);
  EXPECT_NE(platform::cp1250ToUtf8(shortened.message).find("uszkodzony"), std::string::npos)
      << platform::cp1250ToUtf8(shortened.message);

  Project d;
  // A path that cannot be opened makes loadProject fail rather than return an empty document.
  EXPECT_FALSE(loadProject(d.io, "/nonexistent/plan.prj").ok);
}

// A pipe with no catalogue element is written and read back with elem null and typeAssigned 0, and
// it keeps both of its vertices.
TEST(ProjectFile, PipesWithoutElementAndDamagedCounts) {
  Project a;
  auto pipe = std::make_unique<CWPipe>();
  pipe->AddVertex({10, 10});
  pipe->AddVertex({100, 10});
  a.doc.addObject(kTypePipe, std::move(pipe));
  const std::string text = writeProjectText(a.io);
  // The pipe's whole record, with the fixed values the writer emits when elem is null, must appear
  // verbatim with CR LF line ends.
  EXPECT_NE(text.find("1001\r\n2\r\n10\r\n10\r\n100\r\n10\r\n99999\r\n-10\r\n10\r\n1\r\n999999\r\n"),
            std::string::npos);
  Project b;
  ASSERT_TRUE(readProjectText(b.io, text).ok);
  auto& back = static_cast<CWPipe&>(*b.doc.objects()[0]);
  EXPECT_EQ(back.elem, nullptr);
  EXPECT_EQ(back.typeAssigned, 0);
  EXPECT_EQ(back.vertexCount(), 2);

  // A point count far beyond the capacity and the file: read what is there.
  Project c;
  // The record claims 4,000,000,000 points, beyond the range of a 32-bit signed int, but only four
  // numbers follow and the end marker is absent. The read still succeeds and yields one terrain
  // primitive.
  ProjectResult r = readProjectText(c.io, "1.12\n_\n_\n_\n_\n3\n4000000000\n1\n2\n3\n4\n");
  EXPECT_TRUE(r.ok);
  ASSERT_EQ(c.doc.terrain().size(), 1u);
  // Unknown tags and a fill record without a primitive are skipped.
  Project d;
  EXPECT_TRUE(readProjectText(d.io, "1.12\n_\n_\n_\n_\n777\n12648447\n2000\n12312332\n").ok);
  // Neither the unknown tag nor the lone fill record produces an object, and the marker still ends
  // the read normally.
  EXPECT_TRUE(d.doc.objects().empty());
}

// A version 1.1 file holding two valve records without the section triple. The trailing 1, 2.5 and
// 3 of the first record become its water-source flag and the document's source pressure and
// capacity. The second record has flag 0 and is followed directly by an element number.
TEST(ProjectFile, OldValveRecordWithoutSectionTriple) {
  Project a;
  const std::string number = "AQ1001";  // not a valve; any element resolves
  ProjectResult r = readProjectText(a.io,
                                    "1.1\n_\n_\n_\n_\n"
                                    "1003\n100\n100\n110\n100\n100\n80\n1.57\n0\n-12\n12\n1\n1\n2.5\n3\n"
                                    "1003\n200\n100\n210\n100\n200\n80\n1.57\n0\n-12\n12\n1\n0\n" +
                                        number + "\n12312332\n");
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(a.doc.objects().size(), 2u);
  EXPECT_EQ(a.doc.sourcePressure, 2.5f);
  EXPECT_EQ(a.doc.sourceCapacity, 3.0f);
  EXPECT_EQ(static_cast<CWValve&>(*a.doc.objects()[0]).IsWaterSource(), 1);
  // The element read for the second record has kind 0.
  EXPECT_EQ(a.doc.objects()[1]->elem->kind, 0u);
}

// Saving with hasBackground set appends the image bytes after the records. Loading extracts them
// into a .tmp file in the user data directory and points backgroundFile at that file's name. The
// picture contains the end marker's digits and 1000 filler bytes, so extraction must take
// everything after the records.
TEST(ProjectFile, BackgroundImageTravelsInTheFile) {
  Project a;
  const std::string dir = makeTempDir("background");
  const std::string image = dir + "/site.png";
  std::string bytes = "\x89PNG\r\n\x1a\n12312332 inside the picture";
  bytes += std::string(1000, '\xAB');
  std::ofstream(image, std::ios::binary) << bytes;
  a.doc.hasBackground = 1;
  a.doc.backgroundFile = image;
  const std::string path = dir + "/plan.prj";
  ASSERT_TRUE(saveProject(a.io, path).ok);

  Project b;
  // Project b gets its own data directory, so the extracted copy cannot be mixed up with files
  // from project a.
  b.io.userDataDir = makeTempDir("background-data");
  ProjectResult r = loadProject(b.io, path);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(b.doc.hasBackground, 1);
  ASSERT_FALSE(b.doc.backgroundTempFile.empty());
  EXPECT_EQ(b.doc.backgroundFile, b.doc.backgroundTempFile);
  // backgroundTempFile is a name relative to userDataDir, as the path joined below shows, and it
  // ends in ".tmp".
  EXPECT_EQ(b.doc.backgroundTempFile.substr(b.doc.backgroundTempFile.size() - 4), ".tmp");
  std::string extracted;
  ASSERT_TRUE(readWholeFile(b.io.userDataDir + "/" + b.doc.backgroundTempFile, extracted));
  EXPECT_EQ(extracted, bytes);

  // Saved again, the extracted copy is appended.
  const std::string again = dir + "/again.prj";
  ASSERT_TRUE(saveProject(b.io, again).ok);
  std::string one, two;
  readWholeFile(path, one);
  readWholeFile(again, two);
  // Resaving the loaded project appends the extracted copy, so both files are identical byte for
  // byte.
  EXPECT_EQ(one, two);
}

TEST(ProjectFile, TheImageStartsAfterTheEndMarkerTheReaderMeets) {
  // The marker's digits appear earlier as values: a terrain colour that is
  // the whole token, and inside the company's phone number.
  Project a;
  buildScene(a);
  a.doc.companyPhone = "+48 123123321";
  // buildScene added every terrain kind, so terrain()[0] exists.
  a.doc.terrain()[0]->colour = 12312332;
  const std::string dir = makeTempDir("marker");
  const std::string image = dir + "/site.bmp";
  // The image itself starts with a line that holds the marker and a CR LF.
  const std::string bytes = "BM\n12312332\r\n" + std::string(300, '\x5A');
  std::ofstream(image, std::ios::binary) << bytes;
  a.doc.hasBackground = 1;
  a.doc.backgroundFile = image;
  // The image is never part of the written text, so records is the exact prefix of the saved file.
  const std::string records = writeProjectText(a.io);
  const std::string path = dir + "/plan.prj";
  ASSERT_TRUE(saveProject(a.io, path).ok);

  // The same file with bare line feeds before the image reads the same.
  std::string lf = records;
  // Erasing the CR of each CR LF leaves the LF at the same index, where the next search starts, so
  // "a\r\nb" becomes "a\nb". The image bytes appended below are left as they are.
  for (size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at)) lf.erase(at, 1);
  const std::string lfPath = dir + "/plan-lf.prj";
  std::ofstream(lfPath, std::ios::binary) << lf << bytes;

  // Both files must give the same object count, keep the marker-valued colour and phone, and yield
  // the exact image bytes.
  for (const std::string& file : {path, lfPath}) {
    SCOPED_TRACE(file);
    Project b;
    b.io.userDataDir = makeTempDir("marker-data");
    ProjectResult r = loadProject(b.io, file);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(b.doc.objects().size(), a.doc.objects().size());
    EXPECT_EQ(b.doc.terrain()[0]->colour, 12312332u);
    EXPECT_EQ(b.doc.companyPhone, "+48 123123321");
    EXPECT_EQ(b.doc.hasBackground, 1);
    std::string extracted;
    ASSERT_TRUE(readWholeFile(b.io.userDataDir + "/" + b.doc.backgroundTempFile, extracted));
    EXPECT_EQ(extracted, bytes);
  }
}

// A static sprinkler whose nozzle is null must still write a record of full length. Every later
// object reads back with the same list code and section, which would not happen if the record were
// short and the fields after it shifted.
TEST(ProjectFile, AStaticSprinklerWithoutNozzleKeepsTheFileInStep) {
  Project a;
  buildScene(a);
  CWStaticSprinkler* body = nullptr;
  for (const auto& o : a.doc.objects())
    if (o->GetType() == kTypeStaticSprinkler) body = static_cast<CWStaticSprinkler*>(o.get());
  ASSERT_NE(body, nullptr);
  body->nozzle = nullptr;
  const std::string text = writeProjectText(a.io);

  Project b;
  ProjectResult r = readProjectText(b.io, text);
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(b.doc.objects().size(), a.doc.objects().size());
  for (size_t i = 0; i < a.doc.objects().size(); ++i) {
    EXPECT_EQ(b.doc.objects()[i]->listCode, a.doc.objects()[i]->listCode) << i;
    EXPECT_EQ(b.doc.objects()[i]->GetSectionNo(), a.doc.objects()[i]->GetSectionNo()) << i;
    if (a.doc.objects()[i].get() == body) {
      EXPECT_EQ(static_cast<CWStaticSprinkler&>(*b.doc.objects()[i]).nozzle, nullptr);
    }
  }
}

// The rotor's 2.5 and the spray's 2.75 differ from the source pressure of 3.0 set by buildScene.
// The written file lists such heads in a DP1 block, and reading evaluates each head at its own
// pressure.
TEST(ProjectFile, HeadsChosenForLessThanTheSourceKeepTheirPressure) {
  Project a;
  buildScene(a);
  CWSprinkler* rotor = nullptr;
  CWStaticSprinkler* spray = nullptr;
  for (const auto& o : a.doc.objects()) {
    if (o->GetType() == kTypeSprinkler && !rotor) rotor = static_cast<CWSprinkler*>(o.get());
    if (o->GetType() == kTypeStaticSprinkler && !spray) spray = static_cast<CWStaticSprinkler*>(o.get());
  }
  ASSERT_TRUE(rotor && spray);
  rotor->designPressure = 2.5f;
  // Evaluating at 2.5 and then at the source pressure leaves the source-pressure radius in the
  // rotor, so the reader must evaluate again at 2.5 to reach radiusAt25. The assertion below makes
  // sure the two radii differ, or the final check would pass at any pressure.
  rotor->EvaluateNozzle(rotor->nozzleNo, 2.5f);
  const float radiusAt25 = rotor->radiusNominalM;
  rotor->EvaluateNozzle(rotor->nozzleNo, a.doc.sourcePressure);
  ASSERT_NE(rotor->radiusNominalM, radiusAt25) << "the nozzle's table must differ between the two pressures";
  spray->designPressure = 2.75f;
  const std::string text = writeProjectText(a.io);
  // The block starts its own line with "DP1;", right after the line shown.
  ASSERT_NE(text.find("\r\n123442\r\nDP1;"), std::string::npos);

  // Read back: the rotor is evaluated at its own pressure, not the source's.
  Project b;
  ProjectResult r = readProjectText(b.io, text);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_TRUE(r.message.empty()) << r.message;
  // Only the first rotor and the first spray are taken; any pressure read back is non-zero, so the
  // == 0 checks stop at the first match.
  float rotorP = 0, sprayP = 0, rotorR = 0;
  for (const auto& o : b.doc.objects()) {
    if (o->GetType() == kTypeSprinkler && rotorP == 0) {
      rotorP = static_cast<CWSprinkler&>(*o).designPressure;
      rotorR = static_cast<CWSprinkler&>(*o).radiusNominalM;
    }
    if (o->GetType() == kTypeStaticSprinkler && sprayP == 0) sprayP = static_cast<CWStaticSprinkler&>(*o).designPressure;
  }
  EXPECT_FLOAT_EQ(rotorP, 2.5f);
  EXPECT_FLOAT_EQ(sprayP, 2.75f);
  EXPECT_FLOAT_EQ(rotorR, radiusAt25);
  // A second write reproduces the text, so the pressures of the individual heads survive another
  // save.
  EXPECT_EQ(writeProjectText(b.io), text);

  // A new source pressure puts every head at it.
  b.doc.sourcePressure = 3.5f;
  b.doc.applySourcePressure();
  for (const auto& o : b.doc.objects()) {
    if (o->GetType() == kTypeSprinkler) {
      EXPECT_EQ(static_cast<CWSprinkler&>(*o).designPressure, 0.0f);
    }
  }
  EXPECT_EQ(writeProjectText(b.io).find("DP1;"), std::string::npos);

  // A damaged block: said, and the heads at the source's pressure.
  for (const char* damaged : {"DP1;0=abc", "DP1;99999=2.5", "DP1;0=-1", "DP2;0=2.5", "DP1;0"}) {
    std::string broken = text;
    const size_t at = broken.find("DP1;");
    // Replaces from "DP1;" up to the CR LF of the same line, keeping the line end.
    broken.replace(at, broken.find("\r\n", at) - at, damaged);
    Project c;
    ProjectResult rc = readProjectText(c.io, broken);
    ASSERT_TRUE(rc.ok) << damaged;
    EXPECT_NE(rc.message.find("zraszacze pracuj"), std::string::npos) << damaged;
    for (const auto& o : c.doc.objects()) {
      if (o->GetType() == kTypeSprinkler) {
        EXPECT_EQ(static_cast<CWSprinkler&>(*o).designPressure, 0.0f) << damaged;
      }
    }
  }
}
