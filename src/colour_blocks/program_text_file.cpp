#include "colour_blocks/program_text_file.h"

#include "colour_blocks/block_words.h"
#include "platform/number_format.h"

namespace tess {

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr int kFirstLine = 20000;
constexpr int kValuesPerLine = 30;

std::string DataLine(const ProgramTextFile& f, int k) {
  // Line k has the number 20001 + k and holds image words 30k to 30k + 29.
  std::string line = PrintNumber(kFirstLine + 1 + k) + "DATA";
  const auto first = static_cast<std::size_t>(k) * kValuesPerLine;
  for (std::size_t i = first; i < first + kValuesPerLine - 1; ++i) {
    line += NumberText(SignedWord(f.image, i)) + ",";
  }
  return line + PrintNumber(SignedWord(f.image, first + kValuesPerLine - 1)) + kLineEnd;
}

}  // namespace

std::string ProgramTextFile::Encode() const {
  const std::string n = PrintNumber(count);
  std::string out = std::to_string(kFirstLine) + " DIM C%(" + n + "):RESTORE " +
                    std::to_string(kFirstLine + 1) + ":FOR I=0 TO " + n +
                    ":READ C%(I):NEXT:RETURN" + kLineEnd;
  // The last lines may run on past the block into whatever the array holds.
  const int lastLine = RoundToInt(static_cast<double>(count) / kValuesPerLine);
  for (int k = 0; k <= lastLine; ++k) out += DataLine(*this, k);
  return out + kLineEnd;
}

}  // namespace tess
