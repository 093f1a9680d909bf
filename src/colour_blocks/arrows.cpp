/*
 * ArrowCommand records the fill choice and the picked key, then hands over to
 * DrawArrowInteractive. That loop previews the arrow at the cursor and asks for a key. It restores
 * the picture from the store, and draws the arrow again only if it is kept. Size changes go to
 * app.settings.arrowSize, so later arrows keep them.
 */
#include "colour_blocks/arrows.h"

#include <string>

#include "colour_blocks/arrow_shapes.h"
#include "platform/number_format.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/menus.h"
#include "shell/prompts.h"

namespace tess {

namespace {

constexpr ToolMenu kArrowMenu = ToolMenu::kArrows;

}  // namespace

Entry ArrowCommand(App& app, bool filled) {
  app.arrows.arrowFilled = filled;
  app.loop.activeMenu = kArrowMenu;
  app.arrows.arrowKey = MenuSelect(app);
  return DrawArrowInteractive(app);
}

void DrawArrow(App& app) {
  Display& d = app.m.display;
  const int x = app.cursor.cursorX;
  // cursorY is a double and is rounded; the turtle starts from the same point that was plotted.
  const int y = RoundToInt(app.cursor.cursorY);
  d.PlotPoint(x, y);
  TurtlePen& pen = d.turtle();
  pen.x = x;
  pen.y = y;
  const ArrowShape shape = ArrowShapeFor(app.arrows.arrowKey);
  const int ink = app.colour.drawColour;
  d.RunTurtle(ArrowTurtleString(shape, ink, app.settings.arrowSize));
  if (app.arrows.arrowFilled) {
    // The flood starts at a point inside the head, with the ink serving as both fill and border
    // colour.
    d.FloodFill(x + shape.fillDx, RoundToInt(app.cursor.cursorY + shape.fillDy), ink, ink);
  }
}

Entry DrawArrowInteractive(App& app) {
  EndPreview(app);
  double& size = app.settings.arrowSize;
  for (;;) {
    app.loop.activeMenu = kArrowPendingMenu;
    DrawArrow(app);
    const std::string key = ShowAndWait(
        app, app.text.message(Message::kKeep) + app.text.message(Message::kYesNo) + "(u or d)");
    // The preview is erased before any branch, so a kept arrow is drawn once on the restored
    // picture and a discarded one leaves nothing.
    RedrawFromStore(app);
    if (key == kCrText || key == "y" || key == "Y") {
      DrawArrow(app);
      return Entry::kKeepPoint;
    }
    if (key == "n" || key == "N") return Entry::kDiscardPoint;
    // Any other key, "u" and "d" included, loops to preview again at the current size.
    if (key == "u") size = ArrowSizeUp(size, app.cursor.stepX);
    if (key == "d") size = ArrowSizeDown(size, app.cursor.stepX);
  }
}

}  // namespace tess
