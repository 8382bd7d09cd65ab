// The table of sections: the colour file, the table's operations, deleting a
// section with the objects in it, and the project file block.

#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/replace_file.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "document/graphic_plane.h"
#include "objects/micro_sprinklers.h"
#include "objects/text_dimension.h"
#include "platform/message_sink.h"
#include "platform/textcodec.h"
#include "sections/section_list.h"
#include "settings/token_stream.h"

namespace fs = std::filesystem;
using platform::MessageAnswer;
using platform::RecordingMessageSink;

namespace {

// The red constant sits in the low byte and blue in the third. White is the colour of a fresh
// section and of "no section".
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// Each instance makes a directory named from the process id and a counter shared by all instances,
// so several in one process do not collide. The directory and its contents are removed on
// destruction.
class TempDir {
 public:
  TempDir() {
    path_ = fs::temp_directory_path() / ("verdimo_sections_" + std::to_string(::getpid()) + "_" + std::to_string(next_++));
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
  static inline int next_ = 0;
};

// Opened in binary with trunc, so the exact bytes are written with no newline translation and
// nothing is left from an earlier file.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// N = 3, then red, green and blue, little-endian.
const std::string kRgbSeq("\x03\x00\x00\x00"
                          "\xFF\x00\x00\x00"
                          "\x00\xFF\x00\x00"
                          "\x00\x00\xFF\x00",
                          16);

CWBase* addText(CGraphicPlane& doc) { return doc.addObject(kTypeText, std::make_unique<CWText>()); }

// Puts a new text object into the given section with the given colour.
CWBase* addInSection(CGraphicPlane& doc, int section, Colour colour) {
  CWBase* o = addText(doc);
  o->SetSectionColour(colour);
  o->SetSectionNo(section);
  return o;
}

// Serialises the list's project file block into a string.
std::string blockText(const CSectionList& list) {
  TokenWriter out;
  list.writeBlock(out);
  return out.text();
}

}  // namespace

// --- "seq.dat" -----------------------------------------------------------------

TEST(SectionColourFile, LoadsCountAndColoursThenANewProjectHasOneWhiteSection) {
  // loadFile() returns 0 on success; entries are numbered by position, take their colour from the
  // file and have empty descriptions.
  TempDir dir;
  writeBytes(dir.file("seq.dat"), kRgbSeq);
  CSectionList list;
  ASSERT_EQ(list.loadFile(dir.file("seq.dat")), 0);
  EXPECT_EQ(list.lastLoadStatus(), SeqFileStatus::Ok);
  ASSERT_EQ(list.count(), 3);
  ASSERT_EQ(list.items().size(), 3u);
  const Colour expected[] = {kRed, kGreen, kBlue};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list.item(i).nr, i);
    EXPECT_EQ(list.item(i).color, expected[i]);
    EXPECT_TRUE(list.item(i).desc.empty());
  }

  // reset() brings back a new project's state: one white section, section 0 current.
  list.reset();
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(list.item(0).color, kWhite);
  EXPECT_EQ(list.currentSection(), 0);
  EXPECT_EQ(list.currentColour(), kWhite);
}

TEST(SectionColourFile, MissingOrDamagedFilesFailAndLeaveAUsableTable) {
  TempDir dir;
  struct Case {
    const char* what;
    std::string bytes;  // nothing written when `missing`
    bool missing;
    SeqFileStatus status;
  };
  // The negative and huge counts must be refused before any colour is read. The bytes in these
  // cases follow the case names.
  const Case cases[] = {
      {"missing", "", true, SeqFileStatus::Missing},
      {"empty", "", false, SeqFileStatus::Damaged},
      {"count cut short", std::string("\x03\x00", 2), false, SeqFileStatus::Damaged},
      {"fewer colours than counted", kRgbSeq.substr(0, 12), false, SeqFileStatus::Damaged},
      {"negative count", std::string("\xFF\xFF\xFF\xFF\x00\x00\x00\x00", 8), false, SeqFileStatus::Damaged},
      {"huge count", std::string("\xFF\xFF\xFF\x7F\x00\x00\x00\x00", 8), false, SeqFileStatus::Damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.file(std::string(c.what) + ".dat");
    if (!c.missing) writeBytes(path, c.bytes);
    CSectionList list;
    // setCount(5) beforehand shows that a failed load does not keep the earlier table: it falls
    // back to one white section 0.
    list.setCount(5);
    EXPECT_EQ(list.loadFile(path), -1);
    EXPECT_EQ(list.lastLoadStatus(), c.status);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0).nr, 0);
    EXPECT_EQ(list.item(0).color, kWhite);
  }
}

