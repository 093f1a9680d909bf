/*
 * Saves video memory as a memory-image file and loads such files back, either straight into video
 * memory or into a word array. It also writes and reads the one-line companion file that holds the
 * drawing's scale. Both loaders take the same path: ReadImageBytes reads at most one whole image,
 * ParseImageHeader checks the marker and the three words, and DataOf cuts out the data. They
 * return kImageLoaded, kImageNoName, kImageUnreadable or the host's error code, while the checked
 * wrappers look at the first byte before loading.
 */
#include "files/picture_files.h"

#include <algorithm>

#include "files/file_io.h"
#include "platform/memory_image.h"
#include "platform/number_format.h"
#include "shell/app.h"
#include "shell/prompts.h"

namespace tess {

namespace {

constexpr int kCompanionFile = 1;
// The header's length is a 16-bit word, so reading stops after the header plus 0xFFFF data bytes;
// a longer file's tail is never read.
constexpr std::size_t kLongestImage = kImageHeaderBytes + 0xFFFF;

// Little-endian: bytes 0x34 then 0x12 give 0x1234. The caller must make sure at + 1 lies inside b.
std::uint16_t WordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    (static_cast<unsigned char>(b[at + 1]) << 8));
}

// Reads the file (at most one whole image); a failure gives its kind as status.
std::optional<std::string> ReadImageBytes(App& app, std::string_view name, int& status) {
  // An empty name is reported without touching the files at all.
  if (name.empty()) {
    status = kImageNoName;
    return std::nullopt;
  }
  try {
    return ReadFileStart(app.m.files, name, kLongestImage);
  } catch (const DosError& e) {
    // The host's error code becomes the loader's status and is returned unchanged by it.
    status = e.code();
    return std::nullopt;
  }
}

// The data that follows the header (possibly fewer bytes than announced).
std::string_view DataOf(std::string_view bytes, const ImageHeader& h) {
  // substr clamps to what is there, so a file cut short yields fewer bytes; the loaders detect
  // this by comparing the size with h.length.
  return bytes.substr(kImageHeaderBytes, h.length);
}

// Reads only one byte. An empty file or any other first byte beeps and answers false.
bool FirstByteIsImage(App& app, std::string_view name) {
  const std::string first = ReadFileStart(app.m.files, name, 1);
  if (!first.empty() && static_cast<std::uint8_t>(first[0]) == kMemoryImageMarker) return true;
  app.m.sound.Beep();
  return false;
}

}  // namespace

std::optional<ImageHeader> ParseImageHeader(std::string_view bytes) {
  if (bytes.size() < kImageHeaderBytes ||
      static_cast<std::uint8_t>(bytes[0]) != kMemoryImageMarker) {
    return std::nullopt;
  }
  // Marker byte first, then segment, offset and length as words at bytes 1, 3 and 5; the size
  // check above keeps byte 6 in range.
  return ImageHeader{WordAt(bytes, 1), WordAt(bytes, 3), WordAt(bytes, 5)};
}

void SaveScreenPicture(App& app, std::string_view name) {
  const auto& video = app.m.video.bytes();
  MemoryImage image;
  // Every byte of video memory goes into the image's data.
  image.data.assign(video.begin(), video.end());
  ReplaceFile(app.m.files, name, EncodeMemoryImage(image));
}

int LoadScreenPicture(App& app, std::string_view name) {
  int status = kImageLoaded;
  const auto bytes = ReadImageBytes(app, name, status);
  if (!bytes) return status;
  const auto header = ParseImageHeader(*bytes);
  if (!header) return kImageUnreadable;
  // The sum is taken in int, so it cannot wrap. An offset of 16000 with a length of 500 reaches
  // 16500 and is refused.
  if (header->segment != kVideoSegment || header->offset + header->length > kVideoBytes) {
    app.m.sound.Beep();
    return kImageUnreadable;
  }
  const std::string_view data = DataOf(*bytes, *header);
  auto& video = app.m.video.raw();
  // Whatever data is present is copied even when the file is short. Touch then marks the change,
  // and the short read is still reported as unreadable.
  std::copy(data.begin(), data.end(), video.begin() + header->offset);
  app.m.video.Touch();
  return data.size() < header->length ? kImageUnreadable : kImageLoaded;
}

