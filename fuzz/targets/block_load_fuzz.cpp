// A block loaded by name from a memory image and from a number list, then shown.
#include <cstddef>
#include <cstdint>

#include "colour_blocks/block_files.h"
#include "fuzz_app.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::WriteInput("FUZZ.BLK", tess::fuzz::Bytes(data, size));
  tess::fuzz::WriteFile("FUZZ.NUM", tess::fuzz::Bytes(data, size));
  for (const char* name : {"FUZZ", "FUZZ.NUM"}) {
    tess::fuzz::FuzzApp f;
    f.Type(name);
    f.Run([](tess::App& app) { tess::LoadBlock(app); });
  }
  return 0;
}
