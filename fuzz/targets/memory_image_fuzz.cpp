// Memory-image files as bytes: the layout itself, the header the picture
// loaders check, and the PNG export of a picture file in both screen modes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/picture_export.h"
#include "files/picture_files.h"
#include "fuzz_folder.h"
#include "platform/errors.h"
#include "platform/memory_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(tess::fuzz::Bytes(data, size));
  try {
    const tess::MemoryImage m = tess::DecodeMemoryImage(bytes);
    if (tess::EncodeMemoryImage(m).size() != tess::kImageHeaderBytes + m.data.size())
      __builtin_trap();
  } catch (const tess::DosError&) {
  }
  tess::ParseImageHeader(bytes);
  for (const int mode : {1, 2}) {
    try {
      tess::PictureImage(bytes, mode);
    } catch (const tess::ExportError&) {
    }
  }
  return 0;
}
