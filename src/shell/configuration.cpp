/*
 * Reads and writes the one-line configuration file through file number 1 of DosFiles.
 * LoadConfiguration reads the items in file order. Each integer is checked against its range and
 * falls back to that range's default. The ratio item is read as text in sixth place but converted
 * last and halved into screenRatio. ConfigurationLine builds the items in the same order for
 * SaveConfigurationFile.
 */
#include "shell/configuration.h"

#include "platform/number_format.h"
#include "shell/app.h"

namespace tess {

namespace {
constexpr int kConfigFile = 1;

// Items are 16-bit integers; a value outside the item's range (an edited or
// damaged file) takes the item's default instead.
struct IntRange {
  int low;
  int high;
  int fallback;
};
constexpr IntRange kUpdateRange{1, 32767, 11};
constexpr IntRange kCursorStyleRange{0, 2, 0};
constexpr IntRange kSmallIntRange{-32768, 32767, 0};
constexpr IntRange kMenuShownRange{0, 15, 1};
constexpr IntRange kDotRepeatRange{0, 32767, 2};
constexpr IntRange kLineSpacingRange{0, 255, 8};
// The ratio item is twice the screen ratio.
constexpr double kLowestRatioItem = 0.01;
constexpr double kHighestRatioItem = 100;
constexpr double kDefaultRatioItem = 2.4;

int ReadInt(DosFiles& files, const IntRange& range) {
  const double v = files.ReadNumber(kConfigFile);
  // A value is accepted when it rounds into the range, so for the cursor style 2.49 gives 2 and
  // 2.5 gives the default 0. A NaN fails the test and also takes the default.
  if (!(v >= range.low - 0.5 && v < range.high + 0.5)) return range.fallback;
  return RoundToInt(v);
}

double RatioItem(const std::string& text) {
  const double v = NumberValue(text);
  // Text that gives a value outside 0.01-100 gives the default 2.4.
  return v >= kLowestRatioItem && v <= kHighestRatioItem ? v : kDefaultRatioItem;
}

// Integers stand with their sign position and one blank after them.
std::string IntItem(int v) {
  return NumberText(v) + " ";
}
}  // namespace

std::string ConfigurationFileName(const App& app) {
  return "TESSARY." + app.text.extension(Extension::kConfiguration);
}

void LoadConfiguration(App& app) {
  DosFiles& files = app.m.files;
  files.OpenFile(kConfigFile, ConfigurationFileName(app), OpenMode::kInput);
  try {
    app.settings.modeLetter = files.ReadItem(kConfigFile);
    app.settings.workspaceDrive = files.ReadItem(kConfigFile);
    app.store.updateEvery = ReadInt(files, kUpdateRange);
    app.settings.drawingsDrive = files.ReadItem(kConfigFile);
    app.cursor.cursorStyle = ReadInt(files, kCursorStyleRange);
    // Read here to keep the file's order, but converted only after all the integers.
    const std::string ratioText = files.ReadItem(kConfigFile);
    app.settings.printerNumber = ReadInt(files, kSmallIntRange);
    app.screen.menuShown = ReadInt(files, kMenuShownRange);
    app.loop.autoKeep = ReadInt(files, kSmallIntRange);
    app.settings.dotRepeat = ReadInt(files, kDotRepeatRange);
    app.settings.printLineSpacing = ReadInt(files, kLineSpacingRange);
    // The item 2.4 gives a screenRatio of 1.2.
    app.screen.screenRatio = 0.5 * RatioItem(ratioText);
  } catch (...) {
    files.CloseFile(kConfigFile);
    throw;
  }
  files.CloseFile(kConfigFile);
}

std::string ConfigurationLine(const App& app) {
  // "h" for two-colour mode, "m" for any other.
  const std::string letter = app.screen.screenMode == kTwoColourMode ? "h" : "m";
  // Unlike loading, this also divides by screenMode, so the item written depends on the mode the
  // screen is in when it is saved.
  const double ratioItem = 2 * app.screen.screenRatio / app.screen.screenMode;
  return letter + "," + app.settings.workspaceDrive + "," + IntItem(app.store.updateEvery) + "," +
         app.settings.drawingsDrive + "," + IntItem(app.cursor.cursorStyle) + "," +
         NumberText(ratioItem) + "," + IntItem(app.settings.printerNumber) + "," +
         IntItem(app.screen.menuShown) + "," + IntItem(app.loop.autoKeep) + "," +
         IntItem(app.settings.dotRepeat) + "," + IntItem(app.settings.printLineSpacing);
}

void SaveConfigurationFile(App& app) {
  DosFiles& files = app.m.files;
  files.OpenFile(kConfigFile, ConfigurationFileName(app), OpenMode::kOutput);
  files.WriteLineTo(kConfigFile, ConfigurationLine(app));
  files.CloseFile(kConfigFile);
}

}  // namespace tess
