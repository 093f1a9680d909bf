/*
 * Zooms the whole screen in place by copying it strip by strip through the display's capture and
 * place calls. A factor of 1 or more shrinks rows toward the top and columns toward the left, then
 * moves the result to the centre and makes it the current block. A smaller factor spreads the
 * top-left part over the screen, copying each strip into several neighbours. Afterwards the user
 * may keep the zoom, which divides the drawing scale by the factor.
 */
#include "drawing/screen_zoom.h"

#include <cmath>

#include "drawing/object_transforms.h"
#include "drawing/tool_prompts.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "shell/cursor.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr int kLastRow = 199;
constexpr int kStatusTop = 192;
constexpr int kCentreRows = 96;

// Captures a rectangle and XORs it back onto itself, which blanks those pixels, so the strip can
// be moved without leaving a copy behind.
BlockImage TakeStrip(Display& d, int x1, int y1, int x2, int y2) {
  BlockImage strip = d.CaptureBlock(x1, y1, x2, y2);
  d.PlaceBlock(x1, y1, strip, PlaceMode::kXor);
  return strip;
}

// The shrunk picture becomes the current block and moves to the middle.
void CentreShrunk(App& app, double f) {
  Display& d = app.m.display;
  const int w = app.screen.screenWidth;
  // The shrunk picture sits at the top-left; with f = 2 on a 320-wide screen it spans about 160 by
  // 100 pixels.
  const BlockImage shrunk = d.CaptureBlock(0, 0, RoundToInt((w - 1) / f), RoundToInt(kLastRow / f));
  shrunk.WriteWords(app.store.imageBuffer);
  app.blocks.sheetLoaded = false;
  PreviewState& p = app.preview;
  p.blockWidth = p.capturedWidthBits = shrunk.widthBits();
  p.blockHeight = p.capturedHeight = shrunk.height();
  // Erasing the copy at the origin before the second XOR keeps only the centred one; with f = 2
  // and width 320 it lands at (80, 48).
  d.PlaceBlock(0, 0, shrunk, PlaceMode::kXor);
  d.PlaceBlock(RoundToInt(w / 2.0 * (1 - 1 / f)), RoundToInt(kCentreRows * (1 - 1 / f)), shrunk,
               PlaceMode::kXor);
  app.blocks.blockShown = BlockShown::kCaptured;
}

void Shrink(App& app, double f) {
  Display& d = app.m.display;
  const int right = app.screen.screenWidth - 1;
  ClearStatusLine(app);
  // Puts the saved status image back on rows 192 and below, so the row pass, which runs to row
  // 199, shrinks it together with the drawing.
  d.PlaceBlock(0, kStatusTop, BlockImage::FromWords(app.store.statusImage), PlaceMode::kReplace);
  // Going down from row 0, each target round(y / f) is no lower than y, so rows not yet read are
  // never overwritten; OR merges rows that round onto the same target.
  for (int y = 0; y <= kLastRow; ++y) {
    const BlockImage row = TakeStrip(d, 0, y, right, y);
    d.PlaceBlock(0, RoundToInt(y / f), row, PlaceMode::kOr);
    CheckInterrupt(app);
  }
  ShowChosenItem(app, ToolMenu::kTransform, kZoomItem);
  const int bottom = RoundToInt(kLastRow / f);
  for (int x = 0; x <= right; ++x) {
    const BlockImage column = TakeStrip(d, x, 0, x, bottom);
    d.PlaceBlock(RoundToInt(x / f), 0, column, PlaceMode::kOr);
  }
  CentreShrunk(app, f);
  ClearStatusLine(app);
}

// Places one copy of a spread strip; a copy past the screen's edge is lost.
void PlaceCopy(Display& d, int x, int y, const BlockImage& strip) {
  try {
    d.PlaceBlock(x, y, strip, PlaceMode::kReplace);
  } catch (const DosError& e) {
    if (e.kind() != ErrorKind::kInvalidCall) throw;
  }
}

// Spreads source strips last..0 over about 1/f strips each; `copy` places one.
template <typename Strip, typename Copy>
void Spread(int last, double f, Strip strip, Copy copy) {
  double m = 1 / f;
  // Working from the far end back, copies land only on strips already read. With f = 0.5 (m = 2),
  // strip 159 goes to 317-319 and strip 1 to 1-3; strip 0 first lowers m to 1, then goes to 0-1.
  for (int s = last; s >= 0; --s) {
    const BlockImage image = strip(s);
    const int t = RoundToInt(s / f + 1);
    if (t - m < s) m = m - 1;
    for (int i = 0; i <= RoundToInt(m); ++i) copy(t - i, image);
  }
}

void Enlarge(App& app, double f) {
  Display& d = app.m.display;
  const int w = app.screen.screenWidth;
  ShowChosenItem(app, ToolMenu::kTransform, kZoomItem);
  const int xe = RoundToInt(w * f - 1);
  const int ye = RoundToInt(200 * f - 1);
  Spread(
      xe, f, [&](int x) { return d.CaptureBlock(x, 0, x, ye); },
      [&](int x, const BlockImage& column) { PlaceCopy(d, x, 0, column); });
  CheckInterrupt(app);
  Spread(
      ye, f, [&](int y) { return d.CaptureBlock(0, y, w - 1, y); },
      [&](int y, const BlockImage& row) { PlaceCopy(d, 0, y, row); });
}

Entry AskKeepZoom(App& app, double f) {
  CaptureStatusStrip(app);
  for (;;) {
    const std::string key =
        AskKey(app, app.text.message(Message::kKeep) + app.text.message(Message::kYesNo));
    ClearStatusLine(app);
    if (key == "y" || key == "Y") {
      // Answering "y" changes the drawing scale with the zoom; Enter keeps the picture but leaves
      // the scale alone, and any other key asks again.
      app.screen.unitScale /= f;
      return Entry::kKeepPoint;
    }
    if (key == kCrText) return Entry::kKeepPoint;
    if (key == "n" || key == "N") {
      CaptureStatusStrip(app);
      return Entry::kDiscardPoint;
    }
  }
}

}  // namespace

Entry ZoomScreenCommand(App& app) {
  AskZoomFactor(app);
  const double f = app.transform.zoomFactor;
  EndPreview(app);
  if (f >= 1) {
    Shrink(app, f);
  } else {
    Enlarge(app, f);
  }
  app.loop.activeMenu = ToolMenu::kNone;
  // Screens numbered above kPageScreen keep the zoom without asking.
  if (app.screen.screenNumber > kPageScreen) return Entry::kKeepPoint;
  return AskKeepZoom(app, f);
}

}  // namespace tess
