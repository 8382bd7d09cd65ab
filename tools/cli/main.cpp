// verdimo-cli: the Verdimo model without a window, for scripts and checks.

#include <cstdio>
#include <cstring>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "tools/cli/catalogue_commands.h"
#include "tools/cli/cli_options.h"
#include "tools/cli/command.h"
#include "tools/cli/design_commands.h"
#include "tools/cli/exchange_commands.h"
#include "tools/cli/project_commands.h"
#include "tools/cli/reports_commands.h"
#include "tools/cli/watering_commands.h"

namespace {

// Every command, group by group, in the order the help lists them: the one
// table the dispatch and every help text are made from.
const std::vector<cli::Command>& commands() {
  // Built once, on the first call, through the static local's initialiser. The groups are joined
  // in a fixed order, and findCommand returns the first match, so a later command that repeats a
  // name is never run.
  static const std::vector<cli::Command> all = [] {
    std::vector<cli::Command> table;
    for (std::span<const cli::Command> group : {cli::catalogueCommands(), cli::projectCommands(), cli::wateringCommands(),
                                                cli::designCommands(), cli::exchangeCommands(), cli::reportsCommands()})
      table.insert(table.end(), group.begin(), group.end());
    return table;
  }();
  return all;
}

const char kCommonOptions[] =
    "\n"
    "Common options: --home DIR (program folder), --user-data DIR, --catalogue FILE,\n"
    "--lang pl|en (the language of the reports and the printed sheet's captions).\n"
    "--help after a command tells about that command; --version prints the version.\n"
    "Exit status: 0 success, 1 failure, 2 wrong command line. See verdimo-cli(1).\n";

// With a null name the help of every command is included; with a name, only helps whose command
// has exactly that name. The common options are appended in both cases.
std::string usage(const char* only = nullptr) {
  std::string text = "usage: verdimo-cli COMMAND ...\n\n";
  for (const cli::Command& c : commands())
    if (!only || !std::strcmp(only, c.name)) text += c.help;
  return text + kCommonOptions;
}

bool isHelp(const char* arg) { return !std::strcmp(arg, "--help") || !std::strcmp(arg, "-h"); }

const cli::Command* findCommand(const char* name) {
  for (const cli::Command& c : commands())
    if (!std::strcmp(name, c.name)) return &c;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  // Without a command the usage goes to stderr with status 2, as for a wrong command line.
  if (argc < 2) {
    std::fputs(usage().c_str(), stderr);
    return 2;
  }
  if (isHelp(argv[1])) {
    std::fputs(usage().c_str(), stdout);
    return 0;
  }
  if (!std::strcmp(argv[1], "--version")) {
    std::printf("verdimo-cli %s\n", VERDIMO_VERSION);
    return 0;
  }
  // COMMAND --help (anywhere among its arguments) tells about the command.
  if (const cli::Command* c = findCommand(argv[1])) {
    // The scan starts after the command name, and a help flag wins before the command runs, even
    // when its other arguments would be refused.
    for (int i = 2; i < argc; ++i) {
      if (isHelp(argv[i])) {
        std::fputs(usage(c->name).c_str(), stdout);
        return 0;
      }
    }
  }
  try {
    // Reaching the throw means no command matched, so an unknown name takes the same path as a
    // wrong command line.
    if (const cli::Command* c = findCommand(argv[1])) return c->run(argc, argv);
    throw cli::UsageError("unknown command \"" + std::string(argv[1]) + "\"");
  } catch (const cli::UsageError& e) {
    // The lookup is repeated so the usage is narrowed to the command when it exists and covers
    // everything when the name was unknown.
    const cli::Command* c = findCommand(argv[1]);
    std::fprintf(stderr, "verdimo-cli: %s\n\n%s", e.what(), usage(c ? c->name : nullptr).c_str());
    return 2;
  } catch (const std::exception& e) {
    // Any other failure prints only its message, with no usage, and exits with 1.
    std::fprintf(stderr, "verdimo-cli: %s\n", e.what());
    return 1;
  }
}
