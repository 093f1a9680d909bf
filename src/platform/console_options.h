// --help and --version for the console programs, which take no other argument.
#pragma once

#include <iosfwd>
#include <optional>

namespace tess {

struct ConsoleProgram {
  const char* name;
  const char* help;    // printed whole by --help
  int badUsageStatus;  // exit status for an argument the program does not take
};

// Reads the arguments. Returns the exit status when the program should end at
// once (help or version shown: 0; an unknown argument, named on err: badUsageStatus),
// nothing when it should run as usual.
std::optional<int> HandleConsoleOptions(const ConsoleProgram& program, int argc, char** argv,
                                        std::ostream& out, std::ostream& err);

}  // namespace tess
