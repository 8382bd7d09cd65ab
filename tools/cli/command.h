#pragma once
// A verdimo-cli command as the program's one table of commands holds it: the
// word that names it, its lines of the usage and the function that runs it.
// Each group of commands gives its own table; main joins them, dispatches on
// the name and makes every help text from the same rows.

namespace cli {

struct Command {
  // The word after verdimo-cli.
  const char* name;
  // The command's lines of the usage, each line indented, ending in a newline.
  const char* help;
  // Runs the command; argv[1] is its name. Returns the exit status; a
  // UsageError or CommandError thrown is main's to report.
  int (*run)(int argc, char** argv);
};

}  // namespace cli
