/*
 * Saves and loads the block image buffer. SaveBlock picks the format from the name's last three
 * letters: font extension, block extension, "BAS", or else a number list. LoadBlock reads a memory
 * image, or a number list for that extension, and falls back to a memory image of the same stem
 * when the list is missing. It then copies the header sizes into the preview.
 */
#include "colour_blocks/block_files.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "colour_blocks/block_file_io.h"
#include "colour_blocks/block_words.h"
#include "colour_blocks/lettering.h"
#include "colour_blocks/number_list_file.h"
#include "colour_blocks/program_text_file.h"
#include "platform/errors.h"
#include "platform/memory_image.h"
#include "shell/cursor.h"
#include "shell/error_handler.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

// The block's array has no address here; the header records segment and offset 0.
constexpr std::uint16_t kNoAddress = 0;

std::string Upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

bool EndsIn(const std::string& name, const std::string& ext) {
  // Case-blind test of the last three characters. Names shorter than three, or an ext of another
  // length, never match.
  return name.size() >= 3 && Upper(name.substr(name.size() - 3)) == Upper(ext);
}

void AskBlockName(App& app) {
  AskFileName(app, Extension::kBlock, app.blocks.blockFileName);
}

void CompleteBlockName(App& app) {
  // The name as typed is kept for the next prompt before completion changes loop.fileName.
  app.blocks.blockFileName = app.loop.fileName;
  CompleteFileName(app, app.loop.fileName, Extension::kBlock);
}

// Words go out as little-endian byte pairs, so 0x1234 becomes 0x34 then 0x12. Words past the
// array's end are written as 0.
std::string MemoryImageOf(const std::vector<std::uint16_t>& image, int words) {
  MemoryImage m;
  m.segment = kNoAddress;
  m.offset = kNoAddress;
  for (int i = 0; i < words; ++i) {
    const auto w = static_cast<std::uint16_t>(SignedWord(image, static_cast<std::size_t>(i)));
    m.data.push_back(static_cast<char>(w & 0xFF));
    m.data.push_back(static_cast<char>(w >> 8));
  }
  return EncodeMemoryImage(m);
}

// A file that cannot be a block: said plainly, nothing loaded.
[[noreturn]] void RefuseFile(App& app, const std::string& why) {
  app.m.sound.Beep();
  throw Resume{ShowError(app, app.loop.fileName + " - " + why)};
}

bool LoadImageFile(App& app) {
  const std::string bytes = ReadWholeFile(app.m.files, app.loop.fileName);
  // A file without the marker byte loads nothing.
  if (bytes.empty() || static_cast<unsigned char>(bytes[0]) != kMemoryImageMarker) {
    app.m.sound.Beep();
    return false;
  }
  const MemoryImage m = DecodeMemoryImage(bytes);
  auto& image = app.store.imageBuffer;
  // Byte k goes into word k / 2, low half when k is even, keeping the other half. Bytes past the
  // buffer are dropped, and an odd count leaves the last word's high byte unchanged.
  const std::size_t n = std::min(m.data.size(), image.size() * 2);
  for (std::size_t k = 0; k < n; ++k) {
    std::uint16_t& w = image[k / 2];
    const auto b = static_cast<unsigned char>(m.data[k]);
    w = static_cast<std::uint16_t>(k % 2 == 0 ? (w & 0xFF00) | b : (w & 0x00FF) | (b << 8));
  }
  return true;
}

void LoadNumberList(App& app) {
  const std::string text = ReadWholeFile(app.m.files, app.loop.fileName);
  auto& image = app.store.imageBuffer;
  const auto list = NumberListFile::Decode(text, static_cast<int>(image.size()) - 1);
  // An undecodable list refuses the file and never returns.
  if (!list) RefuseFile(app, "not a number list");
  for (std::size_t i = 0; i < list->words.size(); ++i) {
    image[i] = static_cast<std::uint16_t>(list->words[i]);
  }
}

// A missing number list is looked for once more as a memory image of the same stem.
bool LoadByName(App& app) {
  if (!EndsIn(app.loop.fileName, app.text.extension(Extension::kNumberList)))
    return LoadImageFile(app);
  try {
    LoadNumberList(app);
    return true;
  } catch (const DosError& e) {
    // Only a missing list falls back; other errors propagate.
    if (e.kind() != ErrorKind::kFileNotFound) throw;
  }
  app.loop.fileName = FileStem(app.loop.fileName) + app.text.extension(Extension::kBlock);
  CompleteBlockName(app);
  return LoadImageFile(app);
}

void WriteBlockFile(App& app, int words) {
  const std::string& name = app.loop.fileName;
  const auto& image = app.store.imageBuffer;
  std::string bytes;
  if (EndsIn(name, app.text.extension(Extension::kBlock))) {
    bytes = MemoryImageOf(image, words);
  } else if (EndsIn(name, "BAS")) {
    app.loop.statusText = app.text.message(Message::kWritingProgramText);
    ShowStatus(app);
    bytes = ProgramTextFile{words, image}.Encode();
  } else {
    bytes = NumberListFile::FromImage(image, words).Encode();
  }
  ReplaceDosFile(app.m.files, name, bytes);
}

}  // namespace

Entry SaveBlock(App& app) {
  // The word count is taken from the header before the prompt.
  const int words = ImageWords(app.store.imageBuffer);
  AskBlockName(app);
  CancelPreview(app);
  CompleteBlockName(app);
  // A font name saves a glyph instead of a block file.
  if (EndsIn(app.loop.fileName, app.text.extension(Extension::kFont))) return SaveGlyph(app);
  WriteBlockFile(app, words);
  return Entry::kObjectReset;
}

bool LoadBlock(App& app) {
  AskBlockName(app);
  CompleteBlockName(app);
  if (!LoadByName(app)) return false;
  const auto& image = app.store.imageBuffer;
  app.preview.capturedWidthBits = image[0];
  app.preview.capturedHeight = image[1];
  if (app.screen.screenNumber == kBlockScreen) {
    app.blocks.blockShown = BlockShown::kCaptured;
    CancelPreview(app);
    return true;
  }
  EndPreview(app);
  return true;
}

}  // namespace tess
