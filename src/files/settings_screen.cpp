#include "files/settings_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "files/printer_description.h"
#include "platform/number_format.h"
#include "shell/configuration.h"
#include "shell/menus.h"
#include "shell/prompts.h"
#include "shell/startup.h"

namespace tess {

namespace {

constexpr char kCtrlS[] = "\x13";
constexpr char kBackspace[] = "\b";
constexpr int kSettingsTopic = 14;
constexpr int kPrinterTopic = 15;
constexpr int kPage1Column = 59;
constexpr int kPage2Column = 44;
constexpr int kPage1Rows = 12;
constexpr int kPage2Rows = 6;
constexpr int kPrinterPageOffset = 12;  // formPage of page 2: added to the row to pick the field
constexpr int kFieldWidth = 34;
constexpr int kListedPrinters = 10;
constexpr int kLastColumn = 80;
// The mode register with the picture switched off and on again.
constexpr std::uint8_t kDisplayOff = 0x21;
constexpr std::uint8_t kDisplayOn = 0x29;

struct Form {
  int formRow = 1;
  int formPage = 0;
  int formColumn = kPage1Column;
  int formRows = kPage1Rows;
  std::string formText;
  PrinterDescription printer;
  bool left = false;
};

// Direct writes: a long typed text is cut at the screen's edge instead of
// wrapping onto the labels below.
void WriteAt(App& app, int row, int col, std::string_view text) {
  app.m.display.MoveTextCursor(row, col);
  app.m.display.WriteTextDirect(text);
}

int ScreenRow(int formRow) {
  return formRow + 3;
}

void ShowValue(App& app, const Form& f, int row, const std::string& text) {
  const int width = std::min(kFieldWidth, kLastColumn + 1 - f.formColumn);
  WriteAt(app, ScreenRow(row), f.formColumn, std::string(width, ' '));
  WriteAt(app, ScreenRow(row), f.formColumn, text);
}

// The labels of a page are the first page of its help topic.
void WriteLabels(App& app, int topic) {
  app.loop.helpTopic = topic;
  if (app.startup.helpFileMissing || app.macro.cursorQuiet()) return;
  ShowHelp(app, topic);
}

// Drive letters are kept as capitals with their colon.
std::string DriveText(std::string text) {
  if (static_cast<unsigned char>(text[0]) > 'Z') text[0] = static_cast<char>(text[0] - 32);
  if (text.size() == 1) text += ':';
  return text;
}

int SelectedPrinter(const std::string& typed) {
  return WholePart(std::fabs(NumberValue(typed) + 8)) % 8;
}

constexpr int kLongestUpdatePeriod = 32766;

int IntValue(const std::string& typed) {
  return RoundToInt(NumberValue(typed));
}

// What the row shows after a store: its value, the typed text, or the whole printer page.
enum class After { kShowValue, kKeepTyped, kPrinterPage };

struct FieldRow {
  void (*store)(App&, Form&, const std::string&);
  std::string (*shown)(App&, Form&);
  After after = After::kShowValue;
  bool (*accepts)(const std::string&) = nullptr;  // none: every text is stored
};

// A quote or a line break would end the quoted field in the description file early.
bool FitsQuotedField(const std::string& typed) {
  return ParseCodeList(typed).find_first_of("\"\r\n") == std::string::npos;
}

template <int kClass>
FieldRow CodeRow() {
  return {[](App&, Form& f, const std::string& t) { f.printer.codes[kClass] = ParseCodeList(t); },
          [](App&, Form& f) { return CodeListText(f.printer.codes[kClass]); }, After::kKeepTyped,
          FitsQuotedField};
}

// Page 1 rows 1-12, then page 2 rows 1-6 (formPage 12).
const std::array<FieldRow, 18>& Fields() {
  static const std::array<FieldRow, 18> kFields{{
      {[](App& a, Form&, const std::string& t) { a.screen.menuShown = IntValue(t) % 16; },
       [](App& a, Form&) { return NumberText(a.screen.menuShown); }},
      {[](App& a, Form&, const std::string& t) { a.screen.screenRatio = NumberValue(t); },
       [](App& a, Form&) {
         if (a.screen.screenRatio == 0) a.screen.screenRatio = a.screen.screenMode;
         return NumberText(a.screen.screenRatio);
       }},
      {[](App& a, Form&, const std::string& t) {
         // The period is counted in commands; a value beyond that range is refused.
         const double period = NumberValue(t);
         if (period >= 0 && period < kLongestUpdatePeriod + 1) {
           a.store.updateEvery = WholePart(period + 1);
         } else {
           a.m.sound.Beep();
         }
       },
       [](App& a, Form&) { return NumberText(a.store.updateEvery - 1); }},
      {[](App& a, Form&, const std::string& t) { a.settings.workspaceDrive = DriveText(t); },
       [](App& a, Form&) { return " " + a.settings.workspaceDrive; }},
      {[](App& a, Form&, const std::string& t) { a.settings.drawingsDrive = DriveText(t); },
       [](App& a, Form&) { return " " + a.settings.drawingsDrive; }},
      {[](App& a, Form&, const std::string& t) { a.cursor.stepYFactor = IntValue(t); },
       [](App& a, Form&) {
         if (a.cursor.stepYFactor == 0) a.cursor.stepYFactor = 1;
         return NumberText(a.cursor.stepYFactor);
       }},
      {[](App& a, Form&, const std::string& t) {
         const double width = NumberValue(t);
         a.screen.unitScale = width == 0 ? 1 : a.screen.screenWidth / width;
       },
       [](App& a, Form&) { return NumberText(a.screen.screenWidth / a.screen.unitScale); }},
      {[](App& a, Form&, const std::string& t) { a.loop.autoKeep = IntValue(t); },
       [](App& a, Form&) {
         a.loop.autoKeep %= 2;
         return NumberText(a.loop.autoKeep);
       }},
      {[](App& a, Form&, const std::string& t) { a.cursor.cursorStyle = IntValue(t); },
       [](App& a, Form&) {
         a.cursor.cursorStyle %= kCursorStyles;
         return NumberText(a.cursor.cursorStyle);
       }},
      {[](App& a, Form&, const std::string& t) { a.settings.dotRepeat = IntValue(t); },
       [](App& a, Form&) { return NumberText(a.settings.dotRepeat); }},
      {[](App& a, Form&, const std::string& t) { a.settings.printLineSpacing = IntValue(t); },
       [](App& a, Form&) { return NumberText(a.settings.printLineSpacing); }},
      {[](App& a, Form&, const std::string& t) { a.settings.printerNumber = SelectedPrinter(t); },
       [](App& a, Form&) { return NumberText(a.settings.printerNumber); }, After::kPrinterPage},
      {[](App& a, Form&, const std::string& t) { a.settings.printerNumber = SelectedPrinter(t); },
       [](App& a, Form&) { return NumberText(a.settings.printerNumber); }, After::kPrinterPage},
      {[](App&, Form& f, const std::string& t) { f.printer.name = t; },
       [](App&, Form& f) { return " " + f.printer.name; }},
      {[](App&, Form& f, const std::string& t) {
         f.printer.printerWidth = IntValue(t);
         f.printer.widthText = NumberText(f.printer.printerWidth);
       },
       [](App&, Form& f) { return f.printer.widthText; }},
      CodeRow<0>(),
      CodeRow<1>(),
      CodeRow<2>(),
  }};
  return kFields;
}

const FieldRow& FieldOf(const Form& f, int row) {
  return Fields()[f.formPage + row - 1];
}

// A missing description keeps the fields as they were, and its list row stays empty.
bool TryReadPrinter(App& app, int number, PrinterDescription& d) {
  try {
    ReadPrinterDescription(app, number, d);
    return true;
  } catch (const DosError& e) {
    if (e.kind() != ErrorKind::kFileNotFound) throw;
    return false;
  }
}

void ListPrinters(App& app) {
  for (int n = 1; n <= kListedPrinters; ++n) {
    PrinterDescription listed;
    if (TryReadPrinter(app, n, listed)) WriteAt(app, n + 12, 3, PrintNumber(n) + "-" + listed.name);
  }
}

void PrinterPage(App& app, Form& f) {
  app.m.display.SetTextCursorShown(false);
  app.m.display.ClearScreen();
  f.formColumn = kPage2Column;
  f.formPage = kPrinterPageOffset;
  f.formRows = kPage2Rows;
  WriteLabels(app, kPrinterTopic);
  // Labels reaching into the value column would read as values.
  for (int row = 5; row <= 12; ++row)
    WriteAt(app, row, kPage2Column, std::string(kFieldWidth, ' '));
  TryReadPrinter(app, app.settings.printerNumber, f.printer);
  ListPrinters(app);
  for (int row = 1; row <= kPage2Rows; ++row) ShowValue(app, f, row, FieldOf(f, row).shown(app, f));
}

void ShowPage1(App& app, Form& f) {
  Display& d = app.m.display;
  d.SetTextScreen(80, 0);
  d.ClearScreen();
  d.WriteModeControl(kDisplayOff);
  WriteLabels(app, kSettingsTopic);
  if (!app.startup.helpFileMissing && !app.macro.cursorQuiet()) WriteAt(app, 1, 1, kBanner);
  d.WriteModeControl(kDisplayOn);
  if (app.startup.firstRunSetup) WriteAt(app, 2, 1, std::string(45, ' ') + app.loop.objectCommand);
  d.SetTextCursorShown(false);
  f.formRow = 1;
  f.formPage = 0;
  f.formColumn = kPage1Column;
  f.formRows = kPage1Rows;
  for (int row = 1; row <= kPage1Rows; ++row) ShowValue(app, f, row, FieldOf(f, row).shown(app, f));
}

// False when the row refuses the text: it beeps, shows the value again and stays.
bool StoreField(App& app, Form& f) {
  const FieldRow& field = FieldOf(f, f.formRow);
  if (field.accepts && !field.accepts(f.formText)) {
    app.m.sound.Beep();
    ShowValue(app, f, f.formRow, field.shown(app, f));
    return false;
  }
  field.store(app, f, f.formText);
  switch (field.after) {
    case After::kShowValue:
      ShowValue(app, f, f.formRow, field.shown(app, f));
      break;
    case After::kKeepTyped:
      ShowValue(app, f, f.formRow, f.formText);
      break;
    case After::kPrinterPage:
      PrinterPage(app, f);
      break;
  }
  return true;
}

void SavePage(App& app, const Form& f) {
  if (f.formPage == kPrinterPageOffset) {
    WritePrinterDescription(app, f.printer);
  } else {
    SaveConfigurationFile(app);
  }
}

// Page 2 always comes back to page 1; page 1 gives the graphics screen back.
void LeaveSettings(App& app, Form& f) {
  if (f.formPage == kPrinterPageOffset) {
    ShowPage1(app, f);
    return;
  }
  app.m.display.SetScreenMode(app.screen.screenMode);
  f.left = true;
}

// Typing writes over the shown value rather than clearing it: the blank after the
// text wipes only what a Backspace took away.
void EchoTyped(App& app, const Form& f) {
  WriteAt(app, ScreenRow(f.formRow), f.formColumn, f.formText + " ");
}

void PlaceCursor(App& app, const Form& f) {
  const int col = std::min(f.formColumn + static_cast<int>(f.formText.size()), kLastColumn);
  app.m.display.MoveTextCursor(ScreenRow(f.formRow), col);
  app.m.display.SetTextCursorShown(true);
}

// Edits one row until a key moves to another row, saves or leaves.
void EditRow(App& app, Form& f) {
  f.formText.clear();
  PlaceCursor(app, f);
  for (;;) {
    const std::string key = ReadCommandKey(app);
    if (key.empty() || key[0] == '\0') continue;  // extended keys have no place here
    if (key == kCtrlS) {
      SavePage(app, f);
      LeaveSettings(app, f);
      return;
    }
    if (key == kEscText) {
      LeaveSettings(app, f);
      return;
    }
    if (key == kCrText) {
      if (!f.formText.empty() && !StoreField(app, f)) return;
      f.formRow = f.formRow % f.formRows + 1;
      return;
    }
    if (key == kBackspace) {
      if (f.formText.empty()) {
        f.formRow = f.formRow == 1 ? f.formRows : f.formRow - 1;
        return;
      }
      f.formText.pop_back();
    } else {
      f.formText += key;
    }
    EchoTyped(app, f);
    PlaceCursor(app, f);
  }
}

}  // namespace

Entry SettingsForm(App& app) {
  Form f;
  ShowPage1(app, f);
  while (!f.left) EditRow(app, f);
  return Entry::kDiscardPoint;
}

}  // namespace tess
