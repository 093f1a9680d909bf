// Set-up shared by the tests of tool menu 3: the shell's App with the menu,
// the previews and the spline hook registered as the program registers them.
#pragma once

#include <string>
#include <vector>

#include "drawing/circles.h"
#include "drawing/curves.h"
#include "drawing/figure_previews.h"
#include "shell/app_fixture.h"
#include "shell/cursor.h"

namespace tess::test {

class CurveFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Register();
  }

  void Register() {
    CommandTable& t = app->commands;
    t.Register(ToolCommand::kPreviewFigure, FigurePreview);
    t.RegisterMenuOpened(ToolMenu::kCurves, CurveMenu);
    t.RegisterMenuAction(ToolMenu::kCurves, CurveMenu);
    t.Register(ToolCommand::kAddSplinePoint, AddSplinePoint);
    app->screen.menuShown = 0;
  }

  void SetCursorAt(int x, double y) {
    CursorState& c = app->cursor;
    c.cursorX = c.newCursorX = x;
    c.cursorY = c.newCursorY = y;
  }

  // Opens tool menu 3 at (x, y), with the cursor shown as the loop shows it, and
  // picks an item by its key.
  Entry Start(const std::string& key, int x, double y) {
    SetCursorAt(x, y);
    ToggleCursor(*app);
    Press(key);
    return CurveMenu(*app);
  }

  // An arrow-key move to (x, y) from a fresh pass of the loop: the preview follows.
  void MoveTo(int x, double y) {
    CursorState& c = app->cursor;
    c.offsetX = c.blockX1;
    c.offsetY = c.blockY1;
    c.newCursorX = x;
    c.newCursorY = y;
    MoveCursor(*app);
  }

  // The finishing key of the pending figure.
  Entry Finish() { return CurveMenu(*app); }

  int Pixel(int x, int y) const { return machine->display.ReadPoint(x, y); }

  // The drawing area (rows 0-191 of mode 1) pixel by pixel.
  std::vector<int> DrawingArea() const {
    std::vector<int> px;
    for (int y = 0; y < 192; ++y) {
      for (int x = 0; x < 320; ++x) px.push_back(Pixel(x, y));
    }
    return px;
  }
};

}  // namespace tess::test
