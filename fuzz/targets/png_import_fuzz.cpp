// A PNG file turned into a screen picture in both screen modes.
#include <cstddef>
#include <cstdint>

#include "files/picture_export.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = tess::fuzz::WriteInput("FUZZ.PNG", tess::fuzz::Bytes(data, size));
  for (const int mode : {1, 2}) {
    try {
      tess::PictureFromPng(path, mode);
    } catch (const tess::ExportError&) {
    }
  }
  return 0;
}
