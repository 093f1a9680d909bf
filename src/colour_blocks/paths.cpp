/*
 * Records a path point by point into pathX/pathY. Index 1 holds the origin at the start of
 * recording, and indices 2 onward hold drawn points. Each stored x carries the colour in units of
 * 1024 and a start flag of 8192; each stored y carries the pen width minus 1 in units of 1024.
 * PathMenu dispatches keys: path-kind keys go through AddPoint, and end keys redraw and then save
 * or stop. Other keys load, preview, type text or sketch. DrawPathTransformed replays points 2
 * through savedPathCount via DrawPathSegment, so DrawPath, SavePath and the preview all rely on
 * savedPathCount being set first.
 */
#include "colour_blocks/paths.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "colour_blocks/block_commands.h"
#include "colour_blocks/block_file_io.h"
#include "colour_blocks/lettering.h"
#include "colour_blocks/path_file.h"
#include "colour_blocks/text_commands.h"
#include "drawing/pen_offsets.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/error_handler.h"
#include "shell/menus.h"
#include "shell/prompts.h"

namespace tess {

namespace {

constexpr ToolMenu kMenu = ToolMenu::kPathsAndText;
constexpr int kLongestPath = 198;
constexpr int kColourUnit = 1024;
constexpr int kStartFlag = 8192;
constexpr char kCtrlE[] = "\x05";
constexpr char kCtrlT[] = "\x14";
constexpr int kLastRow = 199;

// Clamps any index to 0–200 so that reads and writes stay inside the arrays.
std::size_t At(int i) {
  return static_cast<std::size_t>(std::clamp(i, 0, kMostPathCount));
}

int StoredX(const App& app, int i) {
  // The remainder by 1024 strips the colour and the start flag: a stored 8192 + 2×1024 + 300 =
  // 10540 gives back 300.
  return app.paths.pathX[At(i)] % kColourUnit;
}
int StoredY(const App& app, int i) {
  return app.paths.pathY[At(i)] % kColourUnit;
}

PathKind KindOf(char lower) {
  switch (lower) {
    case 'l':
      return PathKind::kLines;
    case 'd':
      return PathKind::kDots;
    case 'p':
      return PathKind::kParallels;
    default:
      return PathKind::kFanLines;
  }
}

// The tool-menu item that the status line shows for each path kind.
int StatusItemOf(char lower) {
  switch (lower) {
    case 'l':
      return 3;
    case 'd':
      return 2;
    case 'p':
      return 5;
    default:
      return 4;
  }
}

void Store(App& app, int i, int x, int y, int colour, bool start, int penWidth) {
  // Example: x 100, colour 2 and a start point store 100 + 2048 + 8192 = 10340; y 50 with pen
  // width 3 stores 50 + 2048 = 2098.
  app.paths.pathX[At(i)] = x + kColourUnit * colour + (start ? kStartFlag : 0);
  app.paths.pathY[At(i)] = y + kColourUnit * (penWidth - 1);
}

// A dot of pen width b at the cursor, or b x b parallel lines from (px, py).
void DrawPathSegment(App& app, int i, int px, double py, double f) {
  Display& d = app.m.display;
  // 10340 / 1024 = 10, and 10 & 3 = 2; the start flag's bit (8) is masked away.
  const int colour = (app.paths.pathX[At(i)] / kColourUnit) & 3;
  // The stored width is divided by the scale factor: 2098 / 1024 = 2 gives b = 3 at f = 1 and b =
  // 2 at f = 2.
  const int b = RoundToInt(((app.paths.pathY[At(i)] / kColourUnit) & 31) / f + 1);
  app.loop.penWidth = b;
  const int cx = app.cursor.cursorX;
  const double cy = app.cursor.cursorY;
  // A start point is drawn as a dot at the cursor, not as a line from the previous point; a dot
  // wider than 1 is a filled ellipse corrected for the screen ratio.
  if ((app.paths.pathX[At(i)] & kStartFlag) != 0) {
    if (b == 1) {
      d.PlotPoint(cx, RoundToInt(cy), colour);
    } else {
      d.DrawEllipse(cx, RoundToInt(cy), RoundToInt((b - 1) / 2.0), colour, 0, kTwoPi,
                    1 / app.screen.screenRatio);
      d.FloodFill(cx, RoundToInt(cy), colour, colour);
    }
    // After a dot, the pen is down, so the next non-start point joins it with a line.
    app.paths.penUp = false;
    return;
  }
  const int mode = app.screen.screenMode;
  for (const int di : PenOffsets(b)) {
    for (const int dj : PenOffsets(b)) {
      d.DrawLine(px + di, RoundToInt(py + static_cast<double>(dj) / mode), cx + di,
                 RoundToInt(cy + static_cast<double>(dj) / mode), colour);
    }
  }
}

void EndRecording(App& app) {
  DrawPath(app);
  app.paths.pathCount = 0;
  app.paths.pathKind = PathKind::kNone;
}

// A point from the ones before it, once more than three are recorded: "p" completes the
// parallelogram of the last two sides (the cursor gives the offset), "s" repeats the point
// before last.
void CompletingPoint(App& app, char k) {
  const CursorState& c = app.cursor;
  ToggleCursor(app);
  const int n = app.paths.pathCount;
  const int dx = c.cursorX % kColourUnit - StoredX(app, n - 1);
  const int dy = RoundToInt(c.cursorY) % kColourUnit - StoredY(app, n - 1);
  // pathCount has already been raised by AddPoint, so n of 3 or less means point n − 2 would be
  // the origin or index 0; nothing is added.
  if (n <= 3) return;
  const int colour = app.colour.drawColour;
  if (k == 'p') {
    Store(app, n, StoredX(app, n - 2) + dx, StoredY(app, n - 2) + dy, colour, true, 1);
  } else {
    Store(app, n, StoredX(app, n - 2), StoredY(app, n - 2), colour, true, 1);
  }
  // Moves the slot on so that AddPoint's cursor point follows the completing point.
  ++app.paths.pathCount;
}

// The saved unit scale and ratio let later redraws rescale by pathUnitScale / unitScale. A count
// of 1 makes the first point land at index 2, and the raised pen makes it a start dot.
void StartPath(App& app) {
  BlockState& b = app.blocks;
  app.paths.pathX[1] = RoundToInt(app.screen.originX);
  app.paths.pathY[1] = RoundToInt(app.screen.originY);
  b.pathUnitScale = app.screen.unitScale;
  b.pathRatio = app.screen.screenRatio;
  app.paths.pathCount = 1;
  app.paths.penUp = true;
}

double AskNumber(App& app, const std::string& prompt, std::string& answer) {
  answer = AskText(app, prompt);
  return NumberValue(answer);
}

// The factor prompt of the object commands: reduce by, or with "/" enlarge by.
double AskFactor(App& app) {
  bool enlarge = false;
  for (;;) {
    std::string answer;
    const std::string prompt =
        enlarge ? MenuItemText(app, ToolMenu::kTransform, 4) + app.text.message(Message::kEnlargeBy)
                : app.text.message(Message::kShrinkFactor);
    const double v = AskNumber(app, prompt, answer);
    if (answer == "/") {
      enlarge = !enlarge;
      continue;
    }
    if (v == 0 || !std::isfinite(v)) return 1;
    return enlarge ? 1 / v : v;
  }
}

// Keeps the box on screen: columns 0 to width − 1 and rows 0 to 199.
PathBox ClippedBox(const App& app, PathBox b) {
  const int right = app.screen.screenWidth - 1;
  b.x1 = std::clamp(b.x1, 0, right);
  b.x2 = std::clamp(b.x2, 0, right);
  b.y1 = std::clamp(b.y1, 0, kLastRow);
  b.y2 = std::clamp(b.y2, 0, kLastRow);
  return b;
}

// Draws the path on an empty screen, shows the capture over the drawing; the box shown.
PathBox ShowTransformed(App& app, double angle, double f) {
  Display& d = app.m.display;
  d.ClearScreen();
  const PathBox box =
      ClippedBox(app, DrawPathTransformed(app, angle, f, StoredX(app, 2), StoredY(app, 2)));
  const BlockImage shown = d.CaptureBlock(box.x1, box.y1, box.x2, box.y2);
  shown.WriteWords(app.store.imageBuffer);
  CursorState& c = app.cursor;
  c.cursorX = c.newCursorX;
  c.cursorY = c.newCursorY;
  RedrawFromStore(app);
  d.PlaceBlock(box.x1, box.y1, shown, PlaceMode::kXor);
  return box;
}

Entry DrawRotatedScaled(App& app) {
  ToggleCursor(app);
  std::string answer;
  double angle = AskNumber(app, app.text.message(Message::kAngleInDegrees), answer) / kDegPerRadian;
  if (!std::isfinite(angle)) angle = 0;
  const double zoom = AskFactor(app);
  // Combines the zoom with the scale ratio: zoom 1, a path unit scale of 2 and a screen unit scale
  // of 1 give f = 2.
  double f = zoom * app.blocks.pathUnitScale / app.screen.unitScale;
  for (;;) {
    const PathBox box = ShowTransformed(app, angle, f);
    for (;;) {
      const std::string key =
          ShowAndWait(app, app.text.message(Message::kKeep) + app.text.message(Message::kYesNo) +
                               "(size and angle)");
      if (key == "n" || key == "N") {
        app.paths.pathCount = 0;
        return Entry::kDiscardPoint;
      }
      if (key == kCrText || key == "y" || key == "Y") {
        app.paths.pathCount = 0;
        CursorState& c = app.cursor;
        c.cursorX = c.newCursorX = box.x1;
        c.cursorY = c.newCursorY = box.y1;
        // XOR-placing the same capture again removes the preview before the buffer is attached as
        // a block at the box's top-left corner.
        app.m.display.PlaceBlock(box.x1, box.y1, BlockImage::FromWords(app.store.imageBuffer),
                                 PlaceMode::kXor);
        return AttachBlock(app);
      }
      // A larger f draws smaller. "u" takes off 0.2 but never goes below 0.1 (f = 0.25 gives
      // max(−0.05, 0) + 0.1 = 0.1), "d" adds 0.2, and the brackets turn by 0.1 radian.
      if (key == "u") f = std::max(f - 0.3, 0.0) + 0.1;
      if (key == "d") f += 0.2;
      if (key == "[") angle -= 0.1;
      if (key == "]") angle += 0.1;
      // Any other key waits again without redrawing.
      if (key == "u" || key == "d" || key == "[" || key == "]") break;
    }
  }
}

void AskPathName(App& app) {
  app.blocks.pathFileName = AskFileName(app, Extension::kPath, app.blocks.pathFileName);
  CompleteFileName(app, app.blocks.pathFileName, Extension::kPath);
}

// DrawPath sets savedPathCount and clears the screen to the recorded path before the arrays are
// written. The count is clamped to 0–200, and afterwards recording is reset.
Entry SavePath(App& app) {
  app.loop.trackMode = TrackMode::kCursor;
  AskPathName(app);
  DrawPath(app);
  PathFile file;
  file.count = std::clamp(app.paths.pathCount, 0, kMostPathCount);
  file.unitScale = app.blocks.pathUnitScale;
  file.ratio = app.blocks.pathRatio;
  file.x = app.paths.pathX;
  file.y = app.paths.pathY;
  ReplaceDosFile(app.m.files, app.loop.fileName, file.Encode());
  app.paths.pathCount = 0;
  app.paths.pathKind = PathKind::kNone;
  return Entry::kAfterCommand;
}

// A file that fails to decode beeps and reports an error. Otherwise the arrays and scales replace
// the current path, and the path is previewed for placing.
Entry LoadPath(App& app) {
  AskPathName(app);
  const auto file = PathFile::Decode(ReadWholeFile(app.m.files, app.loop.fileName));
  if (!file) {
    app.m.sound.Beep();
    return ShowError(app, app.loop.fileName + " - not a path file");
  }
  app.paths.pathX = file->x;
  app.paths.pathY = file->y;
  app.paths.pathCount = app.blocks.savedPathCount = file->count;
  app.blocks.pathUnitScale = file->unitScale;
  app.blocks.pathRatio = file->ratio;
  return DrawRotatedScaled(app);
}

Entry PathKey(App& app, const std::string& key) {
  // PathMenu calls this only with a one-character key. An uppercase key first restores
  // savedPathCount, so the last path is continued.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
  if (key[0] != lower) app.paths.pathCount = app.blocks.savedPathCount;
  app.paths.pathKey = std::string(1, lower);
  // "s" falls through to the default kind and status item, as fan lines.
  app.paths.pathKind = KindOf(lower);
  app.loop.trackMode = lower == 'l' ? TrackMode::kPath : TrackMode::kCursor;
  app.loop.statusText = MenuItemText(app, kMenu, StatusItemOf(lower));
  AddPoint(app);
  return Entry::kClearPoint;
}

Entry Sketch(App& app) {
  app.loop.statusText = MenuItemText(app, kMenu, 6);
  app.paths.pathKey = "c";
  app.loop.trackMode = TrackMode::kFreehand;
  RedrawFromStore(app);
  return Entry::kClearPoint;
}

// "e" redraws the path and stops without saving. "E" saves the current count, and Ctrl-E first
// restores savedPathCount so the last ended path is saved.
Entry EndKey(App& app, const std::string& key) {
  app.paths.pathKey = "e";
  if (key == "e") {
    EndRecording(app);
    return Entry::kAfterCommand;
  }
  if (key == kCtrlE) app.paths.pathCount = app.blocks.savedPathCount;
  return SavePath(app);
}

// Keys that act only when no path kind is pending; none when the key asks for another.
std::optional<Entry> OtherKey(App& app, const std::string& key) {
  if (key == "o") return LoadPath(app);
  // With savedPathCount below 2 there is no drawn point, so a path is loaded instead of previewing
  // the last one.
  if (key == "O") return app.blocks.savedPathCount < 2 ? LoadPath(app) : DrawRotatedScaled(app);
  if (key == "t") return TextAtCursor(app);
  if (key == "T") return TextMenu(app);
  if (key == kCtrlT) return TextBlock(app);
  if (ScanCodeOf(key) == scan::kAltT) return LetterText(app);
  if (key == "c") return Sketch(app);
  return std::nullopt;
}

}  // namespace

Entry PathMenu(App& app) {
  for (;;) {
    app.loop.activeMenu = kMenu;
    const std::string key = MenuSelect(app);
    // Path-kind and end keys work even while a path is being recorded.
    if (key.size() == 1 && std::string("pdlsPDLS").find(key) != std::string::npos) {
      return PathKey(app, key);
    }
    if (key == "e" || key == "E" || key == kCtrlE) return EndKey(app, key);
    // While a kind is pending, all other keys just reopen the menu.
    if (app.paths.pathKind != PathKind::kNone) continue;
    if (const auto next = OtherKey(app, key)) return *next;
  }
}

void AddPoint(App& app) {
  // An empty key counts as lines.
  const char k = app.paths.pathKey.empty() ? 'l' : app.paths.pathKey[0];
  if (app.paths.pathCount == 0) {
    StartPath(app);
  } else if (k == 'l' && app.paths.penUp) {
    app.loop.trackMode = TrackMode::kPath;
  }
  ++app.paths.pathCount;
  // Past 198 points the increment is undone, and the path is drawn and closed.
  if (app.paths.pathCount > kLongestPath) {
    --app.paths.pathCount;
    EndRecording(app);
    return;
  }
  if (k == 'p' || k == 's') CompletingPoint(app, k);
  // Every dot point is stored as a start point, so dots are never joined.
  if (k == 'd') app.paths.penUp = true;
  if (app.paths.penUp) ToggleCursor(app);
  const CursorState& c = app.cursor;
  const int previous = app.paths.pathCount - 1;
  Store(app, app.paths.pathCount, c.cursorX, RoundToInt(c.cursorY), app.colour.drawColour,
        app.paths.penUp, app.loop.penWidth);
  SetAnchorAtCursor(app);
  // The segment runs from the previous stored point, at scale 1.
  DrawPathSegment(app, app.paths.pathCount, StoredX(app, previous), StoredY(app, previous), 1);
  if (k != 'l') ToggleCursor(app);
}

// savedPathCount must be set before DrawPathTransformed, which draws only up to it. Anchoring at
// the cursor with no rotation puts every point back at its recorded position (dx / f added to the
// cursor). The cursor that drawing moves is then restored.
void DrawPath(App& app) {
  RedrawFromStore(app);
  BlockState& b = app.blocks;
  b.savedPathCount = app.paths.pathCount;
  CursorState& c = app.cursor;
  const int x = c.cursorX;
  const double y = c.cursorY;
  c.newCursorX = x;
  c.newCursorY = y;
  DrawPathTransformed(app, 0, b.pathUnitScale / app.screen.unitScale, x, RoundToInt(y));
  c.cursorX = c.newCursorX = x;
  c.cursorY = c.newCursorY = y;
}

PathBox DrawPathTransformed(App& app, double angle, double f, int ax, int ay) {
  CursorState& c = app.cursor;
  const int rx = c.newCursorX;
  const double ry = c.newCursorY;
  const double ratio = app.screen.screenRatio;
  PathBox box{rx, RoundToInt(ry), rx, RoundToInt(ry)};
  int px = rx;
  double py = ry;
  const int last = std::min(app.blocks.savedPathCount, kMostPathCount);
  // Starts at 2, skipping unused index 0 and the origin in index 1.
  for (int i = 2; i <= last; ++i) {
    const double dx = StoredX(app, i) - ax;
    // y is scaled by the screen ratio before rotating and divided back afterwards, so the turn
    // happens in square units.
    const double dy = (StoredY(app, i) - ay) * ratio;
    c.cursorX = RoundToInt(rx + (dx * std::cos(angle) - dy * std::sin(angle)) / f);
    c.cursorY = ry + (dx * std::sin(angle) + dy * std::cos(angle)) / (f * ratio);
    DrawPathSegment(app, i, px, py, f);
    px = c.cursorX;
    py = c.cursorY;
    const int pen = app.loop.penWidth;
    // The box grows by the pen width on each side of every drawn point.
    box.x1 = std::min(box.x1, px - pen);
    box.x2 = std::max(box.x2, px + pen);
    box.y1 = std::min(box.y1, RoundToInt(py) - pen);
    box.y2 = std::max(box.y2, RoundToInt(py) + pen);
  }
  // Leaves pathCount equal to the length that was drawn.
  app.paths.pathCount = app.blocks.savedPathCount;
  return box;
}

}  // namespace tess
