#include "colour_blocks/pattern_files.h"

#include "platform/data_files.h"
#include "platform/dos_files.h"
#include "platform/errors.h"
#include "platform/memory_image.h"

namespace tess {

namespace {

constexpr std::size_t kHeaderBytes = 7;
constexpr std::size_t kLengthAt = 5;
constexpr int kFileNumber = 1;

std::size_t ByteAt(std::string_view b, std::size_t at) {
  return static_cast<unsigned char>(b[at]);
}

// Opens the file read-only on the drives, else the data file; false when neither exists.
bool OpenPatternFile(DosFiles& files, const std::string& name) {
  if (files.Exists(name)) {
    files.OpenFile(kFileNumber, name, OpenMode::kInput);
    return true;
  }
  if (name.find(':') != std::string::npos) return false;
  const auto path = FindDataFile(name);
  if (!path) return false;
  files.OpenHostFile(kFileNumber, *path, OpenMode::kInput);
  return true;
}

// The header, then the announced length; a short file yields what it has, which
// the decoder refuses. (Ctrl-Z is data here, so the file's end is not asked.)
std::string ReadImageBytes(DosFiles& files) {
  std::string bytes;
  try {
    bytes = files.ReadBytes(kFileNumber, kHeaderBytes);
    if (ByteAt(bytes, 0) != kMemoryImageMarker) return bytes;
    const std::size_t length = ByteAt(bytes, kLengthAt) | ByteAt(bytes, kLengthAt + 1) << 8;
    bytes += files.ReadBytes(kFileNumber, length);
  } catch (const DosError& e) {
    if (e.kind() != ErrorKind::kReadPastEnd) throw;
  }
  return bytes;
}

}  // namespace

std::optional<std::vector<std::uint16_t>> DecodePatternImage(std::string_view fileBytes,
                                                             std::size_t capacityBytes) {
  if (fileBytes.size() < kHeaderBytes || ByteAt(fileBytes, 0) != kMemoryImageMarker)
    return std::nullopt;
  const std::size_t length = ByteAt(fileBytes, kLengthAt) | ByteAt(fileBytes, kLengthAt + 1) << 8;
  if (fileBytes.size() < kHeaderBytes + length || length > capacityBytes) return std::nullopt;
  std::vector<std::uint16_t> words(capacityBytes / 2, 0);
  for (std::size_t k = 0; k < length; ++k) {
    const auto b = static_cast<std::uint16_t>(ByteAt(fileBytes, kHeaderBytes + k));
    words[k / 2] = static_cast<std::uint16_t>(words[k / 2] | (k % 2 == 0 ? b : b << 8));
  }
  return words;
}

std::optional<std::vector<std::uint16_t>> ReadPatternFile(DosFiles& files, const std::string& name,
                                                          std::size_t capacityBytes) {
  std::string bytes;
  try {
    if (!OpenPatternFile(files, name)) return std::nullopt;
    bytes = ReadImageBytes(files);
  } catch (const DosError& e) {
    if (files.IsOpen(kFileNumber)) files.CloseFile(kFileNumber);
    // A name DOS refuses or a file that cannot be read is a bad pattern file like any other.
    if (e.kind() == ErrorKind::kBadFileName || e.kind() == ErrorKind::kFileNotFound)
      return std::nullopt;
    throw;
  }
  files.CloseFile(kFileNumber);
  return DecodePatternImage(bytes, capacityBytes);
}

}  // namespace tess
