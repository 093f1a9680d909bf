// A text page file loaded into the page being edited, in both screen modes.
#include <cstddef>
#include <cstdint>

#include "drawing/pixel_editor.h"
#include "fuzz_app.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::WriteInput("FUZZ.PAG", tess::fuzz::Bytes(data, size));
  for (const int mode : {1, 2}) {
    tess::fuzz::FuzzApp f;
    f.app().screen.screenMode = mode;
    f.app().transform.editPage = 1;
    f.Type("FUZZ.PAG");
    f.Run([](tess::App& app) { tess::LoadTextPage(app); });
  }
  return 0;
}
