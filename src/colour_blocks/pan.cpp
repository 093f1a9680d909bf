/*
 * The pan command of the page grid. It shows the window position or the current layer on the
 * status line and waits for an extended key. The key becomes a target cell: a layer step when
 * layerLabel is set, otherwise a move of the window. The target is folded back inside the grid,
 * stored in targetRow and targetCol, and GoToTarget moves there.
 */
#include "colour_blocks/pan.h"

#include <cstdlib>
#include <string>

#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

using scan::kCtrlHome;
using scan::kDown;
using scan::kEnd;
using scan::kHome;
using scan::kLeft;
using scan::kPgDn;
using scan::kPgUp;
using scan::kRight;
using scan::kUp;

constexpr int kLastPosition = kGridSize - 1;
constexpr int kBottomBandRow = kGridSize - 2;

void ShowPanPrompt(App& app) {
  ClearStatusField(app);
  const std::string text = app.grid.layerLabel
                               ? "At layer " + PrintNumber(app.grid.currentLayer)
                               : std::string("At ") + CellDigit(app.grid.windowCol) +
                                     CellDigit(app.grid.windowRow) + " Pan Direction?";
  WriteStatusAt(app, 25, app.screen.statusColumn, text);
}

// Layer steps; true when the key named one.
bool StepLayer(App& app, int code) {
  const PageGridState& g = app.grid;
  switch (code) {
    case kPgDn:
      // PgDn counts up through 1 ... kLayerCount and wraps to 1 after the last layer.
      app.grid.currentLayer = app.grid.currentLayer % kLayerCount + 1;
      return true;
    case kPgUp:
      // With highestLayer 4: layer 3 gives 2, layer 4 gives |0 − 1| = 1, and layer 1 gives 0.
      if (g.highestLayer == 0) throw DosError(ErrorKind::kDivisionByZero);
      app.grid.currentLayer = std::abs(app.grid.currentLayer % g.highestLayer - 1);
      return true;
    case kHome:
      app.grid.currentLayer = 1;
      return true;
    case kEnd:
      app.grid.currentLayer = g.highestLayer;
      return true;
    default:
      return false;
  }
}

// Reads keys until an extended one; false when Esc ends the command.
bool ReadPanKey(App& app) {
  for (;;) {
    const std::string key = ReadCommandKey(app);
    // Any extended key ends the wait. Plain keys other than Esc are ignored.
    if (app.loop.keyCode != 0) return true;
    if (key == kEscText) return false;
  }
}

}  // namespace

GridCell PanKeyTarget(GridCell window, GridCell farthest, int scanCode) {
  struct Step {
    int key;
    int rows;
    int cols;
  };
  // PgDn and PgUp move two rows at a time, and the arrows move one.
  static constexpr Step kSteps[] = {{kDown, 1, 0},  {kUp, -1, 0},   {kPgDn, 2, 0},
                                    {kPgUp, -2, 0}, {kRight, 0, 1}, {kLeft, 0, -1}};
  for (const Step& step : kSteps)
    if (step.key == scanCode) return {window.row + step.rows, window.col + step.cols};
  // Home and Ctrl-Home give the default cell, and End gives the farthest cell used.
  if (scanCode == kHome || scanCode == kCtrlHome) return {};
  if (scanCode == kEnd) return farthest;
  return window;
}

GridCell PanEdges(GridCell window, GridCell target) {
  // Moving past the bottom goes to the top row two columns to the right. Moving above the top goes
  // to the bottom band row two columns to the left.
  if (target.row > kLastPosition) {
    target = {0, window.col + 2};
  } else if (target.row < 0) {
    target = {kBottomBandRow, window.col - 2};
  }
  // A column outside the grid, including one from the jumps above, goes back to 0.
  if (target.col > kLastPosition || target.col < 0) target.col = 0;
  return target;
}

void PanCommand(App& app) {
  ShowPanPrompt(app);
  if (!ReadPanKey(app)) return;
  PageGridState& g = app.grid;
  const GridCell window{app.grid.windowRow, app.grid.windowCol};
  const int code = app.loop.keyCode;
  GridCell target = window;
  if (app.grid.layerLabel) {
    // A layer pan clears layerMark whether or not the key was a layer step.
    app.grid.layerMark = false;
    if (StepLayer(app, code)) {
      g.askedLayer = app.grid.currentLayer;
      // The layer's cell becomes the target, and PanEdges below still checks it.
      target = LayerBlock(app.grid.currentLayer);
    }
  } else {
    target = PanKeyTarget(window, {g.maxRow, g.maxCol}, code);
  }
  target = PanEdges(window, target);
  g.targetRow = target.row;
  g.targetCol = target.col;
  // Ctrl-Home jumps home at once, leaving the cells on screen unsaved.
  if (!app.grid.layerLabel && code == kCtrlHome) LoadWindowCells(app);
  GoToTarget(app);
}

}  // namespace tess
