// The tessconv program: main screen, question, file names and the conversions.
#pragma once

#include <iosfwd>

#include "platform/dos_files.h"
#include "translator/key_table.h"

namespace tess {

// The console as tessconv sees it: answers come line by line from `in`.
struct ConsoleIo {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;         // the one-line message of an error ending
  bool terminal = false;     // output is a terminal: clear the screen, box-drawing line, beep
  bool echoAnswers = false;  // input is not a terminal: show each answer after its question
};

// Runs until the empty answer or the end of input (0), or an error ending (1).
int RunTessconv(ConsoleIo& io, DosFiles& files, const KeyTable& table);

// The whole program on the process's own console, drives and key table.
int TessconvMain();

}  // namespace tess
