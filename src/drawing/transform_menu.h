// Tool menu 1: the key handler with its pending steps, the object centre and
// the inversion of the drawing by colour bits.
#pragma once

#include "shell/app.h"

namespace tess {

inline constexpr ToolMenu kTransformMenu = ToolMenu::kTransform;

// Handler of tool menu 1: continues a pending step, or reads the menu's key.
Entry TransformMenu(App& app);
// The first step of the object commands: the cursor becomes the centre.
Entry SetObjectCentre(App& app);
Entry InvertScreenCommand(App& app);
// Every byte of the drawing area's display memory combined with xorValue.
void XorDisplay(App& app);
// The Alt-V answer: empty keeps the default, otherwise |value| folded into 0-255.
int XorValueFromAnswer(const std::string& answer, int defaultValue);

}  // namespace tess
