// A path file loaded and drawn turned and scaled.
#include <cstddef>
#include <cstdint>

#include "colour_blocks/paths.h"
#include "fuzz_app.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::WriteInput("FUZZ.PTH", tess::fuzz::Bytes(data, size));
  tess::fuzz::FuzzApp f;
  f.Press({"o"});
  f.Type("FUZZ");
  f.Type("90");
  f.Type("1");
  f.Press({"y"});
  f.Run([](tess::App& app) { tess::PathMenu(app); });
  return 0;
}
