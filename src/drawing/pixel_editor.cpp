/*
 * Edits a small area of the drawing as enlarged cells on text pages. EncloseAreaCommand draws a
 * frame block that follows the cursor, and EnlargeFrame tiles it into the large frame. PixelEditor
 * then copies each framed pixel's colour into imageBuffer words counted from 1, one text page per
 * 24-row block. Keys change those values cell by cell; the values are then plotted back in
 * graphics mode and captured as the current block. EditEntry and ForEachFramed number the same
 * pixels in the same order, which ties each cell on a page to its pixel on the screen.
 */
#include "drawing/pixel_editor.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "drawing/figure_previews.h"
#include "drawing/tool_prompts.h"
#include "platform/keyboard.h"
#include "platform/memory_image.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

// A block is 24 rows of 40 * screenMode pixels; the large frame of 160 by 48 therefore holds 8 /
// screenMode blocks.
constexpr int kBlockRows = 24;
constexpr int kBlockColumns = 40;  // times screenMode
constexpr int kLargeFrame = 160;
constexpr int kLargeRows = 48;
constexpr int kStatusRow = 25;
constexpr int kPaintFlagColumn = 39;
constexpr int kCursorColour = 14;
constexpr int kLastDrawingRow = 191;
constexpr std::size_t kImageHeader = 7;
constexpr int kFrameColour = 3;

int Columns(const App& app) {
  return kBlockColumns * app.screen.screenMode;
}
// One text page per block of the large frame: 8 in mode 1 and 4 in mode 2.
int Pages(const App& app) {
  return 8 / app.screen.screenMode;
}
bool LargeFrame(const App& app) {
  return app.transform.transformStep == TransformStep::kLargeFrame;
}

// pixelValues(k), k from 1, in imageBuffer's words.
int Value(const App& app, int k) {
  // Words are read as signed 16-bit values, so a negative value comes back negative.
  return static_cast<std::int16_t>(app.store.imageBuffer[k]);
}
void SetValue(App& app, int k, int v) {
  app.store.imageBuffer[k] = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
}

// Calls f(k, x, y) for every pixel of the framed blocks in reading order.
template <typename F>
void ForEachFramed(const App& app, F f) {
  // Numbering runs block by block, then row by row, from k = 1, the same order EditEntry computes.
  // In mode 1, block 1, row 1, column 1 gives k = 961 here and EditEntry(1, 1, 1, 1) = 961.
  const int blocks = FrameBlocks(LargeFrame(app), app.screen.screenMode);
  const int cols = Columns(app);
  int k = 1;
  for (int b = 0; b < blocks; ++b) {
    const FrameBlock o = FrameBlockOrigin(b, app.cursor.cursorX, RoundToInt(app.cursor.cursorY),
                                          app.screen.screenMode);
    for (int r = 0; r < kBlockRows; ++r) {
      for (int c = 0; c < cols; ++c) f(k++, o.x + c, o.y + r);
    }
  }
}

void DrawCell(App& app, int row, int column, int background) {
  // The bottom-right cell of a page is never written.
  if (row == kBlockRows && column == Columns(app)) return;
  Display& d = app.m.display;
  d.SetTextColours(0, background);
  d.MoveTextCursor(row, column);
  d.WriteText(" ");
}

void FillPages(App& app) {
  const int cols = Columns(app);
  const int blocks = FrameBlocks(LargeFrame(app), app.screen.screenMode);
  for (int p = 0; p < blocks; ++p) {
    app.m.display.SetTextScreen(cols, p);
    for (int r = 1; r <= kBlockRows; ++r) {
      for (int c = 1; c <= cols; ++c) {
        const int v = Value(app, EditEntry(app.screen.screenMode, p, r, c));
        // Zero values are not drawn; only values 1 and up get a coloured cell.
        if (v != 0) DrawCell(app, r, c, CellBackground(v));
      }
    }
  }
}

