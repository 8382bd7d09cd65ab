// The program's language: chosen from the command line, the user's setting
// and the desktop's locale; the English catalogue translating the model's
// messages, the reports' headings only when the reports are in English, and
// the files written the same in either language.

#include <gtest/gtest.h>

#include <fstream>

#include "document/graphic_plane.h"
#include "platform/i18n.h"
#include "platform/textcodec.h"
#include "reports/reports.h"
#include "startup/application.h"
#include "tests/catalogue_file_builder.h"
#include "tests/support/program.h"

using platform::Language;

TEST(Language, TheRunsTheUsersOrTheDesktops) {
  struct Case {
    const char* commandLine;
    const char* setting;
    const char* locale;
    Language want;
  };
  for (const Case& c : {Case{"", "", "pl_PL", Language::polish}, Case{"", "", "en_GB", Language::english},
                        Case{"", "", "en", Language::english}, Case{"", "", "de_DE", Language::polish},
                        Case{"", "", "C", Language::polish}, Case{"", "", "eno", Language::polish},
                        Case{"", "pl", "en_US", Language::polish}, Case{"", "en", "pl_PL", Language::english},
                        Case{"pl", "en", "en_US", Language::polish}, Case{"en", "", "pl_PL", Language::english},
                        Case{"fr", "xx", "en_US", Language::english}})
    EXPECT_EQ(platform::chooseLanguage(c.commandLine, c.setting, c.locale), c.want)
        << c.commandLine << "|" << c.setting << "|" << c.locale;
  EXPECT_EQ(platform::substituted("%2 z %1, %3", {"6", "2"}), "2 z 6, %3");
  EXPECT_EQ(platform::substituted("%1", {"%2", "x"}), "%2");
}

TEST(Language, EnglishTranslatesMessagesAndTheReportsOnlyWhenAsked) {
  testing_support::ensureGuiApplication();
  ASSERT_TRUE(testing_support::startProgramFresh("language"));
  // The user's choice is kept in the configuration.
  EXPECT_EQ(platform::languageSetting(), "");
  ASSERT_TRUE(platform::setLanguageSetting(Language::english));
  EXPECT_EQ(platform::languageSetting(), "en");
  ASSERT_TRUE(platform::setLanguageSetting(std::nullopt));
  EXPECT_EQ(platform::languageSetting(), "");

  const char* polish = "Projekt nie ma danych klimatu i gleby (Projektowanie > Klimat i gleba).";
  EXPECT_EQ(platform::trCp("Schedule", polish), platform::utf8ToCp1250(polish));
  ASSERT_TRUE(platform::englishCatalogueLoaded());
  ASSERT_TRUE(platform::installLanguage(Language::english));
  const std::string english = platform::trCp("Schedule", polish);
  EXPECT_NE(english, platform::utf8ToCp1250(polish));
  EXPECT_NE(english.find("climate"), std::string::npos) << english;

  // The reports stay Polish in an English program until asked.
  ASSERT_TRUE(openProject(testing_support::sampleProjectPath()).ok);
  CGraphicPlane& doc = *application().document;
  const std::string dir = testing_support::makeTempDir("language-reports");
  const auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  platform::setReportsInEnglish(false, false);
  ASSERT_TRUE(reports::writeReport(reports::ReportKind::Summary, doc, dir + "/pl.html"));
  platform::setReportsInEnglish(true, false);
  ASSERT_TRUE(reports::writeReport(reports::ReportKind::Summary, doc, dir + "/en.html"));
  platform::setReportsInEnglish(false, false);
  const std::string pl = read(dir + "/pl.html"), en = read(dir + "/en.html");
  EXPECT_NE(pl.find("KOSZTORYS ZBIORCZY"), std::string::npos);
  EXPECT_EQ(en.find("KOSZTORYS ZBIORCZY"), std::string::npos);
  EXPECT_NE(en.find("COST ESTIMATE"), std::string::npos);
  // The catalogue's names are the same in both.
  EXPECT_NE(en.find(doc.objects().front()->elementName().substr(0, 8)), std::string::npos);

  // The project file is the same in either language.
  ASSERT_TRUE(saveOpenProject(dir + "/en.prj").ok);
  ASSERT_TRUE(platform::installLanguage(Language::polish));
  ASSERT_TRUE(saveOpenProject(dir + "/pl.prj").ok);
  EXPECT_EQ(read(dir + "/en.prj"), read(dir + "/pl.prj"));
  EXPECT_EQ(platform::trCp("Schedule", polish), platform::utf8ToCp1250(polish));
  closeProject();
  shutDown();
}
