/*
 * Entry point of tessconv. Command-line options are handled first; when that gives no status, the
 * interactive converter runs and its result becomes the exit status.
 */
#include <iostream>

#include "platform/console_options.h"
#include "translator/tessconv.h"

namespace {

constexpr int kBadUsage = 2;

// In the pipe example the answers are "t", then "DEMO" as the input, then an empty output name so
// DEMO's base name is reused, then an empty answer at the next main screen, which quits.
constexpr char kHelp[] =
    "usage: tessconv [--help | --version]\n"
    "Turns a macro file recorded by tessary (NAME.MCR) into a text file that names\n"
    "every key (NAME.TXT), and an edited text file back into a macro file.\n"
    "The questions are asked on standard input, one line each, so a pipe can\n"
    "answer them:  printf 't\\nDEMO\\n\\n\\n' | tessconv\n"
    "Key names come from KEYTBL.DAT: the current folder first, then the data folder.\n"
    "\n"
    "Environment:\n"
    "  TESSARY_DRIVE_<L>  host folder of DOS drive L (A-Z); unset: the current folder\n"
    "  TESSARY_DATA       folder of the fixed data files\n"
    "\n"
    "Exit status: 0 on a normal end, 1 with a one-line message on a failure,\n"
    "2 for a bad command line.\n";

}  // namespace

int main(int argc, char** argv) {
  const tess::ConsoleProgram program{"tessconv", kHelp, kBadUsage};
  if (const auto status = tess::HandleConsoleOptions(program, argc, argv, std::cout, std::cerr)) {
    return *status;
  }
  return tess::TessconvMain();
}
