/*
 * Runs the interactive converter. Session::Run asks for a direction, and Convert asks for the
 * input and output names; a one-letter input answer lists that drive and makes it the default.
 * CompleteNames fills in the names, and ConvertFiles maps them to host paths, reads the input,
 * converts it through the key table and writes the result with ReplaceFile. A failure there comes
 * back as an Ending, whose message goes to the error stream and ends the program with status 1.
 * The end of input during the name questions sets inputEnded_, which makes Run return 0 after that
 * pass.
 */
#include "translator/tessconv.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/safe_write.h"
#include "translator/file_names.h"
#include "translator/macro_text.h"

namespace tess {

namespace {

namespace fs = std::filesystem;

constexpr int kErrorEnd = 1;

// Why a conversion ended the program; the message is one line.
struct Ending {
  std::string message;
};

void ShowMainScreen(ConsoleIo& io) {
  // On a terminal the escape sequence homes the cursor and clears the screen, and the rule is
  // drawn with box-drawing characters; other output gets plain dashes.
  if (io.terminal) io.out << "\x1b[H\x1b[2J";
  std::string rule;
  for (int i = 0; i < 80; ++i) rule += io.terminal ? "\u2500" : "-";
  io.out << std::string(35, ' ') << "TESSCONV\n"
         << rule << "\n"
         << "File Translation/Conversion Program for use with TESSARY macro (.MCR) files\n\n"
         << "Macro files can be converted to pure text files using information in KEYTBL.DAT\n"
         << "for easier editing and then converted back to macro file form to be run in\n"
         << "TESSARY vers. 3.20 or later.\n\n";
}

// Asks a question and reads the answer; none at the end of input.
std::optional<std::string> Ask(ConsoleIo& io, const std::string& question) {
  io.out << question << "? " << std::flush;
  std::string answer;
  if (!std::getline(io.in, answer)) {
    io.out << "\n";
    return std::nullopt;
  }
  // Drops a trailing CR so that answers piped with CRLF line ends match typed ones; for example,
  // "t\r" still picks text.
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  // With piped input nothing shows the answer, so it is written after the question.
  if (io.echoAnswers) io.out << answer;
  io.out << "\n";
  return answer;
}

std::optional<Direction> DirectionOf(const std::string& answer) {
  // Only a single T or M in either case is accepted; "text" or " t" gives no direction.
  if (answer == "T" || answer == "t") return Direction::kToText;
  if (answer == "M" || answer == "m") return Direction::kToMacro;
  return std::nullopt;
}

std::string InputKind(Direction d) {
  return d == Direction::kToText ? "macro" : "text";
}
std::string OutputKind(Direction d) {
  return d == Direction::kToText ? "text" : "macro";
}

std::string DosErrorMessage(const DosError& e, const std::string& name) {
  switch (e.kind()) {
    case ErrorKind::kBadFileName:
      return name + " - Bad file name";
    case ErrorKind::kFileNotFound:
      return name + " - File not found";
    case ErrorKind::kDriveNotReady:
      return name + " - Drive not ready";
    case ErrorKind::kDiskFull:
      return name + " - Disk full";
    case ErrorKind::kWriteProtected:
      return name + " - Write protected";
    // Other kinds keep the error's own text. Every branch starts with the name and " - ", and
    // WriteOutput relies on that when it cuts the prefix off.
    default:
      return name + " - " + e.what();
  }
}

class Session {
 public:
  Session(ConsoleIo& io, DosFiles& files, const KeyTable& table)
      : io_(io), files_(files), table_(table) {}
  int Run();

 private:
  std::optional<std::string> AskInputName(Direction d);
  void ListDrive(Direction d, char letter);
  std::optional<Ending> Convert(Direction d);
  std::optional<Ending> ConvertFiles(Direction d, const ConversionNames& names);
  std::optional<Ending> WriteOutput(const fs::path& path, const std::string& name,
                                    const std::string& bytes);

