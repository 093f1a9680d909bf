/*
 * Moves screen images between the display and the memory stores in StoreState. CaptureToStore
 * copies the current screen into its store and RedrawFromStore puts it back, each picking a layout
 * by screenNumber. The grid screen is kept in four quarters, the block and title screens are
 * placed by exclusive-or onto a cleared screen, and other screens use one page image. Capturing
 * the grid or page screen marks it unsaved and counts toward UpdateCheck's periodic write of the
 * video memory and scale data to workspace files. WriteWorkspaceCopies writes the unsaved screens,
 * and NewerWorkspaceNote reports copies newer than the last picture on the drawings drive.
 */
#include "shell/drawing_store.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/memory_image.h"
#include "shell/app.h"
#include "shell/status_line.h"

namespace tess {

namespace {

std::string WorkspaceStem(const App& app) {
  return app.settings.workspaceDrive + app.text.leadingString(Leading::kWorkspaceBase);
}

}  // namespace

// Screen 2 gives the stem, then "2", a dot and the picture extension.
std::string WorkspacePictureName(const App& app, int screen) {
  return WorkspaceStem(app) + std::to_string(screen) + "." +
         app.text.extension(Extension::kPicture);
}

std::string WorkspaceScaleName(const App& app) {
  return WorkspaceStem(app) + ".dat";
}

namespace {

constexpr int kDrawingBottom = 191;
// Two quarters stacked cover drawing rows 0-191.
constexpr int kQuarterRows = 96;
constexpr int kTitleBottom = 7;
constexpr int kMarkerY = 20;
constexpr int kWorkspaceFile = 1;
// Below this word the object tools' point list lies where a screen capture writes.
constexpr int kListOverwritten = 7690;

// A store of `bytes` capacity whose header says width and height of a blank image.
std::vector<std::uint16_t> Preset(std::size_t bytes, std::uint16_t bits, std::uint16_t rows) {
  std::vector<std::uint16_t> store(bytes / 2, 0);
  store[0] = bits;
  store[1] = rows;
  return store;
}

// Upper-left corner of quarter q (0-3) of the drawing area.
int QuarterX(const App& app, int q) {
  // Quarter 0 is top-left, 1 top-right, 2 bottom-left and 3 bottom-right, so on a 640-wide screen
  // quarter 3 starts at (320,96).
  return q % 2 == 0 ? 0 : app.screen.screenWidth / 2;
}
int QuarterY(int q) {
  return q < 2 ? 0 : kQuarterRows;
}

void CaptureQuarters(App& app) {
  const int half = app.screen.screenWidth / 2;
  for (int q = 0; q < 4; ++q) {
    const int x = QuarterX(app, q);
    const int y = QuarterY(q);
    app.m.display.CaptureBlock(x, y, x + half - 1, y + kQuarterRows - 1)
        .WriteWords(app.store.quarterImage[q]);
  }
}

void RedrawScreen1(App& app) {
  for (int q = 0; q < 4; ++q) {
    app.m.display.PlaceBlock(QuarterX(app, q), QuarterY(q),
                             BlockImage::FromWords(app.store.quarterImage[q]), PlaceMode::kReplace);
  }
}

void RedrawScreen3(App& app) {
  Display& d = app.m.display;
  d.ClearScreen();
  // The block image is shown only while a block is shown.
  if (app.blocks.blockShown != BlockShown::kNone)
    d.PlaceBlock(0, 0, BlockImage::FromWords(app.store.imageBuffer), PlaceMode::kXor);
}

void RedrawScreen4(App& app) {
  Display& d = app.m.display;
  d.ClearScreen();
  d.PlaceBlock(0, 0, BlockImage::FromWords(app.store.statusImage), PlaceMode::kXor);
  // The status image goes at the top, with cursorImage2 at row 20.
  d.PlaceBlock(0, kMarkerY, BlockImage::FromWords(app.store.cursorImage2), PlaceMode::kXor);
}

void MarkSaved(App& app, int screen) {
  // Only the grid and page screens are tracked, at index screen - 1, the same slots that
  // CaptureToStore sets.
  if (screen == kGridScreen || screen == kPageScreen) app.store.unsavedScreen[screen - 1] = false;
}

void WriteWorkspacePicture(App& app) {
  LoopState& loop = app.loop;
  loop.fileName = WorkspacePictureName(app, app.screen.screenNumber);
  // The whole video memory is written, not a store, so the screen must show the drawing at this
  // point; WriteWorkspaceCopies redraws each screen first.
  const auto& bytes = app.m.video.bytes();
  MemoryImage image;
  image.data.assign(bytes.begin(), bytes.end());
  DosFiles& files = app.m.files;
  files.OpenFile(kWorkspaceFile, loop.fileName, OpenMode::kOutput);
  files.BatchSync(kWorkspaceFile);
  files.WriteBytes(kWorkspaceFile, EncodeMemoryImage(image));
  files.CloseFile(kWorkspaceFile);
  MarkSaved(app, app.screen.screenNumber);
}

// Last write time of a file on a drive, if it is there.
std::optional<std::filesystem::file_time_type> WriteTime(App& app, const std::string& name) {
  // A missing file, a host error or a DosError all give none.
  try {
    if (!app.m.files.Exists(name)) return std::nullopt;
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(app.m.files.HostPath(name), ec);
    if (ec) return std::nullopt;
    return t;
  } catch (const DosError&) {
    return std::nullopt;
  }
}

void WriteWorkspaceScale(App& app) {
  app.loop.fileName = WorkspaceScaleName(app);
  DosFiles& files = app.m.files;
  files.OpenFile(kWorkspaceFile, app.loop.fileName, OpenMode::kOutput);
  files.BatchSync(kWorkspaceFile);
  // The unit scale, unit name and grid spacing go to the .dat file.
  files.WriteFields(kWorkspaceFile,
                    {app.screen.unitScale, app.screen.unitName, app.settings.gridSpacing});
  files.CloseFile(kWorkspaceFile);
}

}  // namespace

void PresetImageStores(App& app) {
  StoreState& st = app.store;
  for (auto& quarter : st.quarterImage) quarter = Preset(3846, 320, kQuarterRows);
  st.pageImage = Preset(15366, 640, kDrawingBottom + 1);
  st.imageBuffer = Preset(18008, 640, kDrawingBottom + 1);
  st.statusImage = Preset(646, 640, 8);
  st.cursorImage = Preset(200, 0, 0);
  st.cursorImage2 = Preset(802, 5, 1);
}

void RedrawFromStore(App& app) {
  switch (app.screen.screenNumber) {
    case kGridScreen:
      RedrawScreen1(app);
      break;
    case kBlockScreen:
      RedrawScreen3(app);
      break;
    case kTitleScreen:
      RedrawScreen4(app);
      break;
    default:
      app.m.display.PlaceBlock(0, 0, BlockImage::FromWords(app.store.pageImage),
                               PlaceMode::kReplace);
      break;
  }
}

void CaptureToStore(App& app) {
  Display& d = app.m.display;
  const int right = app.screen.screenWidth - 1;
  switch (app.screen.screenNumber) {
    case kGridScreen:
      CaptureQuarters(app);
      app.store.unsavedScreen[0] = true;
      UpdateCheck(app);
      break;
    case kBlockScreen:
      d.CaptureBlock(0, 0, right, kDrawingBottom).WriteWords(app.store.imageBuffer);
      // The capture has written over the point list, so there is nothing left to repeat.
      if (app.transform.listFree < kListOverwritten) app.transform.repeatKind = kNothingToRepeat;
      break;
    case kTitleScreen:
      d.CaptureBlock(0, 0, right, kTitleBottom).WriteWords(app.store.statusImage);
      break;
    default:
      d.CaptureBlock(0, 0, right, kDrawingBottom).WriteWords(app.store.pageImage);
      app.store.unsavedScreen[1] = true;
      UpdateCheck(app);
      break;
  }
}

void UpdateCheck(App& app) {
  StoreState& st = app.store;
  // An updateEvery of 1 turns periodic writing off, and also avoids a modulo by zero below.
  if (st.updateEvery == 1) return;
  // The count cycles 1 to updateEvery-1, so with updateEvery 11 it runs 2, 3, ..., 10, 1 and the
  // write happens on every tenth capture.
  st.updateCount = st.updateCount % (st.updateEvery - 1) + 1;
  if (st.updateCount != 1) return;
  app.loop.statusText =
      app.text.message(Message::kWorking) + app.text.message(Message::kDisk) + "Update";
  ShowStatus(app);
  WriteWorkspacePicture(app);
  st.workspaceSaved = true;
  WriteWorkspaceScale(app);
}

void DrawOverlays(App& app) {
  if (app.screen.screenNumber == kGridScreen && app.grid.layerMark) {
    // On the grid screen, a layer mark places the page image over it by exclusive-or and resets
    // the origin.
    app.m.display.PlaceBlock(0, 0, BlockImage::FromWords(app.store.pageImage), PlaceMode::kXor);
    app.screen.originX = 0;
    app.screen.originY = 0;
  }
  if (app.overlayGrid.gridKind != GridKind::kNone) app.commands.Run(ToolCommand::kDrawGrid, app);
}

void WriteWorkspaceCopies(App& app) {
  const bool any = app.store.unsavedScreen[0] || app.store.unsavedScreen[1];
  if (!any) return;  // nothing new: earlier copies (maybe a previous run's) stay as they are
  Display& d = app.m.display;
  // The mode is set first so that the video bytes are written in the drawing's mode.
  if (d.mode() != app.screen.screenMode) d.SetScreenMode(app.screen.screenMode);
  const int shown = app.screen.screenNumber;
  try {
    for (int screen = kGridScreen; screen <= kPageScreen; ++screen) {
      if (!app.store.unsavedScreen[screen - 1]) continue;
      // screenNumber is switched so that RedrawFromStore and the file name follow each screen; it
      // is restored even when a write fails.
      app.screen.screenNumber = screen;
      d.ClearScreen();
      RedrawFromStore(app);
      WriteWorkspacePicture(app);
    }
  } catch (...) {
    app.screen.screenNumber = shown;
    throw;
  }
  app.screen.screenNumber = shown;
  // The scale file is written once, after all the pictures.
  WriteWorkspaceScale(app);
}

namespace {

bool IsWorkspacePicture(App& app, const std::filesystem::path& host) {
  for (int screen = kGridScreen; screen <= kPageScreen; ++screen) {
    std::error_code ec;
    // Files are compared as host files, so a workspace copy is excluded even when the drawings
    // drive is the workspace drive; an error counts as not the same.
    if (std::filesystem::equivalent(host, app.m.files.HostPath(WorkspacePictureName(app, screen)),
                                    ec)) {
      return true;
    }
  }
  return false;
}

// Last write of the newest picture on the drawings drive, workspace copies aside.
std::optional<std::filesystem::file_time_type> LastPictureTime(App& app) {
  std::optional<std::filesystem::file_time_type> last;
  try {
    const std::string& drive = app.settings.drawingsDrive;
    for (const std::string& name :
         app.m.files.MatchFiles(drive + "*." + app.text.extension(Extension::kPicture))) {
      if (IsWorkspacePicture(app, app.m.files.HostPath(drive + name))) continue;
      const auto t = WriteTime(app, drive + name);
      // An error stops the scan, keeping the newest time found so far.
      if (t && (!last || *t > *last)) last = t;
    }
  } catch (const DosError&) {
    // No drawings drive or no pictures on it: any workspace copy is newer.
  }
  return last;
}

}  // namespace

std::string NewerWorkspaceNote(App& app) {
  const auto lastPicture = LastPictureTime(app);
  std::string keys;
  for (int screen = kGridScreen; screen <= kPageScreen; ++screen) {
    const auto t = WriteTime(app, WorkspacePictureName(app, screen));
    // A copy is listed when it exists and is newer than the newest picture, or when there is no
    // picture at all.
    if (!t || (lastPicture && *t <= *lastPicture)) continue;
    keys += std::string(keys.empty() ? "" : ", ") +
            (screen == kGridScreen ? "F8 w (screen 1)" : "F8 W (screen 2)");
  }
  // An empty string means there is nothing to report.
  if (keys.empty()) return {};
  return "Workspace copies newer than your last picture: " + keys;
}

}  // namespace tess
