// A text file typed onto the drawing from the cursor's row.
#include <cstddef>
#include <cstdint>

#include "colour_blocks/text_commands.h"
#include "fuzz_app.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::WriteInput("FUZZ.TXT", tess::fuzz::Bytes(data, size));
  tess::fuzz::FuzzApp f;
  f.Press({"a"});
  f.Type("FUZZ");
  f.Run([](tess::App& app) { tess::TextMenu(app); });
  return 0;
}