  ConsoleIo& io_;
  DosFiles& files_;
  const KeyTable& table_;
  std::string defaultDrive_;
  // Set when input ends during the name questions, so that Run stops after the current pass.
  bool inputEnded_ = false;
};

int Session::Run() {
  for (;;) {
    ShowMainScreen(io_);
    const auto answer = Ask(io_, "Create <T>ext file from macro or <M>acro file from text [QUIT]");
    // An empty answer takes the bracketed QUIT default, and end of input also ends with 0.
    if (!answer || answer->empty()) return 0;
    const auto direction = DirectionOf(*answer);
    if (!direction) {
      if (io_.terminal) io_.out << '\a' << std::flush;
      continue;
    }
    if (const auto ending = Convert(*direction)) {
      io_.err << ending->message << "\n";
      return kErrorEnd;
    }
    if (inputEnded_) return 0;
  }
}

std::optional<std::string> Session::AskInputName(Direction d) {
  for (;;) {
    io_.out << "\n";
    auto name = Ask(io_, "Enter " + InputKind(d) + " (input) file name");
    // Any one-character answer is taken as a drive letter. That drive is listed, the letter plus a
    // colon becomes the default drive for this and later conversions, and the question is asked
    // again.
    if (!name || name->size() != 1) return name;
    io_.out << "\n";
    ListDrive(d, (*name)[0]);
    defaultDrive_ = *name + ":";
  }
}

void Session::ListDrive(Direction d, char letter) {
  const std::string pattern = ListingPattern(d, letter);
  std::vector<std::string> names;
  try {
    names = files_.MatchFiles(pattern);
  } catch (const DosError& e) {
    io_.out << DosErrorMessage(e, pattern) << "\n";
    return;
  }
  if (names.empty()) io_.out << "File not found\n";
  for (const std::string& line : ListingLines(names)) io_.out << line << "\n";
}

std::optional<Ending> Session::Convert(Direction d) {
  const auto input = AskInputName(d);
  if (!input) {
    inputEnded_ = true;
    return std::nullopt;
  }
  const auto output = Ask(io_, "Enter " + OutputKind(d) + " (output) file name");
  if (!output) {
    inputEnded_ = true;
    return std::nullopt;
  }
  io_.out << "\n";
  const ConversionNames names = CompleteNames(d, *input, *output, defaultDrive_);
  io_.out << "\n"
          << (d == Direction::kToText ? "Creating text file from macro file"
                                      : "Creating macro file from text file")
          << "\n";
  return ConvertFiles(d, names);
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::error_code ec;
  // A directory or a missing path gives none, which ConvertFiles reports as File not found.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return std::nullopt;
  return bytes;
}

std::optional<Ending> Session::ConvertFiles(Direction d, const ConversionNames& names) {
  fs::path inPath;
  fs::path outPath;
  try {
    inPath = files_.HostPath(names.inputName);
  } catch (const DosError& e) {
    return Ending{DosErrorMessage(e, names.inputName)};
  }
  try {
    outPath = files_.HostPath(names.outputName);
  } catch (const DosError& e) {
    return Ending{DosErrorMessage(e, names.outputName)};
  }
  const auto input = ReadWholeFile(inPath);
  if (!input) return Ending{names.inputName + " - File not found"};
  std::error_code ec;
  // With an error code, equivalent reports false when the output does not exist yet. So only an
  // existing output that is the same file as the input stops here.
  if (fs::equivalent(inPath, outPath, ec)) {
    return Ending{names.outputName + " - would replace the input file; choose another name"};
  }
  if (d == Direction::kToText) {
    // Conversion to text has no failing case; notes about unnamed scan codes are shown before the
    // file is written.
    const MacroToTextResult result = MacroToText(*input, table_);
    for (const std::string& note : result.notes) io_.out << note << "\n";
    return WriteOutput(outPath, names.outputName, result.text);
  }
  const TextToMacroResult result = TextToMacro(*input, table_);
  // On a conversion error an existing output is left alone. With no output yet, the lines
  // converted before the error are still written, and then the error ends the program.
  if (result.error != TextError::kNone && fs::exists(outPath, ec)) {
    // A good older output is worth more than the part converted so far.
    return Ending{ErrorMessage(result) + "; " + names.outputName + " is kept as it was"};
  }
  if (auto ending = WriteOutput(outPath, names.outputName, result.macro)) return ending;
  if (result.error != TextError::kNone) return Ending{ErrorMessage(result)};
  return std::nullopt;
}

// The safe write of the file layer: a failed write leaves the old file as it was.
std::optional<Ending> Session::WriteOutput(const fs::path& path, const std::string& name,
                                           const std::string& bytes) {
  try {
    ReplaceFile(path, bytes);
  } catch (const DosError& e) {
    // "NAME - Disk full" becomes "NAME - cannot be written: Disk full".
    return Ending{name +
                  " - cannot be written: " + DosErrorMessage(e, name).substr(name.size() + 3)};
  }
  return std::nullopt;
}

}  // namespace

int RunTessconv(ConsoleIo& io, DosFiles& files, const KeyTable& table) {
  Session session(io, files, table);
  return session.Run();
}

int TessconvMain() {
  // Screen effects depend on whether stdout is a terminal, and answers are echoed when stdin is
  // not one.
  ConsoleIo io{std::cin, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1,
               isatty(STDIN_FILENO) != 1};
  // The key table is loaded before any question is asked, so a missing or short KEYTBL.DAT ends
  // the program with status 1 at once.
  const auto path = FindDataFile("KEYTBL.DAT");
  if (!path) {
    io.err << "KEYTBL.DAT - File not found\n";
    return kErrorEnd;
  }
  KeyTableLoad load = LoadKeyTable(*path);
  if (!load.table) {
    io.err << load.message << "\n";
    return kErrorEnd;
  }
  DosFiles files(DriveMap::FromEnvironment());
  return RunTessconv(io, files, *load.table);
}

}  // namespace tess
