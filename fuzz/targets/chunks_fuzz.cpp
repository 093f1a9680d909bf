// Chunk files of a large object's point list, read back while turning and
// scaling it.
#include <cstddef>
#include <cstdint>

#include "drawing/object_transforms.h"
#include "drawing/point_list.h"
#include "fuzz_app.h"
#include "fuzz_folder.h"

namespace {
constexpr int kChunks = 3;  // the list in memory and two files
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tess::fuzz::FreshFolder();
  tess::fuzz::FuzzApp f;
  tess::App& app = f.app();
  app.settings.workspaceDrive.clear();
  for (int chunk = 1; chunk < kChunks; ++chunk) {
    tess::fuzz::WriteFile(
        tess::ChunkFileName("", app.text.leadingString(tess::Leading::kCellBase), chunk),
        tess::fuzz::Bytes(data, size));
  }
  app.transform.repeatKind = kChunks;
  app.transform.transformSteps = 1;
  app.transform.stepAngle = 0.5;
  app.transform.zoomFactor = 2;
  app.transform.chunkCount = kChunks - 1;
  f.Run([](tess::App& a) {
    tess::LoadChunk(a, 1);
    tess::RotateList(a);
  });
  app.transform.chunkCount = kChunks - 1;
  f.Run([](tess::App& a) { tess::ZoomList(a); });
  return 0;
}
