// The help file: a topic's first page, and pages turned both ways. The topic
// is the input's length modulo the topics, so that a file stays whole.
#include <cstddef>
#include <cstdint>

#include "fuzz_app.h"
#include "fuzz_folder.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "shell/menus.h"

namespace {
constexpr std::size_t kTopics = 17;  // 0-16
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::WriteInput("TESSARY.HLP", tess::fuzz::Bytes(data, size));
  tess::fuzz::FuzzApp f;
  const std::string pgDn = tess::ExtendedKey(tess::scan::kPgDn);
  f.Press({pgDn, pgDn, tess::ExtendedKey(tess::scan::kPgUp), pgDn, "\x1B"});
  const int topic = static_cast<int>(size % kTopics);
  f.Run([topic](tess::App& app) { tess::ShowHelp(app, topic); });
  return 0;
}
