#include "shell/drawing_store.h"

#include <string>

#include "platform/memory_image.h"
#include "shell/app.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr int kDrawingBottom = 191;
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
  if (app.tools.blockShown != 0)
    d.PlaceBlock(0, 0, BlockImage::FromWords(app.store.imageBuffer), PlaceMode::kXor);
}

void RedrawScreen4(App& app) {
  Display& d = app.m.display;
  d.ClearScreen();
  d.PlaceBlock(0, 0, BlockImage::FromWords(app.store.statusImage), PlaceMode::kXor);
  d.PlaceBlock(0, kMarkerY, BlockImage::FromWords(app.store.cursorImage2), PlaceMode::kXor);
}

std::string WorkspaceStem(const App& app) {
  return app.settings.workspaceDrive + app.text.leading[5];
}

void WriteWorkspacePicture(App& app) {
  LoopState& loop = app.loop;
  loop.fileName =
      WorkspaceStem(app) + std::to_string(app.screen.screenNumber) + "." + app.text.extension(2);
  const auto& bytes = app.m.video.bytes();
  MemoryImage image;
  image.data.assign(bytes.begin(), bytes.end());
  DosFiles& files = app.m.files;
  files.OpenFile(kWorkspaceFile, loop.fileName, OpenMode::kOutput);
  files.WriteBytes(kWorkspaceFile, EncodeMemoryImage(image));
  files.CloseFile(kWorkspaceFile);
}

void WriteWorkspaceScale(App& app) {
  app.loop.fileName = WorkspaceStem(app) + ".dat";
  DosFiles& files = app.m.files;
  files.OpenFile(kWorkspaceFile, app.loop.fileName, OpenMode::kOutput);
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
    case 1:
      RedrawScreen1(app);
      break;
    case 3:
      RedrawScreen3(app);
      break;
    case 4:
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
    case 1:
      CaptureQuarters(app);
      UpdateCheck(app);
      break;
    case 3:
      d.CaptureBlock(0, 0, right, kDrawingBottom).WriteWords(app.store.imageBuffer);
      if (app.tools.listFree < kListOverwritten) app.tools.repeatKind = 0;
      break;
    case 4:
      d.CaptureBlock(0, 0, right, kTitleBottom).WriteWords(app.store.statusImage);
      break;
    default:
      d.CaptureBlock(0, 0, right, kDrawingBottom).WriteWords(app.store.pageImage);
      UpdateCheck(app);
      break;
  }
}

void UpdateCheck(App& app) {
  StoreState& st = app.store;
  if (st.updateEvery == 1) return;
  st.updateCount = st.updateCount % (st.updateEvery - 1) + 1;
  if (st.updateCount != 1) return;
  app.loop.statusText = app.text.message(9) + app.text.message(5) + "Update";
  ShowStatus(app);
  WriteWorkspacePicture(app);
  st.workspaceSaved = 1;
  WriteWorkspaceScale(app);
}

void DrawOverlays(App& app) {
  if (app.screen.screenNumber == 1 && app.tools.layerMark == 1) {
    app.m.display.PlaceBlock(0, 0, BlockImage::FromWords(app.store.pageImage), PlaceMode::kXor);
    app.screen.originX = 0;
    app.screen.originY = 0;
  }
  if (app.tools.gridKind != 0) app.commands.Run(ToolCommand::kDrawGrid, app);
}

}  // namespace tess
