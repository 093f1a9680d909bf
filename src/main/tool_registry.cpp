#include "tool_registry.h"

#include "drawing/circles.h"
#include "drawing/curves.h"
#include "drawing/figure_previews.h"
#include "drawing/figures.h"
#include "files/settings_screen.h"

namespace tess {

void RegisterTools(App& app) {
  // The tool subsystems add their menu handlers and hooks here as they are built.
  app.commands.settingsScreen = SettingsForm;
  app.commands.toolMenus[2] = FigureMenu;
  app.commands.menuActions[2] = FigureMenu;
  app.commands.figurePreview = FigurePreview;
  app.commands.showAngleAndPreview = ShowAngleAndPreview;
  app.commands.toolMenus[3] = CurveMenu;
  app.commands.menuActions[3] = CurveMenu;
  app.commands.addSplinePoint = AddSplinePoint;
}

}  // namespace tess
