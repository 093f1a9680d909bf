// A font file lettering a line of every kind of character.
#include <cstddef>
#include <cstdint>

#include "colour_blocks/lettering.h"
#include "fuzz_app.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::WriteInput("FUZZ.FNT", tess::fuzz::Bytes(data, size));
  tess::fuzz::FuzzApp f;
  f.Type("Az 09!~ \x7F\x80\xFF");
  f.Type("FUZZ");
  f.Run([](tess::App& app) { tess::LetterText(app); });
  return 0;
}