int LoadImageInto(App& app, std::string_view name, std::span<std::uint16_t> destination) {
  int status = kImageLoaded;
  const auto bytes = ReadImageBytes(app, name, status);
  if (!bytes) return status;
  const auto header = ParseImageHeader(*bytes);
  if (!header) return kImageUnreadable;
  // The array holds two bytes per word, so a length of 9 needs at least 5 words.
  if (header->length > destination.size() * 2) {
    app.m.sound.Beep();
    return kImageUnreadable;
  }
  const std::string_view data = DataOf(*bytes, *header);
  // Each byte replaces one half of a word, low half first, keeping the other half. Byte 3 lands in
  // the high half of word 1, and words beyond the data stay untouched.
  for (std::size_t k = 0; k < data.size(); ++k) {
    std::uint16_t& w = destination[k / 2];
    const auto v = static_cast<std::uint8_t>(data[k]);
    w = static_cast<std::uint16_t>(k % 2 == 0 ? (w & 0xFF00) | v : (w & 0x00FF) | (v << 8));
  }
  return data.size() < header->length ? kImageUnreadable : kImageLoaded;
}

void LoadPictureChecked(App& app, std::string_view name) {
  // The loader's status is dropped here; a wrong first byte only beeps.
  if (FirstByteIsImage(app, name)) LoadScreenPicture(app, name);
}

void LoadImageFile(App& app, std::string_view name) {
  if (FirstByteIsImage(app, name)) LoadImageInto(app, name, app.store.imageBuffer);
}

std::string CompanionName(std::string_view pictureName) {
  return FileStem(pictureName) + "dat";
}

std::string CompanionLine(double unitScale, std::string_view unitName, double gridSpacing) {
  // A quote inside the name would end the quoted item early and shift the spacing.
  std::string name(unitName);
  name.erase(std::remove(name.begin(), name.end(), '"'), name.end());
  return BareNumberText(unitScale) + ",\"" + name + "\"," + BareNumberText(gridSpacing) + "\r\n";
}

void WriteCompanion(App& app, std::string_view pictureName) {
  const std::string name = CompanionName(pictureName);
  // fileName names the companion while it is written and the picture again afterwards. If
  // ReplaceFile throws, the restore is skipped.
  app.loop.fileName = name;
  ReplaceFile(app.m.files, name,
              CompanionLine(app.screen.unitScale, app.screen.unitName, app.settings.gridSpacing));
  app.loop.fileName = std::string(pictureName);
}

void ReadScaleFile(App& app, std::string_view name) {
  DosFiles& files = app.m.files;
  // Slot 1 is closed on every exit: the catch below closes it and rethrows.
  files.OpenFile(kCompanionFile, name, OpenMode::kInput);
  try {
    const double scale = files.ReadNumber(kCompanionFile);
    std::string unit = files.ReadItem(kCompanionFile);
    const double spacing = files.ReadNumber(kCompanionFile);
    // A scale of 0 would make every readout divide by zero.
    if (scale != 0) app.screen.unitScale = scale;
    app.screen.unitName = std::move(unit);
    app.settings.gridSpacing = spacing;
  } catch (...) {
    files.CloseFile(kCompanionFile);
    throw;
  }
  files.CloseFile(kCompanionFile);
}

void ReadCompanion(App& app, std::string_view pictureName) {
  const std::string name = CompanionName(pictureName);
  try {
    ReadScaleFile(app, name);
  } catch (const DosError& e) {
    // Only a missing file is swallowed; any other error reaches the caller.
    if (e.kind() != ErrorKind::kFileNotFound) throw;
  }
}

}  // namespace tess
