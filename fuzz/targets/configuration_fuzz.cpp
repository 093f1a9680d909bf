// The configuration line read at start-up, and the settings it leads to.
#include <cstddef>
#include <cstdint>

#include "fuzz_app.h"
#include "fuzz_folder.h"
#include "shell/configuration.h"
#include "shell/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::FreshFolder();
  tess::fuzz::FuzzApp f;
  tess::fuzz::WriteFile(tess::ConfigurationFileName(f.app()), tess::fuzz::Bytes(data, size));
  f.Run([](tess::App& app) {
    tess::StartUp(app, "");
    tess::ShowSettingsSummary(app);
  });
  return 0;
}
