/*
 * Asks for the grid spacing and draws the overlay grid as lines or dots. The spacing in drawing
 * units is scaled by unitScale to a step across and further divided by screenRatio for the step
 * down. GridPhaseOf shifts the first line so the grid keeps its place on the page when windowCol
 * or windowRow is not 0.
 */
#include "drawing/grid.h"

#include "drawing/tool_prompts.h"
#include "platform/number_format.h"
#include "shell/cursor.h"
#include "shell/prompts.h"

namespace tess {

namespace {

constexpr int kLastGridRow = 199;
constexpr int kCellWidth = 160;  // pixels of a page cell in mode 1
constexpr int kCellRows = 96;
constexpr double kHalfPixel = 0.5;

// Offset of the first grid line within the window; e.g. origin 160 and g 50 give (50 - 10) % 50 =
// 40, so lines fall at page 200, 250 and so on, while origin 0 gives 0.
int PhaseOf(int origin, int g) {
  return (g - origin % g) % g;
}

}  // namespace

// The rounded step across must be at least 1 and the step down at least half a pixel, or the
// drawing loops would not advance.
bool GridSpacingFits(double spacing, double unitScale, double screenRatio) {
  return RoundToInt(unitScale * spacing) >= 1 && unitScale * spacing / screenRatio >= kHalfPixel;
}

void GridCommand(App& app) {
  double& spacing = app.settings.gridSpacing;
  const std::string prompt = app.text.message(Message::kGridSpacing) + NumberText(spacing) + "]";
  const double v = NumberValue(AskAnswer(app, prompt));
  // A spacing under half a pixel would never advance: the old one stays.
  if (v != 0 && GridSpacingFits(v, app.screen.unitScale, app.screen.screenRatio)) spacing = v;
  CancelPreview(app);
}

GridPhase GridPhaseOf(const App& app) {
  const ScreenState& s = app.screen;
  const int g = RoundToInt(app.settings.gridSpacing);
  // A layer label, or a spacing that rounds to 0, gives the default GridPhase.
  if (app.grid.layerLabel || g == 0) return {};
  // The window's first pixel in page units: windowCol cells of 160 pixels times screenMode, over
  // unitScale.
  const int x0 = RoundToInt(kCellWidth * s.screenMode * app.grid.windowCol / s.unitScale);
  const int y0 = RoundToInt(kCellRows * app.grid.windowRow * s.screenRatio / s.unitScale);
  return {static_cast<double>(PhaseOf(x0, g)), static_cast<double>(PhaseOf(y0, g))};
}

void DrawGrid(App& app) {
  const ScreenState& s = app.screen;
  const double spacing = app.settings.gridSpacing;
  // The stored spacing is checked again here so the loops always advance.
  if (!GridSpacingFits(spacing, s.unitScale, s.screenRatio)) return;
  const GridPhase phase = GridPhaseOf(app);
  const int sx = RoundToInt(s.unitScale * spacing);
  const double sy = s.unitScale * spacing / s.screenRatio;
  const int colour = app.overlayGrid.gridColour;
  const bool lines = app.overlayGrid.gridKind == GridKind::kLines;
  Display& d = app.m.display;
  // The lines form draws every vertical and then every horizontal; the dots form plots only the
  // crossings, column by column.
  for (int x = RoundToInt(phase.x); x <= s.screenWidth - 1; x += sx) {
    if (lines) {
      d.DrawLine(x, 0, x, kLastGridRow, colour);
      continue;
    }
    for (double y = phase.y; y <= kLastGridRow; y += sy) d.PlotPoint(x, RoundToInt(y), colour);
  }
  if (!lines) return;
  for (double y = phase.y; y <= kLastGridRow; y += sy) {
    d.DrawLine(0, RoundToInt(y), s.screenWidth - 1, RoundToInt(y), colour);
  }
}

}  // namespace tess
