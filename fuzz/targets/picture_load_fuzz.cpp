// A picture file loaded as a screen picture and as an image into the block buffer.
#include <cstddef>
#include <cstdint>

#include "files/picture_files.h"
#include "fuzz_app.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::WriteInput("FUZZ.PIC", tess::fuzz::Bytes(data, size));
  tess::fuzz::FuzzApp f;
  f.Run([](tess::App& app) { tess::LoadPictureChecked(app, "FUZZ.PIC"); });
  f.Run([](tess::App& app) { tess::LoadImageFile(app, "FUZZ.PIC"); });
  return 0;
}
