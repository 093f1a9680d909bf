#include "files/symbol_print.h"

#include <optional>
#include <string>

#include "files/printer_description.h"
#include "files/screen_print.h"
#include "platform/number_format.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/error_handler.h"
#include "shell/interrupt.h"
#include "shell/menus.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr int kPrinterFile = 1;
constexpr int kSizeHelpTopic = 13;
constexpr int kStatusRow = 25;
constexpr int kTitleTop = 192;
constexpr int kLastScreenRow = 199;
constexpr char kBandEnd[] = "\x0c\n\r\n";  // form feed: each band on its own page
constexpr int kCharsPerLine[] = {120, 96, 80};

// Asks until the answer has one symbol for each colour of the screen mode.
std::string AskSymbols(App& app) {
  const std::size_t colours = static_cast<std::size_t>(4 / app.screen.screenMode);
  std::string symbols = colours == 4 ? " +*#" : " #";
  for (;;) {
    const std::string prompt =
        "Enter" + NumberText(static_cast<double>(colours)) + " symbols to use[" + symbols + "]";
    const int column = static_cast<int>(prompt.size()) + app.screen.statusColumn;
    const std::string answer = AskLine(app, prompt, column);
    if (!answer.empty()) symbols = answer;
    if (symbols.size() == colours) return symbols;
    app.m.sound.Beep();
  }
}

// A size of 1 or more; "h" shows the help on sizes, "/" gives up the printout.
std::optional<int> AskSize(App& app) {
  for (;;) {
    const std::string answer = AskText(app, "size:");
    if (answer == "/") return std::nullopt;
    if (answer == "h") {
      ShowHelp(app, kSizeHelpTopic);
      continue;
    }
    const int size = WholePart(NumberValue(answer));
    if (size >= 1) return size;
  }
}

// Out of paper: the user refills and any key sends the same symbol again; Esc
// gives the printout up through the error display.
bool PaperRefilled(App& app) {
  app.m.sound.Beep();
  Display& d = app.m.display;
  if (d.mode() != app.screen.screenMode) d.SetScreenMode(app.screen.screenMode);
  app.loop.activeMenu = ToolMenu::kNone;
  WriteFitted(app, kStatusRow, 1, "Out of paper -" + app.text.message(Message::kPressAKey));
  if (WaitKeyQuiet(app) == kEscText) return false;
  d.PlaceBlock(0, kTitleTop, BlockImage::FromWords(app.store.statusImage), PlaceMode::kReplace);
  return true;
}

void SendSymbol(App& app, const std::string& bytes) {
  for (;;) {
    try {
      app.m.files.WriteBytes(kPrinterFile, bytes);
      return;
    } catch (const DosError& e) {
      if (e.kind() != ErrorKind::kOutOfPaper) throw;
      if (!PaperRefilled(app)) {
        throw Resume{ShowError(app, "")};
      }
    }
  }
}

// Field 2 of a description, "10" as this program writes it, is the line end as a
// code list; a description may ask for "13 10" there.
std::string LineEnd(const PrinterDescription& printer) {
  std::string text = printer.lineEndText;
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "\n";
  text.erase(0, first);
  while (text.back() == ' ') text.pop_back();
  return ParseCodeList(text);
}

struct Printout {
  VideoMemory screen;  // as it was when printing began, whatever is asked on the status row
  std::string symbols;
  SymbolLayout layout;
  std::string lineEnd;
};

int PixelColour(const App& app, const VideoMemory& screen, int x, int y) {
  if (x < 0 || x >= app.screen.screenWidth || y < 0 || y > kLastScreenRow) return 0;
  return screen.GetPixel(app.screen.screenMode, x, y);
}

