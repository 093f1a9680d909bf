// The help file: every topic's first page, and pages turned both ways.
#include <cstddef>
#include <cstdint>

#include "fuzz_app.h"
#include "fuzz_folder.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "shell/menus.h"

namespace {
constexpr int kTopics = 16;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::WriteInput("TESSARY.HLP", tess::fuzz::Bytes(data, size));
  tess::fuzz::FuzzApp f;
  for (int topic = 0; topic <= kTopics; ++topic) {
    const std::string pgDn = tess::ExtendedKey(tess::scan::kPgDn);
    f.Press({pgDn, pgDn, tess::ExtendedKey(tess::scan::kPgUp), pgDn, "\x1B"});
    f.Run([topic](tess::App& app) { tess::ShowHelp(app, topic); });
  }
  return 0;
}
