/*
 * Keeps the page grid as cell files named by column and row, and moves a 2 x 2 window of them on
 * screen. Layers map to fixed 2 x 2 blocks through LayerBlock, and TargetLayer only records that
 * block as the target. GoToTarget then saves the four shown cells if pageDirty is set, raises
 * maxRow and maxCol, and calls LoadWindowCells. LoadWindowCells moves the window to the target,
 * reads or blanks each quarter of quarterImage, and resets the screen origin.
 */
#include "files/page_grid.h"

#include <algorithm>
#include <cmath>

#include "files/file_io.h"
#include "files/picture_files.h"
#include "platform/memory_image.h"
#include "platform/number_format.h"

namespace tess {

namespace {

constexpr int kOldLayers = 25;    // the 5 x 5 blocks of columns and rows 0-9
constexpr int kLowerBand = 40;    // layers 26-40: rows 10-14 under the first ten columns
constexpr int kQuarterRows = 96;  // a cell is a quarter of the drawing area
constexpr int kQuarterBits = 320;
constexpr int kCellPixelsPerMode = 160;

// Grid position of quarter q (0-3) of the window.
GridCell QuarterCell(const App& app, int q) {
  // Quarter 0 is the upper-left cell, 1 is to its right, 2 is below it and 3 is below-right.
  return {app.grid.windowRow + q / 2, app.grid.windowCol + q % 2};
}

std::string QuarterFileName(const App& app, int q) {
  return CellFileName(app.settings.workspaceDrive, app.text.leadingString(Leading::kCellBase),
                      QuarterCell(app, q));
}

// Each word is written low byte first. A short quarter leaves zero bytes at the end, and words
// beyond kCellBytes are dropped. 3844 bytes = 4 header bytes + 96 rows of 40 bytes.
std::string CellBytes(const std::vector<std::uint16_t>& quarter) {
  std::string bytes(kCellBytes, '\0');
  for (std::size_t k = 0; k < kCellBytes && k / 2 < quarter.size(); ++k) {
    const std::uint16_t w = quarter[k / 2];
    bytes[k] = static_cast<char>(k % 2 == 0 ? w & 0xFF : w >> 8);
  }
  return bytes;
}

void BlankQuarter(std::vector<std::uint16_t>& quarter) {
  std::fill(quarter.begin(), quarter.end(), 0);
  // The first two words hold the width in bits and the row count, matching the 4-byte header that
  // DrawCell skips.
  quarter[0] = kQuarterBits;
  quarter[1] = kQuarterRows;
}

void SetOrigin(App& app) {
  ScreenState& s = app.screen;
  // The origin moves 96 rows per window row and 160 × screenMode pixels per window column, both
  // scaled by unitScale. Y is truncated by integer division, while X is rounded.
  s.originY = kQuarterRows * app.grid.windowRow * s.screenRatio / s.unitScale;
  s.originX = RoundToInt(s.screenMode * app.grid.windowCol * kCellPixelsPerMode / s.unitScale);
}

}  // namespace

char CellDigit(int index) {
  constexpr char kDigits[] = "0123456789ABCDEFG";
  // Indices are clamped, so a negative index gives '0' and anything above 16 gives 'G'.
  return kDigits[std::clamp(index, 0, kGridSize)];
}

std::string CellFileName(std::string_view drive, std::string_view base, GridCell cell) {
  return std::string(drive) + std::string(base) + ".0" + CellDigit(cell.col) + CellDigit(cell.row);
}

GridCell LayerBlock(int layer) {
  if (layer <= 0) return {};
  if (layer <= kOldLayers) {
    // For layers 1-25, q steps by 2 and the block is read as row = d % 10, col = d / 10. Layer 1
    // is (0,0), layer 2 is (2,0), layer 6 is (0,2) and layer 25 is (8,8). Layer 0 or below also
    // gives (0,0).
    const int q = 2 * layer - 2;
    const int d = 20 * (q / 10) + q % 10;
    return {d % 10, d / 10};
  }
  // Layers beyond 25 take the blocks the first 25 leave free, so no two share cells.
  if (layer <= kLowerBand) {
    // Layer 26 is (10,0) and layer 40 is (14,8); rows cycle 10, 12, 14 before the column advances.
    const int k = layer - kOldLayers - 1;
    return {10 + 2 * (k % 3), 2 * (k / 3)};
  }
  // Layers above 64 are treated as 64. Layer 41 is (0,10) and layer 64 is (14,14).
  const int k = std::min(layer, kLayerCount) - kLowerBand - 1;
  return {2 * (k % 8), 10 + 2 * (k / 8)};
}

void SaveWindowCells(App& app) {
  for (int q = 0; q < 4; ++q) {
    MemoryImage image;
    image.segment = 0;
    image.offset = 0;
    image.data = CellBytes(app.store.quarterImage[static_cast<std::size_t>(q)]);
    // fileName is left holding the last quarter's name when the loop ends.
    app.loop.fileName = QuarterFileName(app, q);
    ReplaceFile(app.m.files, app.loop.fileName, EncodeMemoryImage(image));
  }
}

void LoadWindowCells(App& app) {
  // The window moves first so that QuarterFileName names the target's cells.
  app.grid.windowRow = app.grid.targetRow;
  app.grid.windowCol = app.grid.targetCol;
  for (int q = 0; q < 4; ++q) {
    auto& quarter = app.store.quarterImage[static_cast<std::size_t>(q)];
    const std::string name = QuarterFileName(app, q);
    if (!app.m.files.Exists(name)) {
      BlankQuarter(quarter);
      continue;
    }
    // A damaged cell keeps what it held: its status is not looked at.
    LoadImageInto(app, name, quarter);
  }
  SetOrigin(app);
}

void GoToTarget(App& app) {
  PageGridState& g = app.grid;
  // If the window is already at the target, nothing is saved or reloaded, and pageDirty is kept.
  if (g.targetRow == app.grid.windowRow && g.targetCol == app.grid.windowCol) return;
  if (app.grid.pageDirty) SaveWindowCells(app);
  app.grid.pageDirty = false;
  g.maxRow = std::max(g.maxRow, g.targetRow);
  g.maxCol = std::max(g.maxCol, g.targetCol);
  LoadWindowCells(app);
}

void TargetLayer(App& app, int layer) {
  const GridCell block = LayerBlock(layer);
  app.grid.targetRow = block.row;
  app.grid.targetCol = block.col;
}

}  // namespace tess
