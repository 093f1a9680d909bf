/*
 * Builds the title from the drawings drive setting. A leading letter and colon, e.g. "b:", gives
 * letter B; otherwise the letter is 0 and no drive prefix is shown.
 */
#include "shell/window_title.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace tess {

std::string WindowTitle(const App& app) {
  namespace fs = std::filesystem;
  const std::string& drive = app.settings.drawingsDrive;
  const char letter = drive.size() >= 2 && drive[1] == ':'
                          ? static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])))
                          : 0;
  std::error_code ec;
  const fs::path folder =
      fs::absolute(app.m.files.drives().FolderOf(letter), ec).lexically_normal();
  std::string text = folder.string();
  // Drops a trailing slash but keeps a lone "/".
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  return "tessary - " + (letter ? std::string{letter, ':', ' '} : std::string()) + text;
}

}  // namespace tess
