/*
 * Splits command-line words into positional words and options, and hands out option values as text
 * or as checked numbers. Options keeps the last value of each option in values_ and every
 * occurrence in order in all_; allowOnly checks the given names against a command's list.
 * applyCommonOptions turns --home, --user-data and --lang into environment settings and the report
 * language.
 */
#include "tools/cli/cli_options.h"

#include "platform/i18n.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace cli {

Options::Options(int argc, char** argv, int first, const std::vector<std::string>& valued) {
  for (int i = first; i < argc; ++i) {
    std::string arg = argv[i];
    // Only words longer than two characters that start with "--" are options, so a bare "--" is
    // kept as a positional word. "--name=value" splits at the first '='; a name in valued takes
    // the next word; any other name is a flag with an empty value.
    if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      std::string value;
      if (auto eq = arg.find('='); eq != std::string::npos) {
        value = arg.substr(eq + 1);
        arg.resize(eq);
      } else if (std::find(valued.begin(), valued.end(), arg) != valued.end()) {
        if (i + 1 >= argc) throw UsageError("option " + arg + " needs a value");
        value = argv[++i];
      }
      values_[arg] = value;
      all_.emplace_back(arg, value);
    } else if (arg == "-o") {
      if (i + 1 >= argc) throw UsageError("option -o needs a file name");
      // "-o" always takes the next word, and is stored only in values_, so values("-o") returns
      // nothing and allowOnly rejects it unless the command lists "-o".
      values_["-o"] = argv[++i];
    } else {
      positional_.push_back(arg);
    }
  }
}

std::optional<std::string> Options::value(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> Options::values(const std::string& name) const {
  std::vector<std::string> out;
  for (const auto& [key, value] : all_)
    if (key == name) out.push_back(value);
  return out;
}

std::optional<double> Options::number(const std::string& name) const {
  auto v = value(name);
  if (!v) return std::nullopt;
  double d = 0;
  auto r = std::from_chars(v->data(), v->data() + v->size(), d);
  // Rejects empty text, partial parses such as "1.5x" and infinite or NaN results.
  if (v->empty() || r.ec != std::errc() || r.ptr != v->data() + v->size() || !std::isfinite(d))
    throw UsageError("option " + name + " needs a number, not \"" + *v + "\"");
  return d;
}

void Options::allowOnly(const std::vector<std::string>& known) const {
  // values_ is a sorted map, so when several options are unknown the one reported is the first in
  // alphabetical order.
  for (const auto& [name, value] : values_)
    if (std::find(known.begin(), known.end(), name) == known.end()) throw UsageError("unknown option " + name);
}

void applyCommonOptions(const Options& options) {
  // The last argument, 1, overwrites any value the variable already has.
  if (auto home = options.value("--home")) setenv("VERDIMO_HOME", home->c_str(), 1);
  if (auto data = options.value("--user-data")) setenv("VERDIMO_USER_DATA", data->c_str(), 1);
  // The language of the reports for this run.
  if (auto lang = options.value("--lang")) {
    const auto language = platform::languageOfKey(*lang);
    // Any key that languageOfKey does not recognise is a usage error.
    if (!language) throw UsageError("--lang takes pl or en");
    platform::setReportsInEnglish(*language == platform::Language::english, false);
  }
}

}  // namespace cli
