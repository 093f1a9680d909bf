// Tool menu 2: regular polygons, thick, filled and block rectangles, stipples
// and outlines. Each command fixes a first point, lets a preview follow the
// cursor and finishes on the next key the command loop passes to the menu.
#pragma once

#include "shell/app.h"

namespace tess {

// Handler of tool menu 2: continues a pending command or reads the menu's key.
Entry FigureMenu(App& app);
Entry PolygonCommand(App& app);
Entry BoxCommand(App& app);
Entry StippleCommand(App& app);
Entry OutlineCommand(App& app);

// A regular polygon about (cx, cy): first vertex at angle theta0, round(sides)
// edges of 360/sides degrees each; y is divided by the screen ratio.
void DrawPolygon(App& app, double cx, double cy, double radius, double theta0, int colour);
// penWidth box outlines growing outwards from the marked rectangle.
void DrawThickOutline(App& app);
// Dots every stippleSpacing pixels over the marked rectangle, once per pen offset.
void DrawStipple(App& app);
// Recolours every ink pixel that has paper just before or after it in its
// column or row of the marked rectangle.
void OutlineInk(App& app);
// The figure drawn on the cleared screen becomes the current block and is
// OR-ed onto the drawing.
Entry CaptureAsBlock(App& app);

}  // namespace tess
