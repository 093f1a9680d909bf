// The page grid of screen 1: cells kept as small files on the workspace drive,
// a 2 x 2 window of them on screen, and numbered layers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shell/app.h"

namespace tess {

inline constexpr int kGridSize = 16;  // window positions 0-15; cells reach 16
inline constexpr std::size_t kCellBytes = 3844;
inline constexpr int kLayerCount = 64;

struct GridCell {
  int row = 0;
  int col = 0;
  bool operator==(const GridCell&) const = default;
};

// One character of a cell index: "0"-"9", "A"-"F", and "G" for the index 16
// of the cells beyond the window's last position.
char CellDigit(int index);
// Name of a cell file: drive + base name + "." + "0" + column digit + row digit.
std::string CellFileName(std::string_view drive, std::string_view base, GridCell cell);
// Upper-left cell of layer p's 2 x 2 block.
GridCell LayerBlock(int layer);

void SaveWindowCells(App& app);
void LoadWindowCells(App& app);
void GoToTarget(App& app);
void TargetLayer(App& app, int layer);
// Key "L" after the shell has saved the cells on screen.
void LayerCommand(App& app);
// Ctrl-L.
void NextLayerCommand(App& app);
// Deletes every cell file and puts the grid back to its start.
void ClearPagesCommand(App& app);

}  // namespace tess
