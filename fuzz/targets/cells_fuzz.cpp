// Page-grid cell files: loaded into the window's quarters and drawn, and
// exported as the grid's PNG image in both screen modes.
#include <cstddef>
#include <cstdint>

#include "files/page_grid.h"
#include "files/picture_export.h"
#include "fuzz_app.h"
#include "fuzz_folder.h"
#include "shell/drawing_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::FreshFolder();
  tess::fuzz::FuzzApp f;
  const std::string& base = f.app().text.leadingString(tess::Leading::kCellBase);
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 2; ++col) {
      tess::fuzz::WriteFile(tess::CellFileName("", base, {row, col}),
                            tess::fuzz::Bytes(data, size));
    }
  }
  f.Run([](tess::App& app) {
    tess::LoadWindowCells(app);
    tess::RedrawFromStore(app);
  });
  for (const int mode : {1, 2}) {
    tess::GridImage(f.machine().files, "", base, 1, mode);
  }
  return 0;
}
