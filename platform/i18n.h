#pragma once
// The program's language. Its texts are written in Polish in the sources
// and shown through Qt's translation system: Polish as written, or English
// from the catalogue "Translations/verdimo_en.qm" of the program folder.
//
// The language follows the desktop's locale (English for an English locale,
// Polish for every other), unless the user chose one in the preferences
// (kept in the user's configuration, never in "wnd.ini") or a command line
// says "--lang pl|en" for one run. What the files hold never changes with
// it; the reports stay Polish unless "Raporty po angielsku" is on.
//
// The model's own texts (its messages, its reports' headings) are marked in
// the sources with trCp and reportText, which lupdate reads as it reads
// QCoreApplication::translate, so that the catalogue holds them too.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Marks a text of a table for lupdate where it is written; it is translated
// where it is used (as Qt's own macro does, for code without Qt).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace platform {

enum class Language { polish, english };

// "pl", "en"; and back (nothing for another word).
const char* languageKey(Language l);
std::optional<Language> languageOfKey(std::string_view key);

// The language of a run: `commandLine` when it names one, else `setting`,
// else English for a locale of the English language ("en", "en_GB", ...)
// and Polish for every other.
Language chooseLanguage(std::string_view commandLine, std::string_view setting, std::string_view localeName);

// The user's choice of "Język / Language" ("" when none), and storing it.
std::string languageSetting();
bool setLanguageSetting(std::optional<Language> language);

// "Raporty po angielsku / Reports in English", kept in the user's
// configuration; a run's `--lang` of verdimo-cli sets it for that run.
bool reportsInEnglish();
void setReportsInEnglish(bool on, bool remember);

// Loads the catalogue of `language` into the running application: English
// from the program folder's "Translations/verdimo_en.qm". False when it
// cannot be read (the texts then stay Polish).
bool installLanguage(Language language);
// The language whose catalogue is installed.
Language currentLanguage();
// Whether the English catalogue is loaded (the program's, or the reports').
bool englishCatalogueLoaded();

// A text of the program as the user reads it, in Windows-1250: the Polish
// source's translation in `context`. A text with values has `%1` ... `%9`
// and goes through `substituted` (lupdate reads the call of two arguments
// only).
std::string trCp(const char* context, const char* polishUtf8);

// `text` with `%1` ... `%9` replaced by `args` in order.
std::string substituted(std::string text, std::initializer_list<std::string> args);

// A heading or caption of the reports and of the printed sheet: Polish, or
// its English translation when the reports are in English; Windows-1250.
// (`context` is "Reports" wherever it is used: lupdate reads the call as a
// translation of its own.)
std::string reportText(const char* context, const char* polishUtf8);

}  // namespace platform
