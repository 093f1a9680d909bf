// Set-up shared by the tests of tool menus 6 and 7: the App with the previews
// and the block and path commands registered as the program registers them.
#pragma once

#include <string>
#include <vector>

#include "colour_blocks/colour_blocks_commands.h"
#include "drawing/figure_previews.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "shell/app_fixture.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"

namespace tess::test {

class BlockFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Register();
  }
  void Register() {
    app->commands.Register(ToolCommand::kPreviewFigure, FigurePreview);
    RegisterColourBlocks(app->commands);
    app->screen.menuShown = 0;
    app->settings.drawingsDrive.clear();
    // The extensions of the shipped text table.
    const char* ext[] = {"BLK", "FNT", "PTH", "NUM", "TXT"};
    for (std::size_t i = 0; i < 5; ++i) app->text.extList[i + 3] = ext[i];
  }
  void SetCursorAt(int x, double y) {
    CursorState& c = app->cursor;
    c.cursorX = c.newCursorX = x;
    c.cursorY = c.newCursorY = y;
  }
  // Types a line (a file name or an answer) and Enter.
  void Type(const std::string& text) {
    for (const char ch : text) Press(std::string(1, ch));
    Press("\r");
  }
  int Pixel(int x, int y) const { return machine->display.ReadPoint(x, y); }
  // The drawing as it stands becomes the stored drawing.
  void Keep() { CaptureToStore(*app); }
  // Pixels of a rectangle row by row.
  std::vector<int> Area(int x, int y, int w, int h) const {
    std::vector<int> px;
    for (int r = y; r < y + h; ++r) {
      for (int c = x; c < x + w; ++c) px.push_back(Pixel(c, r));
    }
    return px;
  }
  // A 16 x 10 pattern at (x, y): colour (column + row) % 4 in mode 1.
  void DrawPattern(int x, int y) {
    for (int r = 0; r < 10; ++r) {
      for (int c = 0; c < 16; ++c) machine->display.PlotPoint(x + c, y + r, (c + r) % 4);
    }
  }
};

}  // namespace tess::test
