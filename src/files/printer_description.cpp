/*
 * Reads and writes printer description files through file slot 1, naming each by a leading string,
 * one hexadecimal digit and an extension. Reading prefers a file in the current folder over a
 * shipped data file, and fields missing from a short file come back empty. Writing strips double
 * quotes and always goes to the current folder. ParseCodeList and CodeListText turn typed numbers
 * into raw control bytes and back.
 */
#include "files/printer_description.h"

#include <cstdlib>
#include <vector>

#include "platform/data_files.h"
#include "platform/dos_files.h"
#include "platform/number_format.h"
#include "shell/app.h"

namespace tess {

namespace {

constexpr int kPrinterFile = 1;

// A description of the user's own in the current folder wins over a shipped one.
void OpenForReading(App& app, const std::string& name) {
  DosFiles& files = app.m.files;
  // The shipped file is looked for only when the current folder lacks the name. If neither exists,
  // OpenFile raises its own error for that name.
  if (!files.Exists(name)) {
    if (const auto shipped = FindDataFile(name)) {
      files.OpenHostFile(kPrinterFile, *shipped, OpenMode::kInput);
      return;
    }
  }
  files.OpenFile(kPrinterFile, name, OpenMode::kInput);
}

// A file that ends early simply has no codes for its last widths.
std::string NextField(DosFiles& files) {
  try {
    return files.ReadItem(kPrinterFile);
  } catch (const DosError& e) {
    // Any error other than reading past the end reaches the caller.
    if (e.kind() != ErrorKind::kReadPastEnd) throw;
    return {};
  }
}

// A double quote would end the quoted field early and shift every later field.
std::string Storable(std::string text) {
  std::erase(text, '"');
  return text;
}

}  // namespace

std::string PrinterFileName(const App& app, int number) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // abs, then modulo 16: 10 gives 'A', -3 gives '3', 17 gives '1'.
  return app.text.leadingString(Leading::kPrinterBase) + kDigits[std::abs(number) % 16] + "." +
         app.text.extension(Extension::kPrinter);
}

void ReadPrinterDescription(App& app, int number, PrinterDescription& d) {
  const std::string name = PrinterFileName(app, number);
  app.loop.fileName = name;
  OpenForReading(app, name);
  DosFiles& files = app.m.files;
  // Fields are read into a local copy, so d changes only when all six were read; on a throw the
  // file is closed and d keeps its old contents.
  PrinterDescription read;
  try {
    read.name = NextField(files);
    read.lineEndText = NextField(files);
    read.widthText = NextField(files);
    for (auto& code : read.codes) code = NextField(files);
  } catch (...) {
    files.CloseFile(kPrinterFile);
    throw;
  }
  files.CloseFile(kPrinterFile);
  // The width comes from the stored text, rounded to a whole number.
  read.printerWidth = RoundToInt(NumberValue(read.widthText));
  d = std::move(read);
}

void WritePrinterDescription(App& app, const PrinterDescription& d) {
  // Only the last decimal digit picks the file: printerNumber 12 writes file 2, -7 writes file 7.
  const std::string name = PrinterFileName(app, std::abs(app.settings.printerNumber) % 10);
  app.loop.fileName = name;
  DosFiles& files = app.m.files;
  files.OpenFile(kPrinterFile, name, OpenMode::kOutput);
  std::vector<FieldValue> fields{Storable(d.name),
                                 Storable(d.lineEndText.empty() ? "10" : d.lineEndText),
                                 NumberText(d.printerWidth)};
  for (const auto& code : d.codes) fields.emplace_back(Storable(code));
  files.WriteFields(kPrinterFile, fields);
  files.CloseFile(kPrinterFile);
}

std::string ParseCodeList(std::string_view typed) {
  std::string bytes;
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = typed.find(' ', start);
    // With no blank left, blank - start is huge and substr takes the rest. "27 300 -1" gives 27,
    // 44 and -1, which becomes 255 below.
    const int v = RoundToInt(NumberValue(typed.substr(start, blank - start))) % 256;
    bytes += static_cast<char>(v < 0 ? v + 256 : v);
    if (blank == std::string_view::npos) return bytes;
    start = blank + 1;
  }
}

std::string CodeListText(std::string_view codes) {
  std::string text;
  // Through unsigned char, so bytes above 127 print as 128-255, never negative.
  for (const char c : codes) text += PrintNumber(static_cast<unsigned char>(c));
  return text;
}

}  // namespace tess