// One band: a line per screen column from the right, each pixel its symbol.
void PrintBand(App& app, const Printout& p, int first, int last) {
  const CursorState& c = app.cursor;
  const int width = app.screen.screenMode * p.layout.repeat;
  for (int x = c.blockX2; x >= c.blockX1; --x) {
    for (int line = 0; line < p.layout.repeat; ++line) {
      for (int y = first; y <= last; ++y) {
        const int colour = PixelColour(app, p.screen, x, y);
        SendSymbol(app, std::string(static_cast<std::size_t>(width), p.symbols[colour]));
      }
      app.m.files.WriteBytes(kPrinterFile, p.lineEnd);
    }
    CheckInterrupt(app);
  }
  app.m.files.WriteBytes(kPrinterFile, kBandEnd);
}

void PrintSymbols(App& app, const Printout& p, const std::string& code) {
  DosFiles& files = app.m.files;
  files.OpenFile(kPrinterFile, "LPT1:", OpenMode::kOutput);
  files.WriteBytes(kPrinterFile, code + "\r\n");
  CursorState& c = app.cursor;
  const int top = RoundToInt(c.blockY1);
  const int bottom = RoundToInt(c.blockY2);
  for (const auto& [first, last] : SymbolBands(top, bottom, p.layout.bandRows)) {
    c.blockY1 = first;
    PrintBand(app, p, first, last);
  }
  ClearStatusLine(app);
  files.CloseFile(kPrinterFile);
}

}  // namespace

SymbolLayout LayoutForSize(int size, int screenMode, int printerWidth) {
  SymbolLayout l;
  l.repeat = size / 3 + 1;
  l.printClass = size % 3;
  if (l.printClass == 0) {
    l.printClass = 3;
    --l.repeat;
  }
  l.charsPerLine = kCharsPerLine[l.printClass - 1];
  const double room = static_cast<double>(l.charsPerLine) * printerWidth / 80 - l.repeat;
  l.bandRows = RoundToInt(room) / (screenMode * l.repeat);
  return l;
}

std::vector<std::pair<int, int>> SymbolBands(int y1, int y2, int bandRows) {
  std::vector<std::pair<int, int>> bands;
  if (bandRows < 1) return bands;
  for (int start = y1;; start += bandRows) {
    if (y2 - start < bandRows) {
      bands.emplace_back(start, y2);
      return bands;
    }
    bands.emplace_back(start, start + bandRows - 1);
  }
}

Entry SymbolPrintCommand(App& app) {
  CursorState& c = app.cursor;
  app.loop.activeMenu = ToolMenu::kNone;
  c.blockX1 = 0;
  c.blockY1 = 0;
  c.blockX2 = app.screen.screenWidth - 1;
  c.blockY2 = kLastScreenRow;
  ToggleCursor(app);
  return SymbolPrint(app);
}

Entry SymbolPrintBlock(App& app) {
  app.loop.trackMode = TrackMode::kCursor;
  SetSecondCorner(app);
  app.loop.activeMenu = ToolMenu::kNone;
  return SymbolPrint(app);
}

Entry SymbolPrint(App& app) {
  if (app.settings.printerNumber == 0) {
    ShowAndWait(app, app.text.message(Message::kNoPrinter));
    return Entry::kRefreshPoint;
  }
  PrinterDescription printer;
  ReadPrinterDescription(app, app.settings.printerNumber, printer);
  Printout p;
  p.symbols = AskSymbols(app);
  p.lineEnd = LineEnd(printer);
  for (;;) {
    const std::optional<int> size = AskSize(app);
    if (!size) return Entry::kRefreshPoint;
    app.loop.trackMode = TrackMode::kCursor;
    RedrawFromStore(app);
    if (!PrinterReady(app)) return Entry::kRefreshPoint;
    p.layout = LayoutForSize(*size, app.screen.screenMode, printer.printerWidth);
    const std::string& code = printer.codes[static_cast<std::size_t>(p.layout.printClass - 1)];
    // No such width on this printer, or a pixel wider than its line: another size.
    if (code.empty() || p.layout.bandRows < 1) {
      app.m.sound.Beep();
      continue;
    }
    p.screen = app.m.video;
    PrintSymbols(app, p, code);
    return Entry::kRefreshPoint;
  }
}

}  // namespace tess
