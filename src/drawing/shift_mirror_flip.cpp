/*
 * Moves rows and columns of the display, through capture-and-place calls or, for the column flip,
 * directly on video memory bytes. The shift reads its power, step count and direction, then moves
 * each row or column of the marked rectangle by an offset that grows with its distance from the
 * last one, blanking what is uncovered. The mirror copies strips of the rectangle to the other
 * side of its first corner. The flip swaps the drawing area's top and bottom rows, or reverses its
 * columns in memory.
 */
#include "drawing/shift_mirror_flip.h"

#include <cmath>
#include <utility>

#include "drawing/tool_prompts.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/cursor.h"
#include "shell/prompts.h"

namespace tess {

namespace {

constexpr int kMirrorItem = 5;  // menu 1, line 5
constexpr int kShiftItem = 8;
constexpr int kDefaultShiftSteps = 10;
constexpr double kRowSpan = 60;
constexpr double kColumnSpan = 120;
constexpr int kLastRow = 191;
constexpr int kBankRows = 96;
constexpr int kRowBytes = 80;
constexpr int kOddBank = 8192;

struct ShiftPlan {
  bool rows = true;     // "h": rows move sideways; "v": columns move up or down
  bool forward = true;  // right or down
};

void AskShiftSettings(App& app) {
  TransformState& t = app.transform;
  t.shiftPower = 1;
  // Only Ctrl-S asks for a power; every other entry shifts with power 1.
  if (t.menuKey == ctrl::kCtrlS) {
    const std::string answer = AskAnswer(app, MenuOneItem(app, kShiftItem) + " power<[2]-4>");
    t.shiftPower = ShiftPowerFromAnswer(AnswerInt(answer));
  }
  const int steps = AnswerInt(AskAnswer(app, "steps [10]"));
  // An empty or zero answer gives 10 steps.
  t.shiftSteps = steps == 0 ? kDefaultShiftSteps : steps;
}

ShiftPlan AskShiftDirection(App& app) {
  const std::string item = MenuOneItem(app, kShiftItem);
  ShiftPlan plan;
  plan.rows = AskKeyAmong(app, item + " h or v", {"h", "v"}) == "h";
  if (plan.rows) {
    // Any key other than "r" (or "d" for columns) moves the other way.
    plan.forward = AskKey(app, item + " l or r") == "r";
  } else {
    plan.forward = AskKey(app, item + " u or d") == "d";
  }
  return plan;
}

// Moves the part [from, to] of a row to start at `target`; what is uncovered becomes paper.
void MoveRowPart(Display& d, int y, int from, int to, int target) {
  if (from > to) return;
  const BlockImage part = d.CaptureBlock(from, y, to, y);
  // Blanking the whole part before placing it is what turns the pixels the placed copy leaves
  // uncovered into paper.
  d.PlaceBlock(from, y, part, PlaceMode::kXor);
  d.PlaceBlock(target, y, part, PlaceMode::kReplace);
}

void MoveColumnPart(Display& d, int x, int from, int to, int target) {
  if (from > to) return;
  const BlockImage part = d.CaptureBlock(x, from, x, to);
  d.PlaceBlock(x, from, part, PlaceMode::kXor);
  d.PlaceBlock(x, target, part, PlaceMode::kReplace);
}

// A row pushed wholly past the rectangle's edge: all of it becomes paper.
void ClearRowPart(Display& d, int y, int from, int to) {
  const BlockImage part = d.CaptureBlock(from, y, to, y);
  d.PlaceBlock(from, y, part, PlaceMode::kXor);
}

void ClearColumnPart(Display& d, int x, int from, int to) {
  const BlockImage part = d.CaptureBlock(x, from, x, to);
  d.PlaceBlock(x, from, part, PlaceMode::kXor);
}

void ShiftRows(App& app, const ShiftPlan& plan) {
  const CursorState& c = app.cursor;
  const TransformState& t = app.transform;
  Display& d = app.m.display;
  for (int y = RoundToInt(c.blockY1); y <= RoundToInt(c.blockY2); ++y) {
    // Distance counts from the last row, so the top row moves most and the last not at all.
    // Offsets shrink row by row, so the first offset below 1 ends the loop. With 10 steps and
    // power 1, a row 60 above the last moves 10 pixels.
    const int offset = ShiftOffset(t.shiftSteps, c.blockY2 - y, kRowSpan, t.shiftPower);
    if (offset < 1) return;
    const int moved = RoundToInt(c.blockX1 + offset);
    if (moved > c.blockX2) {
      ClearRowPart(d, y, c.blockX1, c.blockX2);
    } else if (plan.forward) {
      // Forward, pixels x1 to x2 - offset shift right by offset; backward, x1 + offset to x2 move
      // to x1.
      MoveRowPart(d, y, c.blockX1, RoundToInt(c.blockX2 - offset), moved);
    } else {
      MoveRowPart(d, y, moved, c.blockX2, c.blockX1);
    }
  }
}

void ShiftColumns(App& app, const ShiftPlan& plan) {
  const CursorState& c = app.cursor;
  const TransformState& t = app.transform;
  Display& d = app.m.display;
  const int top = RoundToInt(c.blockY1);
  const int bottom = RoundToInt(c.blockY2);
  for (int x = c.blockX1; x <= c.blockX2; ++x) {
    // Columns lean by their distance from the rightmost column, over a span of 120.
    const int offset = ShiftOffset(t.shiftSteps, c.blockX2 - x, kColumnSpan, t.shiftPower);
    if (offset < 1) return;
    if (RoundToInt(c.blockY1 + offset) > bottom) {
      ClearColumnPart(d, x, top, bottom);
    } else if (plan.forward) {
      MoveColumnPart(d, x, top, RoundToInt(c.blockY2 - offset), RoundToInt(c.blockY1 + offset));
    } else {
      MoveColumnPart(d, x, RoundToInt(c.blockY1 + offset), bottom, top);
    }
  }
}

void MirrorStrips(App& app, bool columns, int n) {
  const CursorState& c = app.cursor;
  Display& d = app.m.display;
  const int step = n < 0 ? -1 : 1;
  // Counting toward n in either sign, strip x1 + i lands at x1 - i (for rows, y1 + i at y1 - i),
  // so the first corner's column or row is the axis.
  for (int i = 0; step > 0 ? i <= n : i >= n; i += step) {
    if (columns) {
      const BlockImage strip = d.CaptureBlock(c.blockX1 + i, RoundToInt(c.blockY1), c.blockX1 + i,
                                              RoundToInt(c.blockY2));
      d.PlaceBlock(c.blockX1 - i, RoundToInt(c.blockY1), strip, PlaceMode::kReplace);
    } else {
      const int y = RoundToInt(c.blockY1 + i);
      const BlockImage strip = d.CaptureBlock(c.blockX1, y, c.blockX2, y);
      d.PlaceBlock(c.blockX1, RoundToInt(c.blockY1 - i), strip, PlaceMode::kReplace);
    }
  }
}

void FlipRows(App& app) {
  Display& d = app.m.display;
  const int right = app.screen.screenWidth - 1;
  // Swaps row y with 191 - y: 0 with 191, and 95 with 96 last.
  for (int y = 0; y < kBankRows; ++y) {
    const BlockImage upper = d.CaptureBlock(0, y, right, y);
    const BlockImage lower = d.CaptureBlock(0, kLastRow - y, right, kLastRow - y);
    d.PlaceBlock(0, y, lower, PlaceMode::kReplace);
    d.PlaceBlock(0, kLastRow - y, upper, PlaceMode::kReplace);
  }
}

void FlipColumns(App& app) {
  auto& bytes = app.m.video.raw();
  // Only the first 40 byte columns are visited, each swapped with its partner 79 - c in 96 rows of
  // both banks; visiting all 80 would swap every pair back.
  for (int c = 0; c < kRowBytes / 2; ++c) {
    for (int r = 0; r < kBankRows; ++r) {
      for (const int bank : {0, kOddBank}) {
        const int a = kRowBytes * r + bank + c;
        const int m = kRowBytes * r + bank + kRowBytes - 1 - c;
        const std::uint8_t left = bytes[a];
        // Reversing the byte order alone would keep each byte's fields in their old order;
        // reversing the fields too mirrors the row field by field.
        bytes[a] = ReverseFields(bytes[m]);
        bytes[m] = ReverseFields(left);
      }
    }
  }
  app.m.video.Touch();
}

}  // namespace

int ShiftOffset(int steps, double distance, double span, int power) {
  if (power < 1) return 0;  // a negative power would raise 0 to a negative power
  // Example: 10 steps, distance 120, span 60 and power 2 give 10 × 4 = 40, then divided by 2 gives
  // 20.
  return RoundToInt(steps * std::pow(distance / span, power)) / power;
}

int ShiftPowerFromAnswer(int answer) {
  // 7 gives 2, 5 gives 2; -3 stays -3, and ShiftOffset then gives 0, so nothing moves.
  const int power = answer % 5;
  return power == 0 ? 2 : power;
}

std::uint8_t ReverseFields(std::uint8_t b) {
  // Example: 0x1B (fields 00 01 10 11) becomes 0xE4 (11 10 01 00).
  return static_cast<std::uint8_t>((b >> 6 & 0x03) | (b >> 2 & 0x0C) | (b << 2 & 0x30) |
                                   (b << 6 & 0xC0));
}

Entry ShiftCommand(App& app) {
  // When the pending "s" step comes back here, the cursor gives the second corner.
  if (app.transform.transformStep == TransformStep::kShift) {
    SetSecondCorner(app);
    app.transform.transformStep = TransformStep::kNone;
  }
  AskShiftSettings(app);
  const ShiftPlan plan = AskShiftDirection(app);
  EndPreview(app);
  ShowChosenItem(app, ToolMenu::kTransform, kShiftItem);
  if (plan.rows) {
    ShiftRows(app, plan);
  } else {
    ShiftColumns(app, plan);
  }
  return Entry::kAfterCommand;
}

std::string AskAxis(App& app) {
  std::string axis = AskKeyAmong(app, MenuOneItem(app, kMirrorItem) + " h or v", {"h", "v"});
  ShowChosenItem(app, ToolMenu::kTransform, kMirrorItem);
  return axis;
}

Entry MirrorCommand(App& app) {
  CursorState& c = app.cursor;
  app.transform.transformStep = TransformStep::kNone;
  c.blockX2 = c.cursorX;
  c.blockY2 = c.cursorY;
  EndPreview(app);
  const bool columns = AskAxis(app) == "v";
  int n = 0;
  if (columns) {
    n = c.blockX2 - c.blockX1;
    // For a vertical axis the top and bottom are put in order for each column capture; for a
    // horizontal one the left and right are.
    if (c.blockY1 > c.blockY2) std::swap(c.blockY1, c.blockY2);
  } else {
    n = RoundToInt(c.blockY2 - c.blockY1);
    if (c.blockX2 < c.blockX1) std::swap(c.blockX1, c.blockX2);
  }
  try {
    MirrorStrips(app, columns, n);
  } catch (const DosError& e) {
    // A strip that would pass a screen edge ends the mirror; the strips copied stay.
    if (e.kind() != ErrorKind::kInvalidCall) throw;
  }
  return Entry::kAfterCommand;
}

Entry FlipCommand(App& app) {
  EndPreview(app);
  if (AskAxis(app) == "h") {
    FlipRows(app);
  } else {
    FlipColumns(app);
  }
  return Entry::kAfterCommand;
}

}  // namespace tess
