/*
 * Converts between a MemoryImage and its file bytes: a marker byte, segment, offset and length as
 * little-endian words, then the data. Encoding and decoding use the same seven-byte header, so a
 * decoded image re-encodes to the same layout.
 */
#include "platform/memory_image.h"

#include "platform/errors.h"

namespace tess {

namespace {
constexpr std::size_t kHeaderBytes = 7;

void PutWord(std::string& out, std::uint16_t w) {
  out.push_back(static_cast<char>(w & 0xFF));
  out.push_back(static_cast<char>(w >> 8));
}

std::uint16_t GetWord(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    (static_cast<unsigned char>(b[at + 1]) << 8));
}
}  // namespace

std::string EncodeMemoryImage(const MemoryImage& image) {
  std::string out;
  out.reserve(kHeaderBytes + image.data.size());
  out.push_back(static_cast<char>(kMemoryImageMarker));
  PutWord(out, image.segment);
  PutWord(out, image.offset);
  PutWord(out, static_cast<std::uint16_t>(image.data.size()));
  out += image.data;
  return out;
}

MemoryImage DecodeMemoryImage(std::string_view bytes) {
  // Anything shorter than the header, or with another first byte, is rejected before any word is
  // read.
  if (bytes.size() < kHeaderBytes || static_cast<unsigned char>(bytes[0]) != kMemoryImageMarker) {
    throw DosError(ErrorKind::kInvalidCall);
  }
  MemoryImage image;
  image.segment = GetWord(bytes, 1);
  image.offset = GetWord(bytes, 3);
  const std::size_t length = GetWord(bytes, 5);
  // substr clamps at the end, so a file shorter than its stated length yields fewer bytes, and
  // bytes past that length are dropped.
  image.data = std::string(bytes.substr(kHeaderBytes, length));
  return image;
}

}  // namespace tess
