// A printer description read for the symbol printout, which prints a small
// rectangle in every size through it.
#include <cstddef>
#include <cstdint>

#include "files/printer_description.h"
#include "files/symbol_print.h"
#include "fuzz_app.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::FreshFolder();
  tess::fuzz::FuzzApp f;
  tess::App& app = f.app();
  app.settings.printerNumber = 1;
  tess::fuzz::WriteFile(tess::PrinterFileName(app, 1), tess::fuzz::Bytes(data, size));
  tess::CursorState& c = app.cursor;
  c.blockX1 = c.blockY1 = 10;
  c.blockX2 = c.blockY2 = 13;
  f.Type("");
  for (const char* size : {"1", "2", "3", "7", "/"}) f.Type(size);
  f.Run([](tess::App& a) { tess::SymbolPrint(a); });
  return 0;
}
