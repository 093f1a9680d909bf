#include "drawing/drawing_commands.h"

#include "drawing/circles.h"
#include "drawing/curves.h"
#include "drawing/figure_previews.h"
#include "drawing/figures.h"

namespace tess {

void RegisterDrawing(CommandTable& table) {
  table.RegisterMenu(2, FigureMenu);
  table.RegisterMenu(3, CurveMenu);
  table.Register(ToolCommand::kPreviewFigure, FigurePreview);
  table.Register(ToolCommand::kShowAngleAndPreview, ShowAngleAndPreview);
  table.Register(ToolCommand::kAddSplinePoint, AddSplinePoint);
}

}  // namespace tess