TEST(SectionColourFile, TrailingBytesAreIgnoredAndAnEmptyTableStillGivesSectionZero) {
  TempDir dir;
  writeBytes(dir.file("long.dat"), kRgbSeq + "junk");
  std::vector<Colour> colours;
  // readSeqFile() reads only as many colours as the count gives, so the bytes after them are never
  // looked at.
  EXPECT_EQ(readSeqFile(dir.file("long.dat"), colours), SeqFileStatus::Ok);
  EXPECT_EQ(colours, (std::vector<Colour>{kRed, kGreen, kBlue}));

  // A file holding only a count and no colours loads as a table of zero sections. item(0) then
  // answers with an entry numbered -1.
  writeBytes(dir.file("none.dat"), std::string(4, '\0'));
  CSectionList list;
  ASSERT_EQ(list.loadFile(dir.file("none.dat")), 0);
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.item(0).nr, -1);  // no entry, and no access beyond the table
  list.reset();
  EXPECT_EQ(list.count(), 1);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.item(0).nr, 0);
}

TEST(SectionColourFile, WriterProducesTheFileLayoutAndShipsDistinctColours) {
  TempDir dir;
  ASSERT_TRUE(writeSeqFile(dir.file("seq.dat"), {kRed, kGreen, kBlue}));
  // The written bytes must equal kRgbSeq exactly: a little-endian count followed by one four-byte
  // colour each. The write goes through a temporary file that is gone afterwards.
  EXPECT_EQ(readBytes(dir.file("seq.dat")), kRgbSeq);
  EXPECT_FALSE(fs::exists(dir.file("seq.dat.tmp")));

  // The shipped defaults must have a zero top byte and a channel sum below 690, so none is taken
  // for white. Every pair must also be at least 60 apart in RGB distance, which is a squared sum
  // of 3600.
  const std::vector<Colour> defaults = defaultSectionColours();
  ASSERT_GE(defaults.size(), 20u);
  for (size_t i = 0; i < defaults.size(); ++i) {
    EXPECT_EQ(defaults[i] & 0xFF000000u, 0u);
    EXPECT_LT(platform::redOf(defaults[i]) + platform::greenOf(defaults[i]) + platform::blueOf(defaults[i]), 3 * 230)
        << "too close to white (no section): " << i;
    for (size_t j = i + 1; j < defaults.size(); ++j) {
      const int dr = platform::redOf(defaults[i]) - platform::redOf(defaults[j]);
      const int dg = platform::greenOf(defaults[i]) - platform::greenOf(defaults[j]);
      const int db = platform::blueOf(defaults[i]) - platform::blueOf(defaults[j]);
      EXPECT_GE(dr * dr + dg * dg + db * db, 60 * 60) << "colours " << i << " and " << j << " look alike";
    }
  }
  ASSERT_TRUE(writeSeqFile(dir.file("defaults.dat"), defaults));
  CSectionList list;
  ASSERT_EQ(list.loadFile(dir.file("defaults.dat")), 0);
  EXPECT_EQ(list.count(), static_cast<int>(defaults.size()));
  // Index 19 exists because at least 20 defaults were asserted above.
  EXPECT_EQ(list.item(19).color, defaults[19]);
}

TEST(SectionColourFile, AFailedWriteKeepsTheOldFile) {
  TempDir dir;
  writeBytes(dir.file("seq.dat"), kRgbSeq);
  fs::create_directory(platform::replaceTemporaryName(dir.file("seq.dat"), ::getpid()));  // the temporary file cannot be created
  EXPECT_FALSE(writeSeqFile(dir.file("seq.dat"), {kWhite}));
  EXPECT_EQ(readBytes(dir.file("seq.dat")), kRgbSeq);
  // A target in a folder that does not exist also fails instead of creating the path.
  EXPECT_FALSE(writeSeqFile(dir.file("no/such/folder/seq.dat"), {kWhite}));
}

// --- the table -----------------------------------------------------------------

