// The hot-key file: the macro name of every shifted, control and Alt function key.
#include <cstddef>
#include <cstdint>

#include "fuzz_app.h"
#include "fuzz_folder.h"
#include "platform/scan_codes.h"
#include "shell/macro_menu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::WriteInput("TESSARY.HOT", tess::fuzz::Bytes(data, size));
  tess::fuzz::FuzzApp f;
  for (int code = tess::scan::kShiftF1; code <= tess::scan::kAltF10; ++code) {
    f.app().loop.keyCode = code;
    f.Run([](tess::App& app) { tess::HotKey(app); });
  }
  return 0;
}
