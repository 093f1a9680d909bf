/*
 * Foreshortens a marked rectangle by lifting it out one row, then one column, at a time and OR-ing
 * each strip back at a scaled position. It also builds bodies of revolution by sweeping each
 * column or row of a profile round an axis point. Both commands first clear each strip from its
 * place with TakeStrip. Revolve copies come in whole-degree steps from RevolveAngleStep. A strip's
 * sweep stops at the first position where the display raises an invalid-call error.
 */
#include "drawing/foreshorten_revolve.h"

#include <cmath>
#include <utility>

#include "drawing/tool_prompts.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "shell/cursor.h"
#include "shell/prompts.h"

namespace tess {

namespace {

constexpr int kRevolveItem = 2;  // menu 1, line 2
constexpr double kFullTurn = 360;

// The answer in degrees becomes radians, and callers take its cosine, so 0 degrees gives 1 and
// leaves that direction alone.
double AskDegrees(App& app, Message message) {
  const std::string prompt = app.text.message(Message::kTiltAngle) + app.text.message(message);
  return NumberValue(AskAnswer(app, prompt)) / kDegPerRadian;
}

// Takes a strip from its place: it turns to colour 0 there.
BlockImage TakeStrip(Display& d, int x1, int y1, int x2, int y2) {
  BlockImage strip = d.CaptureBlock(x1, y1, x2, y2);
  d.PlaceBlock(x1, y1, strip, PlaceMode::kXor);
  return strip;
}

void SqueezeRows(App& app) {
  const CursorState& c = app.cursor;
  Display& d = app.m.display;
  for (int y = RoundToInt(c.blockY1); y <= RoundToInt(c.blockY2); ++y) {
    const BlockImage row = TakeStrip(d, c.blockX1, y, c.blockX2, y);
    // Row y moves to blockY1 + (y - blockY1)*tiltDown; e.g. tiltDown 0.5 and blockY1 10 send row
    // 30 to row 20. For tiltDown between 0 and 1 targets never pass below their source, so
    // top-down order never takes a row already placed.
    const double target = (y - c.blockY1) * app.transform.tiltDown + c.blockY1;
    d.PlaceBlock(c.blockX1, RoundToInt(target), row, PlaceMode::kOr);
  }
}

void SqueezeColumns(App& app) {
  const CursorState& c = app.cursor;
  Display& d = app.m.display;
  const int top = RoundToInt(c.blockY1);
  // Columns are taken only down to the squeezed bottom, where the row pass has already gathered
  // the content.
  const int bottom = RoundToInt(c.blockY1 + (c.blockY2 - c.blockY1) * app.transform.tiltDown);
  for (int x = c.blockX1; x <= c.blockX2; ++x) {
    const BlockImage column = TakeStrip(d, x, top, x, bottom);
    // Column x moves to blockX1 + (x - blockX1)*tiltAcross; e.g. 0.5, blockX1 100 and x 140 give
    // 120.
    const double target = c.blockX1 + (x - c.blockX1) * app.transform.tiltAcross;
    d.PlaceBlock(RoundToInt(target), top, column, PlaceMode::kOr);
  }
}

struct Sweep {
  int step = 0;  // whole degrees, negative when the sweep runs the other way
  // +1 or -1: the direction strips are visited in, and the sign of the sweep's end angle.
  int sign = 1;
  // Sine of the view tilt; it scales the depth axis of each sweep.
  double ratio = 1;
};

// Places a strip at every angle of its sweep; a position past a screen edge
// ends that strip's sweep.
template <typename Position>
void SweepStrip(App& app, const BlockImage& strip, const Sweep& sw, Position position) {
  // end is +360 or -360, so a step of 30 places 13 copies at 0, 30 ... 360, the last on top of the
  // first.
  const int end = static_cast<int>(kFullTurn) * sw.sign;
  try {
    for (int a = 0; sw.step > 0 ? a <= end : a >= end; a += sw.step) {
      const auto [x, y] = position(a / kDegPerRadian);
      app.m.display.PlaceBlock(x, y, strip, PlaceMode::kOr);
    }
  } catch (const DosError& e) {
    // Other error kinds are rethrown.
    if (e.kind() != ErrorKind::kInvalidCall) throw;
  }
  // Interrupts get a turn after each strip.
  CheckInterrupt(app);
}

void SweepColumns(App& app, Sweep sw) {
  CursorState& c = app.cursor;
  const double cx = app.transform.objectCentreX;
  // A profile wholly left of the axis is walked from the column nearest the axis outwards,
  // sweeping the other way. The swapped corners stay in the cursor.
  if (c.blockX2 <= cx) {
    std::swap(c.blockX1, c.blockX2);
    sw.step = -sw.step;
    sw.sign = -1;
  }
  const int top = RoundToInt(c.blockY1);
  for (int x = c.blockX1; sw.sign > 0 ? x <= c.blockX2 : x >= c.blockX2; x += sw.sign) {
    const BlockImage column = TakeStrip(app.m.display, x, top, x, RoundToInt(c.blockY2));
    // Column x sweeps r·cos θ about cx across and r·ratio·sin θ about blockY1 down. A view tilt of
    // 90 degrees gives full circles and 0 a flat line.
    const int r = RoundToInt(std::fabs(x - cx));
    const double q = r * sw.ratio;
    SweepStrip(app, column, sw, [&](double theta) {
      return std::pair{RoundToInt(RoundToInt(r * std::cos(theta)) + cx),
                       RoundToInt(RoundToInt(std::sin(theta) * q) + c.blockY1)};
    });
  }
}

void SweepRows(App& app, Sweep sw) {
  CursorState& c = app.cursor;
  const double cy = app.transform.objectCentreY;
  // An axis at or below the bottom row makes the rows run from the bottom up, and the swap stays
  // in the cursor.
  if (cy >= c.blockY2) {
    std::swap(c.blockY1, c.blockY2);
    sw.step = -sw.step;
    sw.sign = -1;
  }
  const int last = RoundToInt(c.blockY2);
  for (int y = RoundToInt(c.blockY1); sw.sign > 0 ? y <= last : y >= last; y += sw.sign) {
    const BlockImage row = TakeStrip(app.m.display, c.blockX1, y, c.blockX2, y);
    // Row y sweeps s·sin θ from blockX1 across and p·cos θ about cy down, with s the distance p
    // scaled by the tilt ratio.
    const double p = std::fabs(y - cy);
    const int s = RoundToInt(p * sw.ratio);
    SweepStrip(app, row, sw, [&](double theta) {
      return std::pair{RoundToInt(s * std::sin(theta)) + c.blockX1,
                       RoundToInt(RoundToInt(std::cos(theta) * p) + cy)};
    });
  }
}

}  // namespace

int RevolveAngleStep(double copies) {
  // Zero copies throw a division-by-zero error instead of dividing; e.g. 12 copies give 30 degrees
  // and 7 give 51.
  if (copies == 0) throw DosError(ErrorKind::kDivisionByZero);
  return RoundToInt(kFullTurn / copies);
}

Entry ForeshortenCommand(App& app) {
  // The second corner is taken from the cursor, and the step cleared, only when the foreshorten
  // step is pending.
  if (app.transform.transformStep == TransformStep::kForeshorten) {
    SetSecondCorner(app);
    app.transform.transformStep = TransformStep::kNone;
  }
  TransformState& t = app.transform;
  t.tiltDown = std::cos(AskDegrees(app, Message::kTiltDown));
  t.tiltAcross = std::cos(AskDegrees(app, Message::kTiltAcross));
  EndPreview(app);
  // A pass whose cosine is exactly 1 is skipped; rows are squeezed before columns because
  // SqueezeColumns reads the squeezed height.
  if (t.tiltDown != 1) SqueezeRows(app);
  if (t.tiltAcross != 1) SqueezeColumns(app);
  return Entry::kAfterCommand;
}

Entry RevolveCommand(App& app) {
  Sweep sw;
  sw.step =
      RevolveAngleStep(NumberValue(AskAnswer(app, app.text.message(Message::kCopiesRoundAxis))));
  // More than 720 copies round the step to 0 and the sweep would never advance.
  if (sw.step == 0) return Entry::kDiscardPoint;
  const double tilt = NumberValue(AskAnswer(app, app.text.message(Message::kViewTilt)));
  sw.ratio = std::sin(tilt / kDegPerRadian);
  // Only h sweeps columns; any other key sweeps rows.
  const bool columns = AskKey(app, app.text.message(Message::kSweepDirection)) == "h";
  EndPreview(app);
  ShowChosenItem(app, ToolMenu::kTransform, kRevolveItem);
  if (columns) {
    SweepColumns(app, sw);
  } else {
    SweepRows(app, sw);
  }
  return Entry::kAfterCommand;
}

}  // namespace tess