TEST(SectionTable, SetCountGrowsWithSpareEntriesAndCutsToTheCount) {
  // A new list has one entry. setCount(3) grows it to the old size plus the count plus 30 spares
  // (1 + 3 + 30 = 34), each entry numbered by its index and white.
  CSectionList list;
  ASSERT_EQ(list.items().size(), 1u);
  list.setCount(3);
  EXPECT_EQ(list.count(), 3);
  ASSERT_EQ(list.items().size(), 1u + 3u + 30u);
  for (size_t i = 0; i < list.items().size(); ++i) {
    EXPECT_EQ(list.items()[i].nr, static_cast<int>(i));
    EXPECT_EQ(list.items()[i].color, kWhite);
  }
  list.setCount(2);
  // Shrinking cuts the table to exactly the count, dropping the spares.
  EXPECT_EQ(list.items().size(), 2u);
  // Counts a project cannot have are ignored.
  for (int bad : {0, -1, CSectionList::kMaxSections + 1}) {
    // Zero, negative and over-maximum counts leave both the count and the table untouched.
    list.setCount(bad);
    EXPECT_EQ(list.count(), 2) << bad;
  }
  // reset keeps the spare entries, cleaned.
  list.setCount(40);
  // Growth again adds count plus 30 to the current size: 2 + 40 + 30 = 72. reset() returns that
  // size, because it keeps and cleans the entries.
  EXPECT_EQ(list.items().size(), 2u + 40u + 30u);
  EXPECT_EQ(list.reset(), 72);
  EXPECT_EQ(list.count(), 1);
}

TEST(SectionTable, RemoveRenumbersAndFindFallsBackToAnEmptyEntry) {
  CSectionList list;
  list.setCount(4);
  // Removing section 1 of four shifts the later entries down and renumbers them 0..2.
  list.remove(1);
  EXPECT_EQ(list.count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list.item(i).nr, i);
  EXPECT_EQ(list.find(2).nr, 2);
  // find() looks up by section number and returns a reference into the table, not a copy.
  EXPECT_EQ(&list.find(2), &list.item(2));
  // Unknown numbers and indices outside the table give an entry numbered -1 instead of reading
  // past the end.
  EXPECT_EQ(list.find(12345).nr, -1);
  EXPECT_EQ(list.item(-1).nr, -1);
  EXPECT_EQ(list.item(1000).nr, -1);

  // The only section and unknown indices are never removed.
  list.remove(7);
  // Neither an out-of-range index nor the last remaining section is ever removed.
  list.remove(-1);
  EXPECT_EQ(list.count(), 3);
  CSectionList single;
  single.remove(0);
  EXPECT_EQ(single.count(), 1);
}

// --- sections and the objects of a project ---------------------------------------

class SectionsOfAProject : public ::testing::Test {
 protected:
  // Sections 1..4 (numbers 0..3) with two objects each, and one object in none.
  void SetUp() override {
    // Sections 0..3 get the greys 0x101010 to 0x404040 (section 2 gets 0x303030).
    // refreshFromObjects() then copies each section's colour from its objects into the table.
    list.setCount(4);
    for (int s = 0; s < 4; ++s) {
      colours[s] = 0x101010u * static_cast<Colour>(s + 1);
      for (int k = 0; k < 2; ++k) members[s][k] = addInSection(doc, s, colours[s]);
    }
    outsider = addText(doc);
    list.refreshFromObjects(doc);
  }

  CGraphicPlane doc;
  CSectionList list;
  Colour colours[4] = {};
  CWBase* members[4][2] = {};
  CWBase* outsider = nullptr;
};

TEST_F(SectionsOfAProject, DeletingASectionRenumbersObjectsAndTable) {
  RecordingMessageSink sink;
  // Section 1 is current before it is deleted, so the current section must fall back to 0 and take
  // section 0's colour.
  list.select(1);
  // deleteSection() first asks an OK/Cancel question, caught by the sink; with the sink's default
  // answer the deletion goes ahead.
  ASSERT_TRUE(list.deleteSection(doc, 1));

  ASSERT_EQ(sink.shown.size(), 1u);
  // Expected texts are converted to cp1250 because the shown messages are compared in that
  // encoding.
  EXPECT_EQ(sink.shown[0].text,
            platform::utf8ToCp1250("Usunięcie tej sekcji spowoduje zmiany w raportach i przenumerowanie sekcji!"));
  EXPECT_EQ(sink.shown[0].caption, "Uwaga !!");
  EXPECT_EQ(sink.shown[0].buttons, platform::MessageButtons::OkCancel);

  for (CWBase* o : members[0]) {
    EXPECT_EQ(o->GetSectionNo(), 0);
    EXPECT_EQ(o->sectionColour, colours[0]);
  }
  // Objects of the deleted section lose both their number and their colour. Objects in higher
  // sections move down one number and keep their colour.
  for (CWBase* o : members[1]) {
    EXPECT_EQ(o->GetSectionNo(), kNoSection);
    EXPECT_EQ(o->HasSectionColour(), 0);
  }
  for (int s = 2; s < 4; ++s)
    for (CWBase* o : members[s]) {
      EXPECT_EQ(o->GetSectionNo(), s - 1);
      EXPECT_EQ(o->sectionColour, colours[s]);
    }
  EXPECT_EQ(outsider->GetSectionNo(), kNoSection);
  EXPECT_EQ(outsider->HasSectionColour(), 0);

  ASSERT_EQ(list.count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list.item(i).nr, i);
  // Table entries shift with their colours: the old sections 2 and 3 now sit at indices 1 and 2.
  EXPECT_EQ(list.item(1).color, colours[2]);
  EXPECT_EQ(list.item(2).color, colours[3]);
  EXPECT_EQ(list.currentSection(), 0);
  EXPECT_EQ(list.currentColour(), colours[0]);
}

