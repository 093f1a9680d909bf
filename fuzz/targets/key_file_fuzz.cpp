// A --keys file typed by the headless front end (the first keys of a long one).
#include <cstddef>
#include <cstdint>

#include "fuzz_folder.h"
#include "platform/errors.h"
#include "platform/headless_frontend.h"
#include "platform/machine.h"

namespace {
constexpr int kMostKeys = 4000;  // a repeat count can stand for a million presses
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = tess::fuzz::WriteInput("FUZZ.KEY", tess::fuzz::Bytes(data, size));
  tess::HeadlessFrontend frontend(path);
  tess::Machine machine(frontend);
  try {
    for (int n = 0; n < kMostKeys; ++n) machine.WaitKey();
  } catch (const tess::ProgramExit&) {
  }
  return 0;
}
