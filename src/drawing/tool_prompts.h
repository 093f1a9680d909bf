// Short forms of the status-line questions the tools of menus 1 and 4 ask:
// each shows its prompt and gives back the answer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tess {

struct App;

// A typed line (AskText).
std::string AskAnswer(App& app, const std::string& prompt);
// One key (ShowAndWait).
std::string AskKey(App& app, const std::string& prompt);
// One key, asked again until it is one of the allowed keys.
std::string AskKeyAmong(App& app, const std::string& prompt,
                        std::initializer_list<std::string_view> allowed);
// Integer value of an answer (rounded); empty or not a number gives 0.
int AnswerInt(const std::string& answer);
// Menu line (1, r) before its first "|".
std::string MenuOneItem(const App& app, int row);
// The line of the transform menu that the zooms (object, screen, pixel editor) show.
inline constexpr int kZoomItem = 4;

}  // namespace tess
