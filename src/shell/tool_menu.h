// The tool menus. A menu's number is its place in the text table and its help
// topic; MenuNumber and ToolMenuNumbered are the only conversions.
#pragma once

namespace tess {

enum class ToolMenu : int {
  kNone = 0,  // no menu chosen
  // F1-F8
  kTransform = 1,
  kFigures = 2,
  kCurves = 3,
  kShading = 4,
  kColour = 5,
  kPathsAndText = 6,
  kBlocks = 7,
  kFiles = 8,
  // Reached from commands, not by an F-key. An arrow waiting to be kept also
  // leaves menu 9 chosen, so that Enter draws it again.
  kMacro = 9,
  kTextLayout = 10,
  kArrows = 11,
  kStippleDots = 12,
};

inline constexpr int kFunctionKeyMenus = 8;  // menus 1-8 open on F1-F8
inline constexpr int kToolMenus = 12;

constexpr int MenuNumber(ToolMenu m) {
  return static_cast<int>(m);
}
// kNone for a number that names no menu.
constexpr ToolMenu ToolMenuNumbered(int n) {
  return n >= 1 && n <= kToolMenus ? static_cast<ToolMenu>(n) : ToolMenu::kNone;
}
constexpr bool OnFunctionKey(ToolMenu m) {
  return m != ToolMenu::kNone && MenuNumber(m) <= kFunctionKeyMenus;
}

}  // namespace tess
