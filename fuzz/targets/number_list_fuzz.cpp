// The number-list layout of a block, decoded and written back.
#include <cstddef>
#include <cstdint>

#include "colour_blocks/number_list_file.h"
#include "fuzz_folder.h"

namespace {
constexpr int kImageWords = 8000;  // near the block buffer's size
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto list = tess::NumberListFile::Decode(tess::fuzz::Bytes(data, size), kImageWords - 1);
  if (list) list->Encode();
  return 0;
}
