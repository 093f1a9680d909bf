// The text table read at start-up, and start-up going on with its texts.
#include <cstddef>
#include <cstdint>

#include "fuzz_app.h"
#include "fuzz_folder.h"
#include "shell/startup.h"
#include "shell/text_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::WriteInput(tess::kTextTableName, tess::fuzz::Bytes(data, size));
  tess::fuzz::FuzzApp f;
  f.Run([](tess::App& app) { tess::StartUp(app, ""); });
  return 0;
}
