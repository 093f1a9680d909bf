/*
 * Runs the three picture options without opening a window. RunPictureTask first calls ReadSetting,
 * which builds a throwaway App on a NullFrontend and reads the text table and the configuration as
 * a start in the current folder would, to get the screen mode, workspace drive and cell base name.
 * It then converts between screen pictures and PNG files using those settings. Any std::exception
 * from either step becomes a message on stderr and status 1.
 */
#include "picture_tools.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "files/picture_export.h"
#include "platform/data_files.h"
#include "platform/frontend.h"
#include "platform/machine.h"
#include "platform/number_format.h"
#include "platform/safe_write.h"
#include "shell/app.h"
#include "shell/configuration.h"
#include "shell/text_table.h"

namespace tess {

namespace {

namespace fs = std::filesystem;

constexpr int kTextFile = 1;

// The screen mode, drive and cell base name that a start in this folder would use.
struct Setting {
  int mode = 1;
  std::string workspaceDrive;
  std::string cellBase = "PAGE";
};

Setting ReadSetting() {
  NullFrontend frontend;
  Machine machine(frontend, DriveMap::FromEnvironment());
  App app(machine);
  Setting s;
  const auto table = FindDataFile(kTextTableName);
  // Without a text table every setting keeps its default, and the configuration is not read.
  if (!table) return s;
  machine.files.OpenHostFile(kTextFile, *table, OpenMode::kInput);
  ReadTextTableFrom(machine.files, kTextFile, app.text);
  machine.files.CloseFile(kTextFile);
  const std::string& cellBase = app.text.leadingString(Leading::kCellBase);
  if (!cellBase.empty()) s.cellBase = cellBase;
  try {
    LoadConfiguration(app);
  } catch (const DosError&) {
    // The cell base from the text table is kept even when the configuration is missing.
    return s;  // no configuration: mode 1 on the current folder
  }
  // Only the mode letter "h" gives mode 2; every other letter gives mode 1.
  s.mode = app.settings.modeLetter == "h" ? 2 : 1;
  s.workspaceDrive = app.settings.workspaceDrive;
  return s;
}

std::string ReadHostFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ExportError("cannot read " + path.string());
  // The whole file, read as raw bytes.
  return {std::istreambuf_iterator<char>(in), {}};
}

int LayerArgument(const std::string& text) {
  const double v = NumberValue(text);
  // The range test comes before the cast, so only values from 0 to 64 are cast; "2.5" is refused
  // by the cast comparison.
  if (text.empty() || v < 0 || v > 64 || v != static_cast<int>(v)) {
    throw ExportError("--export-grid takes a layer 0-64 (0 = the whole grid), not '" + text + "'");
  }
  return static_cast<int>(v);
}

}  // namespace

bool IsPictureOption(const std::string& arg) {
  return arg == "--export" || arg == "--export-grid" || arg == "--import";
}

int RunPictureTask(const PictureTask& task) {
  try {
    const Setting s = ReadSetting();
    if (task.kind == "--export") {
      WritePng(task.to, PictureImage(ReadHostFile(task.from), s.mode));
    } else if (task.kind == "--export-grid") {
      DosFiles files(DriveMap::FromEnvironment());
      WritePng(task.to,
               GridImage(files, s.workspaceDrive, s.cellBase, LayerArgument(task.from), s.mode));
    } else {
      // For --import, from is the PNG and to is the screen picture written.
      ReplaceFile(fs::path(task.to), PictureFromPng(task.from, s.mode));
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "tessary: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace tess
