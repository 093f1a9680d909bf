/*
 * Entry point of dayset. The shared console option handling deals with --help, --version and a bad
 * command line, each with its own status. Only when it returns no status does the date program
 * run.
 */
#include <iostream>

#include "dayset/dayset.h"
#include "platform/console_options.h"

namespace {

// 2 already means "date kept, system date not set".
constexpr int kBadUsage = 64;

// The exit statuses listed here must agree with kDaysetDone, kDaysetKeptOnly and kDaysetFailed in
// dayset.h, and with kBadUsage above.
constexpr char kHelp[] =
    "usage: dayset [--help | --version]\n"
    "Keeps a date from one run to the next as the modification date of its own\n"
    "program file, shows it (or the system date when that is later), asks for a\n"
    "new date and sets the system date to the one chosen.\n"
    "Answers: Enter takes the shown date, 15 the 15th of the shown month, 4/1 that\n"
    "month and day in the shown year, 4/1/88 or 12-31-1999 a full date.\n"
    "\n"
    "Setting the system date needs root or the CAP_SYS_TIME capability; keeping\n"
    "the date needs the program file to be yours (install a copy in a folder of\n"
    "your own, such as ~/.local/bin).\n"
    "\n"
    "Environment:\n"
    "  DAYSET_TEST_CLOCK  a file that stands in for the system clock (for tests)\n"
    "\n"
    "Exit status: 0 date set and kept; 2 kept, but the system date was not set;\n"
    "1 nothing kept; 64 a bad command line.\n";

}  // namespace

int main(int argc, char** argv) {
  const tess::ConsoleProgram program{"dayset", kHelp, kBadUsage};
  // An engaged status ends the program before any date is read or set.
  if (const auto status = tess::HandleConsoleOptions(program, argc, argv, std::cout, std::cerr)) {
    return *status;
  }
  return tess::DaysetMain();
}