void ShowEditPage(App& app) {
  TransformState& t = app.transform;
  app.m.display.SetTextScreen(Columns(app), t.editPage);
  // Each page shown starts with the cell cursor at column 20, row 12.
  t.editColumn = 20;
  t.editRow = 12;
  app.m.display.SetTextColours(kCursorColour, 0);
  app.loop.statusText =
      app.text.message(Message::kPress) + " <[0] 1 2 3 Esc>  Page" + NumberText(t.editPage);
  ShowStatus(app);
}

void WritePaintFlag(App& app, const char* flag) {
  app.m.display.SetTextColours(kCursorColour, 0);
  app.m.display.MoveTextCursor(kStatusRow, kPaintFlagColumn);
  app.m.display.WriteText(flag);
}

void TypeValue(App& app, const std::string& key, int k) {
  TransformState& t = app.transform;
  // Any non-digit key stores 0. Values above 3 are stored but change no cell on the page.
  const int v = key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : 0;
  SetValue(app, k, v);
  t.paintValue = v;
  if (v > 3) return;
  t.paintBackground = CellBackground(v);
  DrawCell(app, t.editRow, t.editColumn, t.paintBackground);
}

// A cursor key; true when the page changed.
bool MoveCell(App& app, int scanCode) {
  TransformState& t = app.transform;
  // Each key adds or subtracts 1 per axis through boolean sums: Home moves up-left, PgUp up-right,
  // End down-left and PgDn down-right. The result may leave the page; EditKeys wraps it back.
  const int dx = (scanCode == scan::kRight || scanCode == scan::kPgUp || scanCode == scan::kPgDn) -
                 (scanCode == scan::kLeft || scanCode == scan::kHome || scanCode == scan::kEnd);
  const int dy = (scanCode == scan::kDown || scanCode == scan::kEnd || scanCode == scan::kPgDn) -
                 (scanCode == scan::kUp || scanCode == scan::kHome || scanCode == scan::kPgUp);
  t.editColumn += dx;
  t.editRow += dy;
  if (scanCode != scan::kCtrlPgDn && scanCode != scan::kCtrlPgUp) return false;
  const int step = scanCode == scan::kCtrlPgDn ? 1 : -1;
  // Pages wrap: with 8 pages, Ctrl-PgUp on page 0 gives (0 - 1 + 8) % 8 = 7.
  t.editPage = (t.editPage + step + Pages(app)) % Pages(app);
  return true;
}

void ExtendedKeyInEditor(App& app, int scanCode, int k) {
  TransformState& t = app.transform;
  // In paint mode, the cell under the cursor takes the last typed value before the cursor moves,
  // so moving drags the paint along.
  if (t.paintMode) {
    DrawCell(app, t.editRow, t.editColumn, t.paintBackground);
    SetValue(app, k, t.paintValue);
    WritePaintFlag(app, "t");
  }
  if (MoveCell(app, scanCode)) ShowEditPage(app);
}

void EditKeys(App& app) {
  TransformState& t = app.transform;
  Display& d = app.m.display;
  const int cols = Columns(app);
  for (;;) {
    // Wraps the column into 1 to cols and the row into 1 to 24: column 0 becomes cols and row 25
    // becomes 1.
    t.editColumn = ((cols + t.editColumn - 1) % cols) + 1;
    t.editRow = ((t.editRow + 23) % kBlockRows) + 1;
    d.MoveTextCursor(t.editRow, t.editColumn);
    d.SetTextCursorShown(true, true);
    const std::string key = ReadCommandKey(app);
    // The entry is taken at the cursor before the key acts, so paint lands on the cell being left.
    const int k = EditEntry(app.screen.screenMode, t.editPage, t.editRow, t.editColumn);
    if (key == kEscText) return;
    if (key == "o") {
      LoadTextPage(app);
      ShowEditPage(app);
      continue;
    }
    if (key == "t") {
      t.paintMode = !t.paintMode;
      WritePaintFlag(app, " ");
    }
    if (key.size() == 1) {
      TypeValue(app, key, k);
    } else if (ScanCodeOf(key) != 0) {
      ExtendedKeyInEditor(app, ScanCodeOf(key), k);
    }
  }
}

