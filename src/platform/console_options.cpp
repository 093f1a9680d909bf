/*
 * Scans every argument before acting on any. --help or -h and --version end the program with
 * status 0, and help wins when both appear. Any other argument ends it with the program's
 * bad-usage status after a message on err, and no argument at all lets it run.
 */
#include "platform/console_options.h"

#include <ostream>
#include <string>

namespace tess {

std::optional<int> HandleConsoleOptions(const ConsoleProgram& program, int argc, char** argv,
                                        std::ostream& out, std::ostream& err) {
  bool help = false;
  bool version = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      help = true;
    } else if (arg == "--version") {
      version = true;
    } else {
      // An empty argument counts as unexpected rather than as an unknown option.
      const char* what = !arg.empty() && arg[0] == '-' ? "unknown option" : "unexpected argument";
      err << program.name << ": " << what << " '" << arg << "'\nTry '" << program.name
          << " --help' for more.\n";
      return program.badUsageStatus;
    }
  }
  if (help) {
    out << program.help;
    return 0;
  }
  if (version) {
    out << program.name << " " << TESS_VERSION << "\n";
    return 0;
  }
  return std::nullopt;
}

}  // namespace tess
