// The one-line companion of a picture that carries the drawing's scale.
#include <cstddef>
#include <cstdint>

#include "files/picture_files.h"
#include "fuzz_app.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::WriteInput(tess::CompanionName("FUZZ.PIC"), tess::fuzz::Bytes(data, size));
  tess::fuzz::FuzzApp f;
  f.Run([](tess::App& app) { tess::ReadCompanion(app, "FUZZ.PIC"); });
  return 0;
}
