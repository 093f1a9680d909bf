/*
 * Prints the screen either as a dot-graphics stream written to "LPT1:" or through the machine's
 * screen print. The stream is a preamble, then two strips for each video column from the rightmost
 * inward, low nibble first, then a trailer. Each strip carries, for each of 100 row pairs, one
 * byte from each bank with bit 7 set, repeated dotRepeat times. PrintCommand asks yes or no,
 * closes the title dialog and preview, waits for the printer-ready key and picks the path by
 * printer number.
 */
#include "files/screen_print.h"

#include <algorithm>

#include "files/picture_commands.h"
#include "shell/cursor.h"
#include "shell/interrupt.h"
#include "shell/menus.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr int kPrinterFile = 1;
constexpr ToolMenu kPrinterMenu = ToolMenu::kFiles;
constexpr int kPrintItem = 6;
constexpr int kDotGraphicsPrinter = 1;
constexpr int kStatusTop = 192;
constexpr int kRowPairs = 100;
constexpr char kEsc = '\x1b';
constexpr char kDotBase = '\x80';  // bit 7 set marks a graphics byte

}  // namespace

std::string GraphicsPreamble(int printLineSpacing) {
  std::string bytes{kEsc};
  bytes += "%C060";
  bytes += kEsc;
  bytes += "%9";
  // Only the low 8 bits of the spacing are sent.
  bytes += static_cast<char>(printLineSpacing & 0xFF);
  bytes += '\x03';
  return bytes;
}

std::string GraphicsStripData(const VideoMemory& video, int column, bool high, int dotRepeat) {
  // A negative repeat counts as 0 and gives a strip with no data bytes.
  const std::size_t repeat = static_cast<std::size_t>(std::max(dotRepeat, 0));
  std::string data;
  data.reserve(2 * kRowPairs * repeat);
  for (int r = 0; r < kRowPairs; ++r) {
    const std::size_t even = static_cast<std::size_t>(kBytesPerRow * r + column);
    for (const std::size_t offset : {even, kOddBankOffset + even}) {
      const int byte = video.Peek(offset);
      // For byte 0xA5, the high strip sends 0x8A and the low strip sends 0x85.
      const int nibble = high ? byte >> 4 : byte & 0x0F;
      data.append(repeat, static_cast<char>(kDotBase + nibble));
    }
  }
  return data;
}

std::string GraphicsTrailer() {
  return std::string("\x03\x02\x0c\r\n");
}

std::string GraphicsDumpStream(const VideoMemory& video, int dotRepeat, int printLineSpacing) {
  std::string stream = GraphicsPreamble(printLineSpacing);
  // Columns run from the right edge leftward.
  for (int c = kBytesPerRow - 1; c >= 0; --c) {
    for (const bool high : {false, true}) {
      stream += GraphicsStripData(video, c, high, dotRepeat);
      stream += kStripEnd;
    }
  }
  return stream + GraphicsTrailer();
}

bool PrinterReady(App& app) {
  if (ShowAndWait(app, app.text.message(Message::kPressAKey)) == kEscText) return false;
  const BlockImage title = BlockImage::FromWords(app.store.statusImage);
  app.m.display.PlaceBlock(0, kStatusTop, title, PlaceMode::kReplace);
  return true;
}

void GraphicsDump(App& app) {
  DosFiles& files = app.m.files;
  // The screen as it was when printing began: the Esc question on the status row
  // must not print over the title line.
  const VideoMemory video = app.m.video;
  const int repeat = app.settings.dotRepeat;
  files.OpenFile(kPrinterFile, "LPT1:", OpenMode::kOutput);
  files.WriteBytes(kPrinterFile, GraphicsPreamble(app.settings.printLineSpacing));
  // The same bytes as GraphicsDumpStream, written column by column so the interrupt check runs
  // between them.
  for (int c = kBytesPerRow - 1; c >= 0; --c) {
    files.WriteBytes(kPrinterFile, GraphicsStripData(video, c, false, repeat) + kStripEnd);
    files.WriteBytes(kPrinterFile, GraphicsStripData(video, c, true, repeat));
    CheckInterrupt(app);
    files.WriteBytes(kPrinterFile, kStripEnd);
  }
  files.WriteBytes(kPrinterFile, GraphicsTrailer());
  files.CloseFile(kPrinterFile);
  // The status line is cleared once the file is closed.
  ClearStatusLine(app);
}

Entry PrintCommand(App& app) {
  const std::string key = ShowAndWait(
      app, MenuItemText(app, kPrinterMenu, kPrintItem) + app.text.message(Message::kYesNo));
  // Only n or N declines; any other key, Esc included, goes on to print.
  if (key == "n" || key == "N") return Entry::kDiscardPoint;
  TitleDialog(app);
  EndPreview(app);
  // Esc at the printer-ready question returns without printing.
  if (!PrinterReady(app)) return Entry::kRefreshPoint;
  if (app.settings.printerNumber != kDotGraphicsPrinter) {
    // Any printer number other than 1 takes the system's screen print instead of the dot stream.
    app.m.PrintScreenDump();
    return Entry::kRefreshPoint;
  }
  GraphicsDump(app);
  return Entry::kDiscardPoint;
}

}  // namespace tess
