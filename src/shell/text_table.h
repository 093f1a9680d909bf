// The text table (TESSARY.TXT): every prompt, message, extension and menu line.
#pragma once

#include <array>
#include <string>

#include "shell/text_slots.h"
#include "shell/tool_menu.h"

namespace tess {

class DosFiles;

struct TextTable {
  std::array<std::string, kLeadingCount + 1> leading;      // leading strings 1-8
  std::array<std::string, kExtensionCount + 1> extList;    // extensions 1-10, without the dot
  std::array<std::string, kMessageCount + 1> messageList;  // messages 1-52
  std::array<std::array<std::string, 10>, kToolMenus + 1> menuText;  // menu line (m, r)
  std::string menuLine9;
  std::string menuLine10;

  const std::string& leadingString(Leading n) const { return leading.at(LeadingIndex(n)); }
  const std::string& message(Message n) const { return messageList.at(MessageIndex(n)); }
  const std::string& extension(Extension n) const { return extList.at(ExtensionIndex(n)); }
  const std::string& menuLine(ToolMenu m, int r) const { return menuText.at(MenuNumber(m)).at(r); }
};

inline constexpr char kTextTableName[] = "TESSARY.TXT";

// Reads the text table from an open sequential file, slot by slot; a file that
// ends early leaves the remaining slots empty instead of reading past its end and
// returns the first slot it lacks (e.g. "message 17"); "" when every slot was read.
std::string ReadTextTableFrom(DosFiles& files, int number, TextTable& table);

}  // namespace tess
