// tessconv from the text form back to a macro file.
#include <cstddef>
#include <cstdint>

#include "translator/macro_text.h"
#include "translator_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tess::TextToMacroResult result =
      tess::TextToMacro(tess::fuzz::Bytes(data, size), tess::fuzz::ShippedKeyTable());
  if (result.error != tess::TextError::kNone) tess::ErrorMessage(result);
  return 0;
}
