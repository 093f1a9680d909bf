// A macro file played back entry by entry (the first entries of a long one).
#include <cstddef>
#include <cstdint>

#include "fuzz_app.h"
#include "fuzz_folder.h"
#include "shell/macro_menu.h"
#include "shell/macros.h"

namespace {
constexpr int kMostEntries = 4000;  // a repeat count can stand for a million presses
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = tess::fuzz::WriteInput("FUZZ.MCR", tess::fuzz::Bytes(data, size));
  tess::fuzz::FuzzApp f;
  f.Run([&path](tess::App& app) {
    tess::PlayHostMacro(app, path);
    for (int n = 0; n < kMostEntries && !tess::NextMacroEntry(app).empty(); ++n) {
    }
  });
  return 0;
}
