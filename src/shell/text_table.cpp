/*
 * Fills a TextTable from an open numbered file in one fixed order: leading strings, extensions,
 * messages, ten lines for each tool menu, then the two panel lines. SlotReader checks for end of
 * file before every read. Once a slot finds the file ended, that slot's name is kept and every
 * later slot is left empty without the file being read again, so the caller learns only the first
 * gap.
 */
#include "shell/text_table.h"

#include "platform/dos_files.h"

namespace tess {

namespace {

// Reads the slots in order; the first slot the file no longer holds is named in `missing`.
class SlotReader {
 public:
  SlotReader(DosFiles& files, int number) : files_(files), number_(number) {}
  std::string Item(const std::string& slot) {
    return Present(slot) ? files_.ReadItem(number_) : std::string{};
  }
  std::string Line(const std::string& slot) {
    return Present(slot) ? files_.ReadLineFrom(number_) : std::string{};
  }
  std::string missing;

 private:
  bool Present(const std::string& slot) {
    if (!missing.empty()) return false;
    if (!files_.EndOfFile(number_)) return true;
    missing = slot;
    return false;
  }
  DosFiles& files_;
  int number_;
};

}  // namespace

std::string ReadTextTableFrom(DosFiles& files, int number, TextTable& table) {
  SlotReader in(files, number);
  // The arrays are filled from index 1 so that indexes match the 1-based slot numbers; index 0
  // stays empty.
  for (int i = 1; i <= kLeadingCount; ++i)
    table.leading[i] = in.Item("leading string " + std::to_string(i));
  for (int i = 1; i <= kExtensionCount; ++i)
    table.extList[i] = in.Item("extension " + std::to_string(i));
  for (int i = 1; i <= kMessageCount; ++i)
    table.messageList[i] = in.Item("message " + std::to_string(i));
  for (int m = 1; m <= kToolMenus; ++m) {
    for (int r = 0; r <= 9; ++r) {
      table.menuText[m][r] =
          in.Line("line " + std::to_string(r + 1) + " of menu " + std::to_string(m));
    }
  }
  table.menuLine9 = in.Item("panel line 9");
  table.menuLine10 = in.Item("panel line 10");
  return in.missing;
}

}  // namespace tess
