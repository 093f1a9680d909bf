/*
 * Thin wrappers over the shell's prompts for the tool menus, adding only the key question that
 * repeats until an allowed key comes, the rounding of a typed number and the transform menu's line
 * text.
 */
#include "drawing/tool_prompts.h"

#include <algorithm>

#include "platform/number_format.h"
#include "shell/app.h"
#include "shell/menus.h"
#include "shell/prompts.h"

namespace tess {

std::string AskAnswer(App& app, const std::string& prompt) {
  return AskText(app, prompt);
}

std::string AskKey(App& app, const std::string& prompt) {
  return ShowAndWait(app, prompt);
}

std::string AskKeyAmong(App& app, const std::string& prompt,
                        std::initializer_list<std::string_view> allowed) {
  for (;;) {
    std::string key = AskKey(app, prompt);
    // No key escapes this loop; the prompt repeats until one of the allowed keys is pressed.
    if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) return key;
  }
}

int AnswerInt(const std::string& answer) {
  return RoundToInt(NumberValue(answer));
}

std::string MenuOneItem(const App& app, int row) {
  return MenuItemText(app, ToolMenu::kTransform, row);
}

}  // namespace tess