TEST_F(SectionsOfAProject, CancelTheOnlySectionOrAnUnknownOneDeleteNothing) {
  RecordingMessageSink sink;
  sink.answer = MessageAnswer::Cancel;
  // A Cancel answer makes deleteSection() return false and changes neither the table nor any
  // object.
  EXPECT_FALSE(list.deleteSection(doc, 2));
  EXPECT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(list.count(), 4);
  EXPECT_EQ(members[2][0]->GetSectionNo(), 2);

  sink.answer = MessageAnswer::Ok;
  // Index 4 is past the four sections and -1 is negative; both are refused before any question is
  // asked.
  EXPECT_FALSE(list.deleteSection(doc, 4));
  EXPECT_FALSE(list.deleteSection(doc, -1));
  list.reset();
  // After reset() the only section remains, and deleting it is refused as well.
  EXPECT_FALSE(list.deleteSection(doc, 0));
  EXPECT_EQ(sink.shown.size(), 1u);  // no question for these
  EXPECT_EQ(members[0][0]->GetSectionNo(), 0);
}

TEST_F(SectionsOfAProject, DescribingASectionRecoloursItsObjectsOnly) {
  list.select(2);
  const std::string longName(150, 'x');
  // A 150-character name is cut to kMaxDescription. The colour goes to the table entry and to the
  // objects of that section only.
  ASSERT_TRUE(list.describeSection(doc, 2, longName, kRed));
  EXPECT_EQ(list.item(2).desc, std::string(CSectionList::kMaxDescription, 'x'));
  EXPECT_EQ(list.item(2).color, kRed);
  EXPECT_EQ(members[2][0]->sectionColour, kRed);
  EXPECT_EQ(members[2][1]->sectionColour, kRed);
  EXPECT_EQ(members[3][0]->sectionColour, colours[3]);
  EXPECT_EQ(outsider->HasSectionColour(), 0);
  // The current colour follows because section 2 is the current one.
  EXPECT_EQ(list.currentColour(), kRed);

  // A section that is not the current one leaves the current colour alone.
  ASSERT_TRUE(list.describeSection(doc, 0, "Rabaty", kBlue));
  EXPECT_EQ(list.currentSection(), 2);
  EXPECT_EQ(list.currentColour(), kRed);
  // Index 4 lies outside the four sections, so describing it fails.
  EXPECT_FALSE(list.describeSection(doc, 4, "poza tabelą", kBlue));
}

TEST_F(SectionsOfAProject, ColoursComeBackFromTheObjectsTheLastOneWinning) {
  CSectionList fresh;
  fresh.setCount(4);
  // The two objects of section 1 now disagree. The later-added one is green, and green must end up
  // in the table.
  members[1][1]->SetSectionColour(kGreen);
  fresh.refreshFromObjects(doc);
  EXPECT_EQ(fresh.item(0).color, colours[0]);
  EXPECT_EQ(fresh.item(1).color, kGreen);
  EXPECT_EQ(fresh.item(3).color, colours[3]);
}

TEST(SectionMarking, ANewSectionIsCurrentAndReceivesClickedObjects) {
  RecordingMessageSink sink;
  CGraphicPlane doc;
  CSectionList list;
  CWBase* text = addText(doc);
  // addSection() returns the new section's index and makes it current.
  ASSERT_EQ(list.addSection(), 1);
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list.currentSection(), 1);
  list.describeSection(doc, 1, "", kBlue);
  // assignToCurrent() gives the object the current number and that section's colour; an ordinary
  // object shows no message.
  list.assignToCurrent(doc, *text);
  EXPECT_EQ(text->GetSectionNo(), 1);
  EXPECT_EQ(text->HasSectionColour(), 1);
  EXPECT_EQ(text->sectionColour, kBlue);
  EXPECT_TRUE(sink.shown.empty());
}

