// KEYTBL.DAT's key names, used to convert the shipped demonstration both ways.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_folder.h"
#include "translator/key_table.h"
#include "translator/macro_text.h"

namespace {

const std::string& DemoMacro() {
  // Read once per process; if the file cannot be opened the string is empty.
  static const std::string bytes = [] {
    std::ifstream in(tess::fuzz::ShippedData("DEMO1.MCR"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tess::KeyTableRead read = tess::ParseKeyTable(tess::fuzz::Bytes(data, size));
  // A table that fails to parse ends this input.
  if (!read.table) return 0;
  read.table->Find("ESC");
  // A round trip: the demo macro is turned into text and back through the fuzzed table.
  const std::string text = tess::MacroToText(DemoMacro(), *read.table).text;
  tess::TextToMacro(text, *read.table);
  return 0;
}
