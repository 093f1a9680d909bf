/*
 * Hooks the drawing tools into the command table. The four tool menus (transform, figures, curves,
 * shade) get menu handlers keyed by their menu constant. The single-step commands (figure preview,
 * angle readout, spline point, grid, drawn grid, enlarged frame) get plain handlers keyed by their
 * command constant.
 */
#include "drawing/drawing_commands.h"

#include "drawing/circles.h"
#include "drawing/curves.h"
#include "drawing/figure_previews.h"
#include "drawing/figures.h"
#include "drawing/grid.h"
#include "drawing/pixel_editor.h"
#include "drawing/shading.h"
#include "drawing/transform_menu.h"

namespace tess {

void RegisterDrawing(CommandTable& table) {
  table.RegisterMenu(kTransformMenu, TransformMenu);
  table.RegisterMenu(ToolMenu::kFigures, FigureMenu);
  table.RegisterMenu(ToolMenu::kCurves, CurveMenu);
  table.Register(ToolCommand::kPreviewFigure, FigurePreview);
  table.Register(ToolCommand::kShowAngleAndPreview, ShowAngleAndPreview);
  table.Register(ToolCommand::kAddSplinePoint, AddSplinePoint);
  table.RegisterMenu(kShadeMenu, ShadeMenu);
  table.Register(ToolCommand::kGrid, GridCommand);
  table.Register(ToolCommand::kDrawGrid, DrawGrid);
  table.Register(ToolCommand::kEnlargeFrame, EnlargeFrame);
}

}  // namespace tess