TEST(SectionMarking, AConsumerBeyondTheSourceCapacityIsReportedAndStays) {
  RecordingMessageSink sink;
  CGraphicPlane doc;
  doc.sourceCapacity = 1.0f;
  CSectionList list;
  // clone() copies the unit before it is moved into the document, so both consumers draw 0.6.
  auto unit = std::make_unique<CWRwsSprinkler>();
  unit->flow = 0.6f;
  CWBase* first = doc.addObject(kTypeRws, unit->clone());
  CWBase* second = doc.addObject(kTypeRws, std::move(unit));
  CWBase* text = addText(doc);

  list.assignToCurrent(doc, *first);
  EXPECT_TRUE(sink.shown.empty());
  // The second consumer raises the draw to 1.2, above the capacity of 1.0. The message is shown,
  // but the object still joins section 0.
  list.assignToCurrent(doc, *second);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].text, platform::utf8ToCp1250("Przekroczono wydajność żródła wody"));
  EXPECT_EQ(sink.shown[0].caption, "Informacja");
  EXPECT_EQ(second->GetSectionNo(), 0);
  // Objects that draw no water are never checked.
  list.assignToCurrent(doc, *text);
  // The text object draws no water, so no second message appears.
  EXPECT_EQ(sink.shown.size(), 1u);
}

// --- the project file block -------------------------------------------------------

TEST(SectionBlock, DescriptionsRoundTripWithSpacesAsBars) {
  CGraphicPlane doc;
  CSectionList list;
  list.addSection();
  list.describeSection(doc, 0, platform::utf8ToCp1250("Trawnik przód"), kRed);
  // After the count each section is one token: spaces become bars and an empty description becomes
  // EMPTY_DESC.
  EXPECT_EQ(blockText(list), "2\r\n" + platform::utf8ToCp1250("Trawnik|przód") + "\r\nEMPTY_DESC\r\n");

  CSectionList read;
  const std::string file = blockText(list) + "123325\r\n";
  TokenReader in(file);
  ASSERT_TRUE(read.readBlock(in));
  EXPECT_EQ(read.count(), 2);
  EXPECT_EQ(read.item(0).desc, platform::utf8ToCp1250("Trawnik przód"));
  EXPECT_EQ(read.item(1).desc, "");
  EXPECT_EQ(read.item(0).color, kWhite);  // colours come from the objects
  EXPECT_EQ(in.readInt(), 123325);        // the next record follows intact
}

// Bars in a description come back as spaces, so a bar never survives; tabs, CR and LF each come
// back as a space too.
TEST(SectionBlock, BarsBlanksAndLongTokensReadBackSafely) {
  CGraphicPlane doc;
  CSectionList list;
  list.setCount(3);
  list.describeSection(doc, 0, "a|b", 0);
  list.describeSection(doc, 1, "tab\there\r\nnew line", 0);
  list.describeSection(doc, 2, "x", 0);
  CSectionList read;
  const std::string file = blockText(list);
  TokenReader in(file);
  ASSERT_TRUE(read.readBlock(in));
  EXPECT_EQ(read.item(0).desc, "a b");
  EXPECT_EQ(read.item(1).desc, "tab here  new line");
  EXPECT_EQ(read.item(2).desc, "x");

  // A token longer than a description is cut, not split into two.
  const std::string longFile = "2\r\n" + std::string(300, 'y') + "\r\nz\r\n";
  // A 300-character token is cut to kMaxStoredDescription yet counts as one description, so "z"
  // still lands in the second entry.
  TokenReader longIn(longFile);
  ASSERT_TRUE(read.readBlock(longIn));
  EXPECT_EQ(read.item(0).desc, std::string(CSectionList::kMaxStoredDescription, 'y'));
  EXPECT_EQ(read.item(1).desc, "z");
}

TEST(SectionBlock, DamagedBlocksAreRejectedAndTheTableKept) {
  // The cases are empty input, a zero count, a negative count, a very large count and fewer tokens
  // than counted. In each readBlock() returns false and the table keeps its count and
  // descriptions.
  const char* damaged[] = {"", "0\r\n", "-2\r\nA\r\nB\r\n", "10001\r\nA\r\n", "3\r\nA\r\nB\r\n"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    CGraphicPlane doc;
    CSectionList list;
    list.setCount(2);
    list.describeSection(doc, 1, "Kroplowa", kGreen);
    TokenReader in(text);
    EXPECT_FALSE(list.readBlock(in));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1).desc, "Kroplowa");
  }
}
