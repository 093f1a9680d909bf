#include "shell/configuration.h"

#include "platform/number_format.h"
#include "shell/app.h"

namespace tess {

namespace {
constexpr int kConfigFile = 1;

int ReadInt(DosFiles& files) {
  return RoundToInt(files.ReadNumber(kConfigFile));
}

// Integers stand with their sign position and one blank after them.
std::string IntItem(int v) {
  return NumberText(v) + " ";
}
}  // namespace

std::string ConfigurationFileName(const App& app) {
  return "TESSARY." + app.text.extension(10);
}

void LoadConfiguration(App& app) {
  DosFiles& files = app.m.files;
  files.OpenFile(kConfigFile, ConfigurationFileName(app), OpenMode::kInput);
  try {
    app.settings.modeLetter = files.ReadItem(kConfigFile);
    app.settings.workspaceDrive = files.ReadItem(kConfigFile);
    app.store.updateEvery = ReadInt(files);
    app.settings.drawingsDrive = files.ReadItem(kConfigFile);
    app.cursor.cursorStyle = ReadInt(files);
    const std::string ratioText = files.ReadItem(kConfigFile);
    app.settings.printerNumber = ReadInt(files);
    app.screen.menuShown = ReadInt(files);
    app.loop.autoKeep = ReadInt(files);
    app.settings.dotRepeat = ReadInt(files);
    app.settings.printLineSpacing = ReadInt(files);
    app.screen.screenRatio = 0.5 * NumberValue(ratioText);
  } catch (...) {
    files.CloseFile(kConfigFile);
    throw;
  }
  files.CloseFile(kConfigFile);
}

std::string ConfigurationLine(const App& app) {
  const std::string letter = app.screen.screenMode == 2 ? "h" : "m";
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
  app.loop.ioText.clear();
  app.loop.answerText.clear();
}

}  // namespace tess
