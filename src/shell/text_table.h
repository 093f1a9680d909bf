// The text table (TESSARY.TXT): every prompt, message, extension and menu line.
#pragma once

#include <array>
#include <string>

namespace tess {

class DosFiles;

struct TextTable {
  std::array<std::string, 9> leading;                    // leading strings 1-8
  std::array<std::string, 11> extList;                   // extensions 1-10, without the dot
  std::array<std::string, 53> messageList;               // messages 1-52
  std::array<std::array<std::string, 10>, 13> menuText;  // menu line (m, r), m 1-12
  std::string menuLine9;
  std::string menuLine10;

  const std::string& message(int n) const { return messageList.at(n); }
  const std::string& extension(int n) const { return extList.at(n); }
  const std::string& menuLine(int m, int r) const { return menuText.at(m).at(r); }
};

inline constexpr char kTextTableName[] = "TESSARY.TXT";

// Reads the text table from an open sequential file, slot by slot; a file that
// ends early leaves the remaining slots empty instead of reading past its end and
// returns the first slot it lacks (e.g. "message 17"); "" when every slot was read.
std::string ReadTextTableFrom(DosFiles& files, int number, TextTable& table);

}  // namespace tess
