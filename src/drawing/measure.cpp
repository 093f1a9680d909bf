/*
 * Measures a marked rectangle. CountColour scans it for one colour and sums each hit's offset from
 * the rectangle's centre. MassCommand repeats that for every colour, scaled by weights it asks
 * for. ShowMeasurement turns the totals into an amount in square user units and a centre of
 * gravity. MeasureCommand sets the second corner and cancels any preview, then picks area or mass
 * by the menu key.
 */
#include "drawing/measure.h"

#include "drawing/tool_prompts.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/cursor.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

constexpr int kAreaItem = 9;  // menu 1, line 9
constexpr int kStatusRow = 25;

double CentreX(const App& app) {
  return (app.cursor.blockX1 + app.cursor.blockX2) * 0.5;
}
double CentreY(const App& app) {
  return (app.cursor.blockY1 + app.cursor.blockY2) * 0.5;
}

Entry MassCommand(App& app) {
  // Colours in the current mode: 4 when screenMode is 1 and 2 when it is 2, counted from colour 0.
  const int colours = 4 / app.screen.screenMode;
  auto& weights = app.transform.colourWeights;
  for (int k = 0; k < colours; ++k) {
    const std::string prompt = app.text.message(Message::kColourWeight) + NumberText(k) + " [0]";
    weights[k] = AnswerInt(AskAnswer(app, prompt));
  }
  Measurement total;
  for (int c = 0; c < colours; ++c) {
    // A colour weighted 0 is not scanned. The weights scale the count and the offsets alike, so
    // the centre found later is a weighted mean.
    if (weights[c] == 0) continue;
    const Measurement m = CountColour(app, c);
    total.count += weights[c] * m.count;
    total.sumDx += weights[c] * m.sumDx;
    total.sumDy += weights[c] * m.sumDy;
  }
  ShowMeasurement(app, total, "MASS=");
  app.colour.drawColour = 1;
  return Entry::kKeepPoint;
}

}  // namespace

Entry MeasureCommand(App& app) {
  app.transform.transformStep = TransformStep::kNone;
  app.loop.activeMenu = ToolMenu::kNone;
  SetSecondCorner(app);
  CancelPreview(app);
  if (app.transform.menuKey == ExtendedKey(scan::kAltC)) return MassCommand(app);
  ShowMeasurement(app, CountColour(app, app.colour.drawColour), "AREA=");
  return Entry::kRefreshPoint;
}

Measurement CountColour(App& app, int colour) {
  app.loop.statusText = app.text.message(Message::kWorking) + MenuOneItem(app, kAreaItem) +
                        "of color" + NumberText(colour);
  ShowStatus(app);
  const CursorState& c = app.cursor;
  const double xc = CentreX(app);
  const double yc = CentreY(app);
  Measurement m;
  for (int x = c.blockX1; x <= c.blockX2; ++x) {
    for (int y = RoundToInt(c.blockY1); y <= RoundToInt(c.blockY2); ++y) {
      if (app.m.display.ReadPoint(x, y) != colour) continue;
      m.count += 1;
      m.sumDx += x - xc;
      m.sumDy += y - yc;
    }
    // The interrupt check runs once per column rather than once per pixel.
    CheckInterrupt(app);
  }
  return m;
}

void ShowMeasurement(App& app, const Measurement& m, const std::string& label) {
  CursorState& c = app.cursor;
  const ScreenState& s = app.screen;
  int px = c.blockX1;
  double py = c.blockY1;
  // If nothing was counted, or the weights cancel to zero, the cursor stays on the rectangle's
  // top-left and no division by zero happens.
  if (m.count != 0) {
    px = RoundToInt(m.sumDx / m.count + CentreX(app));
    py = m.sumDy / m.count + CentreY(app);
  }
  // Pixels become square user units, with screenRatio correcting the row height: 400 pixels at
  // unitScale 10 and screenRatio 1.2 give 400 / 100 * 1.2 = 4.8.
  const double amount = m.count / (s.unitScale * s.unitScale) * s.screenRatio;
  ClearStatusField(app);
  const std::string result = label + FormatPattern(s.coordFormat, amount);
  WriteStatusAt(app, kStatusRow, s.statusColumn, result);
  c.cursorX = c.newCursorX = px;
  c.cursorY = c.newCursorY = py;
  ToggleCursor(app);
  // The centre's y is scaled by screenRatio as in the area, so both coordinates are in user units.
  const std::string centre = app.text.message(Message::kCentre) + "  =" +
                             FormatPattern(s.coordFormat, px / s.unitScale) +
                             FormatPattern(s.coordFormat, py * s.screenRatio / s.unitScale);
  WriteStatusAt(app, kStatusRow, s.statusColumn + static_cast<int>(result.size()), centre);
  WaitKeyQuiet(app);
  // The loop's refresh draws the cursor again; taken off here it is neither
  // erased by that refresh nor kept in the drawing by the mass command's keep.
  ToggleCursor(app);
}

}  // namespace tess
