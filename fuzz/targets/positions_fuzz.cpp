// The positions file: the cursor moved to the position kept under each key.
#include <cstddef>
#include <cstdint>

#include "fuzz_app.h"
#include "fuzz_folder.h"
#include "platform/scan_codes.h"
#include "shell/positions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::FreshFolder();
  tess::fuzz::FuzzApp f;
  tess::fuzz::WriteFile("TESSARY." + f.app().text.extension(tess::Extension::kPositions),
                        tess::fuzz::Bytes(data, size));
  for (int code = tess::scan::kAlt1; code <= tess::scan::kAlt0; ++code) {
    f.app().loop.keyCode = code;
    f.Run([](tess::App& app) { tess::RecallPosition(app); });
  }
  return 0;
}
