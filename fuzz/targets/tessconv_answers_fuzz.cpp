// tessconv's whole dialogue with typed answers: directions, drives and file
// names, over a folder that holds the shipped demonstration.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "fuzz_folder.h"
#include "platform/dos_files.h"
#include "translator/tessconv.h"
#include "translator_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& folder = tess::fuzz::FreshFolder();
  std::filesystem::copy_file(tess::fuzz::ShippedData("DEMO1.MCR"), folder / "DEMO1.MCR");
  std::istringstream in{std::string(tess::fuzz::Bytes(data, size))};
  std::ostringstream out;
  std::ostringstream err;
  tess::ConsoleIo io{in, out, err};
  tess::DriveMap drives;
  drives.current = folder;
  tess::DosFiles files(drives);
  tess::RunTessconv(io, files, tess::fuzz::ShippedKeyTable());
  return 0;
}
