/*
 * Runs the program from its first screen to the point where the command loop takes over. StartUp
 * fixes the order: banner, image stores, a check for the data files, the text table, the
 * configuration, the resolution, and then either a command-line macro or the settings summary and
 * the scale question. The text table must be read before anything takes a word from it. The
 * configuration must be read before SetResolution, which acts on its mode letter. A missing or
 * short text table, or a missing help file without a macro, ends the program by throwing
 * ProgramExit.
 */
#include "shell/startup.h"

#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/quit_request.h"
#include "shell/configuration.h"
#include "shell/drawing_store.h"
#include "shell/macro_menu.h"
#include "shell/macros.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

// File number under which ReadTextTable opens, reads and closes the text table.
constexpr int kTextFile = 1;

bool DataFilePresent(const char* name) {
  return FindDataFile(name).has_value();
}

// A missing or short text table leaves the program without its words: report it in
// one line and stop.
[[noreturn]] void ReportBadTextTable(App& app, const std::string& problem) {
  // The report goes to column 1 of row 25. A ProgramExit or QuitRequest raised while waiting for
  // the key is swallowed, so the exit code is always 1.
  app.m.display.MoveTextCursor(25, 1);
  app.m.display.WriteText(std::string(kTextTableName) + " - " + problem);
  app.m.sound.Beep();
  try {
    app.m.WaitKey();
  } catch (const ProgramExit&) {
  } catch (const QuitRequest&) {
  }
  throw ProgramExit{1};
}

// ReadTextTableFrom returns the first slot it could not read, or an empty string when every slot
// was read. "leading string 1" therefore means nothing was read at all, and it gets its own
// report.
void ReadTextTable(App& app) {
  const auto path = FindDataFile(kTextTableName);
  if (!path) ReportBadTextTable(app, "File not found");
  app.m.files.OpenHostFile(kTextFile, *path, OpenMode::kInput);
  const std::string missing = ReadTextTableFrom(app.m.files, kTextFile, app.text);
  app.m.files.CloseFile(kTextFile);
  if (missing == "leading string 1") ReportBadTextTable(app, "empty: it holds none of the texts");
  if (!missing.empty()) ReportBadTextTable(app, "too short: texts from " + missing + " on missing");
}

// With mode letter "m", SetResolution takes its 320-pixel branch. updateEvery 1 shows as "Update
// frequency=0" in the summary.
void UseFallbackConfiguration(App& app) {
  app.settings.modeLetter = "m";
  app.store.updateEvery = 1;
  app.screen.screenRatio = 1;
  app.screen.menuShown = kPanelHidden;
  app.settings.workspaceDrive.clear();
  app.settings.drawingsDrive.clear();
}

// A missing or short configuration: fallback values without help, else the
// settings screen as a first-run setup.
void ReadConfiguration(App& app) {
  // Closing every file after a DosError keeps a half-read configuration file from staying open.
  try {
    LoadConfiguration(app);
    return;
  } catch (const DosError&) {
    app.m.files.CloseAll();
  }
  // The settings form is offered only when the help file exists, and firstRunSetup is set only
  // while it runs. If the form returns no value, the missing file is reported and the fallback
  // values are used.
  if (!app.startup.helpFileMissing) {
    app.startup.firstRunSetup = true;
    const bool shown = app.commands.Run(ToolScreen::kSettingsForm, app).has_value();
    app.startup.firstRunSetup = false;
    if (shown) {
      app.settings.modeLetter = "m";
      return;
    }
    PrintLine(app, ConfigurationFileName(app) + " - File not found");
  }
  UseFallbackConfiguration(app);
}

// Mode "h" starts the cursor at x 300, doubles screenRatio and moves the status field to column
// 41. It leaves screenWidth as configured; every other mode letter sets it to 320.
void SetResolution(App& app) {
  if (app.settings.modeLetter == "h") {
    app.cursor.cursorX = app.cursor.newCursorX = app.cursor.refX = 300;
    app.screen.screenRatio *= 2;
    app.screen.statusColumn = 41;
    app.screen.screenMode = kTwoColourMode;
  } else {
    app.screen.screenWidth = 320;
  }
}

// A macro given as a host path plays from there, and its folder serves as the
// drawings drive for the run (drawings it loads and saves sit beside it).
void PlayCommandLineMacro(App& app, const std::string& name) {
  // An empty host path means the name is played as an ordinary macro file. Otherwise a drive such
  // as "B:" is mapped to the macro's host folder.
  const std::filesystem::path& host = app.startup.macroHostPath;
  if (host.empty()) {
    PlayMacroFile(app, name);
    return;
  }
  const std::string& drive = app.settings.drawingsDrive;
  if (drive.size() >= 2 && drive[1] == ':') app.m.files.MapDrive(drive[0], host.parent_path());
  PlayHostMacro(app, host);
}

}  // namespace

