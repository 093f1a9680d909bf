#include "files/picture_commands.h"
#include "platform/block_image.h"

#include <cmath>
#include <string>

#include "files/picture_files.h"
#include "files/reveal.h"
#include "platform/number_format.h"
#include "shell/drawing_store.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr int kStatusRow = 25;
constexpr int kTitleTop = 192;

void PutTitleBack(App& app, PlaceMode mode) {
  app.m.display.PlaceBlock(0, kTitleTop, BlockImage::FromWords(app.store.statusImage), mode);
}

// The title, centred on the bottom row; it is part of the picture, so it is
// written even while a macro plays without display.
void WriteTitle(App& app, std::string title) {
  const int width = 40 * app.screen.screenMode;
  if (static_cast<int>(title.size()) > width - 1) title.resize(static_cast<std::size_t>(width - 1));
  const int column = std::max(1, RoundToInt((width - static_cast<int>(title.size())) * 0.5));
  app.m.display.MoveTextCursor(kStatusRow, column);
  app.m.display.WriteText(title);
}

// Asks for a picture name with the last one as default; remembers and completes it.
void AskPictureName(App& app) {
  const std::string typed = AskFileName(app, Extension::kPicture, app.settings.lastPictureName);
  app.settings.lastPictureName = typed;
  CompleteFileName(app, typed, Extension::kPicture);
}

}  // namespace

void TitleDialog(App& app) {
  PutTitleBack(app, PlaceMode::kReplace);
  WriteStatusAt(app, kStatusRow, 1, "OK?[y]");
  const std::string key = ReadCommandKey(app);
  if (key == kCrText || key == "y" || key == "Y") return;
  PutTitleBack(app, PlaceMode::kXor);
  ClearStatusLine(app);
  const std::string title = AskLine(app, "Title", 1);
  ClearStatusLine(app);
  WriteTitle(app, title);
  CaptureStatusStrip(app);
}

Entry SavePictureCommand(App& app) {
  if (app.screen.screenNumber == kBlockScreen) {
    return app.commands.Run(ToolScreen::kSaveBlock, app).value_or(Entry::kDiscardPoint);
  }
  AskPictureName(app);
  const std::string name = app.loop.fileName;
  app.loop.trackMode = TrackMode::kCursor;
  RedrawFromStore(app);
  TitleDialog(app);
  PutTitleBack(app, PlaceMode::kReplace);
  app.loop.fileName = name;
  SaveScreenPicture(app, name);
  // With no scale set an older companion is left as it is.
  if (app.screen.unitScale != 1) WriteCompanion(app, name);
  ClearStatusLine(app);
  return Entry::kDiscardPoint;
}

Entry LoadPictureCommand(App& app, bool reveal) {
  if (app.screen.screenNumber == kBlockScreen) {
    return app.commands.Run(ToolScreen::kLoadBlock, app).value_or(Entry::kDiscardPoint);
  }
  AskPictureName(app);
  const std::string name = app.loop.fileName;
  if (reveal) {
    RevealPicture(app, name);
  } else {
    LoadPictureChecked(app, name);
  }
  ReadCompanion(app, name);
  app.loop.fileName = name;
  CaptureStatusStrip(app);
  return Entry::kAfterCommand;
}

}  // namespace tess
