#include "shell/text_table.h"

#include "platform/dos_files.h"

namespace tess {

namespace {

std::string NextItem(DosFiles& files, int number) {
  return files.EndOfFile(number) ? std::string{} : files.ReadItem(number);
}

std::string NextLine(DosFiles& files, int number) {
  return files.EndOfFile(number) ? std::string{} : files.ReadLineFrom(number);
}

}  // namespace

void ReadTextTableFrom(DosFiles& files, int number, TextTable& table) {
  for (int i = 1; i <= 8; ++i) table.leading[i] = NextItem(files, number);
  for (int i = 1; i <= 10; ++i) table.extList[i] = NextItem(files, number);
  for (int i = 1; i <= 52; ++i) table.messageList[i] = NextItem(files, number);
  for (int m = 1; m <= 12; ++m) {
    for (int r = 0; r <= 9; ++r) table.menuText[m][r] = NextLine(files, number);
  }
  table.menuLine9 = NextItem(files, number);
  table.menuLine10 = NextItem(files, number);
}

}  // namespace tess