void PrintLine(App& app, const std::string& text) {
  app.m.display.WriteText(text);
  app.m.display.NewLine();
}

void ShowSettingsSummary(App& app) {
  PrintLine(app, "");
  PrintLine(app, "Workspace on " + app.settings.workspaceDrive);
  PrintLine(app, "Update frequency=" + NumberText(app.store.updateEvery - 1));
  PrintLine(app, "Drawings on " + app.settings.drawingsDrive);
  PrintLine(app, "Screen ratio =" + NumberText(app.screen.screenRatio));
  PrintLine(app, "");
}

Entry StartUp(App& app, const std::string& macroName) {
  Display& d = app.m.display;
  d.SetScreenMode(kTwoColourMode);
  d.MoveTextCursor(1, 1);
  PrintLine(app, kBanner);
  // The macro name is kept with kCrText appended; the last character is dropped again before the
  // macro plays.
  app.startup.commandArgs = macroName.empty() ? "" : macroName + kCrText;
  PresetImageStores(app);
  app.screen.monoDisplay = app.m.PeekBios(0x63) == 0xB4;
  app.startup.hotFileFound = DataFilePresent("TESSARY.HOT");
  app.startup.helpFileMissing = !DataFilePresent("TESSARY.HLP");
  ReadTextTable(app);
  // This reads the text table, so it has to come after ReadTextTable.
  app.loop.objectCommand = app.text.leadingString(Leading::kFirstStart);
  ReadConfiguration(app);
  // stepY is taken before SetResolution, so in mode "h" it keeps the ratio from before the
  // doubling: a ratio of 1 gives stepY 1 while screenRatio becomes 2.
  app.cursor.stepY = 1 / app.screen.screenRatio;
  SetResolution(app);
  const std::string& args = app.startup.commandArgs;
  // When the help file is missing, a macro argument with a drive takes over both drives. For
  // example, "A:DEMO" sets both to "A:".
  if (app.startup.helpFileMissing && args.find(':') != std::string::npos) {
    app.settings.workspaceDrive = app.settings.drawingsDrive = args.substr(0, 2);
  }
  app.store.savedUpdateEvery = app.store.updateEvery;
  // A macro run skips the help check, the summary and the scale question.
  if (!args.empty()) {
    PlayCommandLineMacro(app, args.substr(0, args.size() - 1));
    d.SetScreenMode(app.screen.screenMode);
    // The cursor is drawn as on any fresh screen, so that its toggles during and
    // after the macro show it rather than hide it.
    return Entry::kRefreshPoint;
  }
  if (app.startup.helpFileMissing) {
    PrintLine(app, app.text.leadingString(Leading::kHelpMissing));
    app.m.WaitKey();
    throw ProgramExit{0};
  }
  ShowSettingsSummary(app);
  if (const std::string note = NewerWorkspaceNote(app); !note.empty()) PrintLine(app, note);
  return AskDrawingScale(app, ScaleQuestion::kAtStart);
}

// Every path captures the status strip after switching to the configured screen mode. Outside
// "y"/"Y" and the two after-clear keys, the screen is not cleared. With a width of 160 units on a
// 320-pixel screen, unitScale becomes 2, so ShowPosition halves every shown coordinate. A width of
// 0 falls back to screenWidth, which gives a scale of 1.
Entry AskDrawingScale(App& app, ScaleQuestion when) {
  app.screen.unitName.clear();
  if (!app.macro.statusQuiet()) PrintLine(app, app.text.message(Message::kSetScale));
  const std::string key = ShowAndWait(app, "");
  Display& d = app.m.display;
  d.SetScreenMode(app.screen.screenMode);
  CaptureStatusStrip(app);
  const bool afterClear = when == ScaleQuestion::kAfterClear;
  if (afterClear && (key == "n" || key == "N")) {
    d.ClearScreen();
    app.screen.unitScale = 1;
    return Entry::kKeepPoint;
  }
  if (afterClear && key == kCrText) {
    d.ClearScreen();
    return Entry::kKeepPoint;
  }
  if (key != "y" && key != "Y") return Entry::kDiscardPoint;
  d.ClearScreen();
  CaptureToStore(app);
  d.MoveTextCursor(1, 1);
  double width = NumberValue(AskTextHere(app, 1, app.text.message(Message::kScreenWidthInUnits)));
  if (width == 0) width = app.screen.screenWidth;
  d.MoveTextCursor(2, 1);
  app.screen.unitName = AskTextHere(app, 2, app.text.message(Message::kUnitName));
  app.screen.unitScale = app.screen.screenWidth / width;
  return Entry::kDiscardPoint;
}

}  // namespace tess
