/*
 * Keeps the run's language choices and turns Polish source texts into Windows-1250 text for the
 * user or for a report. The program's language is a plain global set by installLanguage and read
 * by trCp. The reports' English is a separate flag, read lazily from the configuration store into
 * an atomic and read by reportText, which asks the English catalogue directly instead of going
 * through the application's translators. Both paths share one lazily loaded catalogue, so reports
 * can be English while the program stays Polish.
 */
#include "platform/i18n.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/folders.h"
#include "platform/registry_store.h"
#include "platform/textcodec.h"

namespace platform {

namespace {

constexpr const char* kLanguageValue = "Language";
constexpr const char* kReportsValue = "ReportsInEnglish";

Language current = Language::polish;
// Whether the reports are in English: -1 until the setting is read (once:
// the sheet and the plan's labels ask while they are drawn, on the drawing
// threads too), then 0 or 1.
std::atomic<int> reportsEnglish{-1};

// The English catalogue, read once; installed into the application when the
// program speaks English, asked directly for the reports' English.
QTranslator* englishCatalogue() {
  // The lambda runs only on the first call. A catalogue that fails to load leaves a null pointer,
  // and later calls see that null without trying the file again.
  static std::unique_ptr<QTranslator> catalogue = [] {
    auto t = std::make_unique<QTranslator>();
    const QString folder = QString::fromStdString(joinPath(programDir(), "Translations"));
    if (!t->load(QStringLiteral("verdimo_en"), folder)) t.reset();
    return t;
  }();
  return catalogue.get();
}

}  // namespace

std::string substituted(std::string text, std::initializer_list<std::string> args) {
  // Every mark found in the text as it was written, so that an argument
  // holding "%2" is never taken for a mark.
  std::string out;
  out.reserve(text.size());
  const std::vector<std::string> values(args);
  // Example: "%1 of %2" with {"a%2", "b"} gives "a%2 of b", because only the original text is
  // scanned. "%3" with two arguments, "%0", and a "%" at the very end are copied unchanged.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(text[i + 1] - '1');
      if (n < values.size()) {
        out += values[n];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

const char* languageKey(Language l) { return l == Language::english ? "en" : "pl"; }

std::optional<Language> languageOfKey(std::string_view key) {
  if (key == "pl") return Language::polish;
  if (key == "en") return Language::english;
  return std::nullopt;
}

Language chooseLanguage(std::string_view commandLine, std::string_view setting, std::string_view localeName) {
  if (const auto l = languageOfKey(commandLine)) return *l;
  if (const auto l = languageOfKey(setting)) return *l;
  // Only the first two letters and the next separator count. "en", "en_GB", "en-US" and "en.UTF-8"
  // give English; "eng" and an empty locale give Polish.
  const bool english = localeName.substr(0, 2) == "en" && (localeName.size() == 2 || localeName[2] == '_' ||
                                                            localeName[2] == '-' || localeName[2] == '.');
  return english ? Language::english : Language::polish;
}

std::string languageSetting() {
  std::string text;
  // A stored value that is not a known key reads as no choice, so chooseLanguage falls through to
  // the locale.
  if (!readRegistryValue(kLanguageValue, text) || !languageOfKey(text)) return {};
  return text;
}

bool setLanguageSetting(std::optional<Language> language) {
  // No language writes an empty string, which languageSetting reads back as no choice.
  return writeRegistryValue(kLanguageValue, language ? languageKey(*language) : "");
}

bool reportsInEnglish() {
  // Two callers that both see -1 may each read the store; the flag ends holding one of their
  // results.
  int state = reportsEnglish.load();
  if (state < 0) {
    std::string text;
    state = readRegistryValue(kReportsValue, text) && text == "1" ? 1 : 0;
    reportsEnglish.store(state);
  }
  return state == 1;
}

void setReportsInEnglish(bool on, bool remember) {
  // Once set here, the flag stops any later lazy read, because reportsInEnglish reads the store
  // only while the flag is -1.
  reportsEnglish.store(on ? 1 : 0);
  if (remember) writeRegistryValue(kReportsValue, on ? "1" : "0");
}

bool installLanguage(Language language) {
  // Records whether installTranslator succeeded, so the catalogue is installed at most once and
  // removed only when it was installed.
  static bool installed = false;
  if (language == Language::polish) {
    if (installed && englishCatalogue()) QCoreApplication::removeTranslator(englishCatalogue());
    installed = false;
    current = Language::polish;
    return true;
  }
  QTranslator* english = englishCatalogue();
  if (!english) return false;
  if (!installed) installed = QCoreApplication::installTranslator(english);
  // A failed install leaves the current language Polish, so trCp keeps returning the source text.
  current = installed ? Language::english : Language::polish;
  return installed;
}

Language currentLanguage() { return current; }

bool englishCatalogueLoaded() { return englishCatalogue() != nullptr; }

std::string trCp(const char* context, const char* polishUtf8) {
  // Polish skips Qt's lookup entirely. Otherwise the application's installed translators answer,
  // and Qt returns the source text when none of them has it.
  if (current == Language::polish) return utf8ToCp1250(polishUtf8);
  return utf8ToCp1250(QCoreApplication::translate(context, polishUtf8).toStdString());
}

std::string reportText(const char* context, const char* polishUtf8) {
  if (!reportsInEnglish()) return utf8ToCp1250(polishUtf8);
  QTranslator* english = englishCatalogue();
  const QString t = english ? english->translate(context, polishUtf8) : QString();
  // An empty translation means the catalogue lacks the text, so the Polish source is used instead.
  return utf8ToCp1250(t.isEmpty() ? std::string(polishUtf8) : t.toStdString());
}

}  // namespace platform