void WriteBack(App& app) {
  Display& d = app.m.display;
  d.SetTextCursorShown(false);
  d.SetTextScreen(Columns(app), 0);
  d.SetScreenMode(app.screen.screenMode);
  CancelPreview(app);
  const int highest = d.highestColour();
  ForEachFramed(app, [&](int k, int x, int y) {
    // Values beyond the mode's colours (and unread pixels off the screen) draw nothing.
    const int colour = std::abs(Value(app, k));
    if (colour <= highest && Value(app, k) >= 0) d.PlotPoint(x, y, colour);
  });
}

// The edited area becomes the current block; a frame past an edge is clipped there.
void CaptureEdited(App& app) {
  CursorState& c = app.cursor;
  const ScreenState& s = app.screen;
  // The frame's top-left is brought back onto the drawing by wrapping the cursor, not clamping it.
  c.cursorX = std::abs(c.cursorX) % (319 * s.screenMode);
  c.cursorY = RoundToInt(std::fabs(c.cursorY)) % kLastDrawingRow;
  c.newCursorX = c.cursorX;
  c.newCursorY = c.cursorY;
  const int width = LargeFrame(app) ? kLargeFrame : Columns(app);
  const int rows = LargeFrame(app) ? kLargeRows : kBlockRows;
  const int y = RoundToInt(c.cursorY);
  const BlockImage edited =
      app.m.display.CaptureBlock(c.cursorX, y, std::min(c.cursorX + width - 1, s.screenWidth - 1),
                                 std::min(y + rows - 1, kLastDrawingRow));
  edited.WriteWords(app.store.imageBuffer);
  PreviewState& p = app.preview;
  p.blockWidth = p.capturedWidthBits = edited.widthBits();
  p.blockHeight = p.capturedHeight = edited.height();
}

void KeepFrameImage(App& app, const BlockImage& frame) {
  frame.WriteWords(app.store.imageBuffer);
  app.preview.blockWidth = frame.widthBits();
  app.preview.blockHeight = frame.height();
  // The drawing is redrawn from the store over the cleared screen. The frame is then placed by XOR
  // at the cursor, so placing it again at the same spot takes it away.
  RedrawFromStore(app);
  ClipBlockToScreen(app);
  PlaceFloatingBlock(app, app.cursor.cursorX, RoundToInt(app.cursor.cursorY), PlaceMode::kXor);
}

}  // namespace

FrameBlock FrameBlockOrigin(int index, int x, int y, int screenMode) {
  // Blocks per frame row: 4 in mode 1 and 2 in mode 2, each 40 * screenMode wide, so both fill 160
  // pixels. Mode 1, index 5 gives (x + 40, y + 24).
  const int across = 4 / screenMode;
  return {x + (index % across) * kBlockColumns * screenMode, y + kBlockRows * (index / across)};
}

int FrameBlocks(bool large, int screenMode) {
  return large ? 8 / screenMode : 1;
}

int EditEntry(int screenMode, int page, int row, int column) {
  // A page holds 960 * screenMode cells (24 rows of 40 * screenMode). Mode 2, page 1, row 2,
  // column 3 gives 1920 + 80 + 3 = 2003.
  return 960 * screenMode * page + kBlockColumns * screenMode * (row - 1) + column;
}

int CellBackground(int value) {
  switch (value) {
    case 0:
      return 0;
    case 1:
      return 3;
    case 2:
      return 5;
    default:
      return 15;
  }
}

Entry EncloseAreaCommand(App& app) {
  CursorState& c = app.cursor;
  const int mode = app.screen.screenMode;
  app.transform.transformStep = TransformStep::kFrame;
  // The frame sits round the old cursor position, but never starts off the screen.
  c.cursorX = std::max(0, c.cursorX - 20 * mode + 1);
  c.cursorY = std::max(0.0, c.cursorY - 11);
  c.newCursorX = c.cursorX;
  c.newCursorY = c.cursorY;
  // When statusQuiet() is true, only the step and cursor are set and nothing is drawn.
  if (!app.macro.statusQuiet()) {
    app.loop.trackMode = TrackMode::kBlockDrag;
    app.blocks.sheetLoaded = false;
    Display& d = app.m.display;
    d.ClearScreen();
    d.DrawLine(0, 0, kBlockColumns * mode - 1, kBlockRows - 1, kFrameColour, BoxForm::kBox);
    KeepFrameImage(app, d.CaptureBlock(0, 0, kBlockColumns * mode - 1, kBlockRows - 1));
    app.loop.statusText = "Enclose area";
  }
  return Entry::kClearPoint;
}

