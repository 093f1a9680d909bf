// tessconv from a macro file to its text form.
#include <cstddef>
#include <cstdint>

#include "translator/macro_text.h"
#include "translator_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::MacroToText(tess::fuzz::Bytes(data, size), tess::fuzz::ShippedKeyTable());
  return 0;
}
