// The pattern sheet and the sample strip as the fills read them: the strip
// shown, a tile picked from the sheet and filled with.
#include <cstddef>
#include <cstdint>

#include "colour_blocks/fills.h"
#include "fuzz_app.h"
#include "fuzz_folder.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::FreshFolder();
  tess::fuzz::FuzzApp f;
  const tess::TextTable& text = f.app().text;
  tess::fuzz::WriteFile(text.leadingString(tess::Leading::kPatternSheet),
                        tess::fuzz::Bytes(data, size));
  tess::fuzz::WriteFile(text.leadingString(tess::Leading::kSampleStrip),
                        tess::fuzz::Bytes(data, size));
  f.Run([](tess::App& app) { tess::ShowSampleStrip(app); });
  f.Type("1");  // the border colour
  f.Press({tess::ExtendedKey(tess::scan::kRight), tess::ExtendedKey(tess::scan::kDown), "\r"});
  f.Run([](tess::App& app) { tess::TilePicker(app, false); });
  return 0;
}