void EnlargeFrame(App& app) {
  app.transform.transformStep = TransformStep::kLargeFrame;
  if (app.macro.statusQuiet()) return;
  Display& d = app.m.display;
  const BlockImage small = BlockImage::FromWords(app.store.imageBuffer, app.preview.blockWidth)
                               .Crop(app.preview.blockWidth, app.preview.blockHeight);
  const int step = kBlockColumns * app.screen.screenMode;
  for (int y = 0; y < kLargeRows; y += kBlockRows) {
    // The small frame is tiled over 160 by 48: 4 by 2 copies in mode 1 and 2 by 2 in mode 2.
    for (int x = 0; x < kLargeFrame; x += step) d.PlaceBlock(x, y, small, PlaceMode::kReplace);
  }
  KeepFrameImage(app, d.CaptureBlock(0, 0, kLargeFrame - 1, kLargeRows - 1));
}

Entry PixelEditor(App& app) {
  CancelPreview(app);
  app.blocks.blockShown = BlockShown::kNone;  // the frame image is no longer a block
  app.blocks.savedBlockShown = BlockShown::kNone;
  // Every framed pixel's colour goes into the buffer, overwriting the frame image kept there.
  ForEachFramed(app, [&](int k, int x, int y) { SetValue(app, k, app.m.display.ReadPoint(x, y)); });
  ShowChosenItem(app, ToolMenu::kTransform, kZoomItem);
  FillPages(app);
  TransformState& t = app.transform;
  // Paint mode starts off, with value 0, on page 0.
  t.paintMode = false;
  t.paintBackground = t.paintValue = 0;
  t.editPage = 0;
  ShowEditPage(app);
  EditKeys(app);
  WriteBack(app);
  CaptureEdited(app);
  // Clearing the step ends the frame; the edited area is now the captured block.
  app.transform.transformStep = TransformStep::kNone;
  app.blocks.blockShown = BlockShown::kCaptured;
  return Entry::kAfterCommand;
}

void LoadTextPage(App& app) {
  // The scratch extension follows the mode: 80C in two-colour mode and 40C otherwise.
  app.text.extList[ExtensionIndex(Extension::kScratch)] =
      app.screen.screenMode == kTwoColourMode ? "80C" : "40C";
  const std::string name = AskFileName(app, Extension::kScratch, app.transform.lastTextPageName);
  app.transform.lastTextPageName = name;
  std::ifstream in(app.m.files.HostPath(name), std::ios::binary);
  if (!in) throw DosError(ErrorKind::kFileNotFound);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  auto& video = app.m.video.raw();
  // Each page takes 2048 * screenMode bytes of video memory: in mode 2, page 1 starts at 4096.
  const std::size_t at = 2048u * app.screen.screenMode * app.transform.editPage;
  // Everything after the 7-byte header is page data; a file no longer than the header gives none.
  const std::size_t n = bytes.size() > kImageHeader ? bytes.size() - kImageHeader : 0;
  // A file that is empty, lacks the memory image marker or would run past video memory only beeps.
  if (bytes.empty() || static_cast<std::uint8_t>(bytes[0]) != kMemoryImageMarker ||
      at + n > video.size()) {
    app.m.sound.Beep();
  } else {
    std::copy_n(bytes.begin() + kImageHeader, n, video.begin() + at);
    // Touch marks video memory as changed after the raw copy.
    app.m.video.Touch();
  }
  // The text cursor is hidden here; EditKeys shows it again before reading the next key.
  app.m.display.SetTextCursorShown(false);
}

}  // namespace tess
