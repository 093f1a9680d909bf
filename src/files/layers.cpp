// The layer commands and the reset of the whole grid.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/page_grid.h"
#include "platform/block_image.h"
#include "platform/number_format.h"
#include "shell/drawing_store.h"
#include "shell/prompts.h"

namespace tess {

namespace {

// Answers are reduced modulo kLayerCount + 1 = 65, so layers run 0-64. For example, 70 becomes 5,
// and 65 becomes 0.
constexpr int kLayerModulus = kLayerCount + 1;
// These are the two index characters after ".0" in a cell file name.
constexpr int kCellDigits = 2;

// The combined layers are kept as the whole page of screen 2.
void CaptureAsPage(App& app) {
  ScreenState& s = app.screen;
  const int kept = s.screenNumber;
  s.screenNumber = kPageScreen;
  // If the capture throws, the screen number is restored before rethrowing, so the caller's screen
  // is never left set to kPageScreen.
  try {
    CaptureToStore(app);
  } catch (...) {
    s.screenNumber = kept;
    throw;
  }
  s.screenNumber = kept;
}

// The working layer, asked until the answer is not negative.
int AskWorkingLayer(App& app) {
  for (;;) {
    const std::string answer = AskText(app, app.text.message(Message::kWorkLayer));
    // In C++ the remainder keeps the sign, so a negative answer such as -3 stays -3, gets a beep
    // and is asked again.
    const int layer = WholePart(NumberValue(answer)) % kLayerModulus;
    if (layer >= 0) return layer;
    app.m.sound.Beep();
  }
}

void RedrawQuarters(App& app) {
  app.loop.trackMode = TrackMode::kCursor;
  const int kept = app.screen.screenNumber;
  app.screen.screenNumber = kGridScreen;
  RedrawFromStore(app);
  app.screen.screenNumber = kept;
}

// Adds layer |v| to the page: inclusive-or for a negative answer, else exclusive-or.
void CombineLayer(App& app, double v) {
  TargetLayer(app, app.grid.askedLayer);
  LoadWindowCells(app);
  RedrawQuarters(app);
  app.m.display.PlaceBlock(0, 0, BlockImage::FromWords(app.store.pageImage),
                           v < 0 ? PlaceMode::kOr : PlaceMode::kXor);
  CaptureAsPage(app);
}

// A name must be base + "." + "0" + two characters from 0-9 or A-G. For example, base "CELL" has
// size 4, so "CELL.0A3" has size 8 = 4 + 2 + 2 with '0' at index 5. The base itself is left to the
// match pattern.
bool IsCellName(std::string_view dosName, std::string_view base) {
  const std::size_t dot = base.size();
  if (dosName.size() != dot + 2 + kCellDigits || dosName[dot + 1] != '0') return false;
  for (std::size_t i = dot + 2; i < dosName.size(); ++i) {
    const char c = dosName[i];
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'G'))) return false;
  }
  return true;
}

}  // namespace

void LayerCommand(App& app) {
  PageGridState& g = app.grid;
  app.grid.currentLayer = AskWorkingLayer(app);
  // Layer 0 only turns the layer mark off and leaves the grid where it is.
  if (app.grid.currentLayer == 0) {
    app.grid.layerMark = false;
    return;
  }
  app.screen.originX = app.screen.originY = 0;
  g.highestLayer = std::max(g.highestLayer, app.grid.currentLayer);
  app.m.display.ClearScreen();
  // The screen was just cleared, so the combined page starts blank.
  CaptureAsPage(app);
  if (app.grid.currentLayer == 1) GoToTarget(app);
  for (;;) {
    const double v = NumberValue(AskText(app, app.text.message(Message::kOverlayLayer)));
    // Taking the absolute value lets -7 and 7 pick the same layer. The sign of v still chooses OR
    // or XOR, and 0 or 65 ends the loop.
    g.askedLayer = std::abs(WholePart(v)) % kLayerModulus;
    if (g.askedLayer == 0) break;
    CombineLayer(app, v);
  }
  g.askedLayer = app.grid.currentLayer;
  TargetLayer(app, g.askedLayer);
  GoToTarget(app);
}

void NextLayerCommand(App& app) {
  PageGridState& g = app.grid;
  app.grid.layerMark = app.grid.layerLabel = true;
  // Layer 64 wraps round to 0.
  app.grid.currentLayer = (app.grid.currentLayer + 1) % kLayerModulus;
  app.loop.trackMode = TrackMode::kCursor;
  RedrawFromStore(app);
  app.m.display.PlaceBlock(0, 0, BlockImage::FromWords(app.store.pageImage), PlaceMode::kXor);
  CaptureAsPage(app);
  TargetLayer(app, app.grid.currentLayer);
  // Setting the window to the current layer's block first makes SaveWindowCells write the cells on
  // screen under that layer's names. Only then are the next layer's cells loaded.
  app.grid.windowRow = g.targetRow;
  app.grid.windowCol = g.targetCol;
  // This is the layer after the current one, with 64 going to 1. For example, a current layer of 3
  // gives 4.
  g.askedLayer = app.grid.currentLayer % kLayerCount + 1;
  TargetLayer(app, g.askedLayer);
  if (app.grid.pageDirty) SaveWindowCells(app);
  app.grid.pageDirty = false;
  g.maxRow = std::max(g.maxRow, g.targetRow);
  g.maxCol = std::max(g.maxCol, g.targetCol);
  LoadWindowCells(app);
  g.highestLayer = g.askedLayer;
}

void ClearPagesCommand(App& app) {
  if (app.screen.screenNumber != kGridScreen) return;
  const std::string& base = app.text.leadingString(Leading::kCellBase);
  const std::string pattern = app.settings.workspaceDrive + base + ".0??";
  app.loop.fileName = pattern;
  // Only names a cell can have: other files that share the base name stay.
  std::vector<std::string> names;
  try {
    names = app.m.files.MatchFiles(pattern);
  } catch (const DosError& e) {
    if (e.kind() != ErrorKind::kFileNotFound) throw;
  }
  bool deleted = false;
  for (const std::string& name : names) {
    if (!IsCellName(name, base)) continue;
    app.m.files.DeleteFile(app.settings.workspaceDrive + name);
    deleted = true;
  }
  if (!deleted) return;  // no cell file: the grid is kept as it was
  PageGridState& g = app.grid;
  // All grid positions, the origin and the layer state go back to zero, as at start.
  app.grid.windowRow = app.grid.windowCol = g.maxRow = g.maxCol = 0;
  g.targetRow = g.targetCol = 0;
  app.screen.originX = app.screen.originY = 0;
  app.grid.currentLayer = g.highestLayer = 0;
  app.grid.layerMark = app.grid.layerLabel = false;
}

}  // namespace tess
