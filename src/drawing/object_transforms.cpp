/*
 * Turns or scales a marked object in two stages. BuildPointList first records every pixel as a
 * point list growing down from the top of imageBuffer, then RotateList or ZoomList plot every
 * recorded pixel once per step. When the list would run below word 2, it is saved to a numbered
 * chunk file and restarted. A large object therefore becomes several chunks, and WalkAllChunks
 * plays the one in memory and reads the rest back in turn. repeatKind holds the chunk count;
 * ZoomList makes it negative, and RepeatTransformCommand compares it with kNothingToRepeat to
 * reuse the last list without scanning again.
 */
#include "drawing/object_transforms.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "colour_blocks/block_words.h"
#include "drawing/point_list.h"
#include "drawing/tool_prompts.h"
#include "platform/dos_files.h"
#include "platform/memory_image.h"
#include "platform/number_format.h"
#include "platform/safe_write.h"
#include "shell/cursor.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

// File number the chunk reader uses; LoadChunk closes it again before it returns or throws.
constexpr int kChunkFileNumber = 4;
constexpr int kRotateItem = 2;  // menu 1, line 2
constexpr int kStatusRow = 25;
constexpr int kStepColumnOffset = 28;
constexpr double kQuarterTurn = kPiValue / 2;
// Middle of pixel rows 0 to 199, used as the vertical centre of the quarter turn.
constexpr double kQuarterTurnCentreY = 99.5;

std::span<std::uint16_t> Buffer(App& app) {
  return app.store.imageBuffer;
}

std::string ChunkName(const App& app, int chunk) {
  return ChunkFileName(app.settings.workspaceDrive, app.text.leadingString(Leading::kCellBase),
                       chunk);
}

void AskSteps(App& app) {
  app.transform.transformSteps = AnswerInt(AskAnswer(app, "steps [0]"));
}

void AskAngle(App& app) {
  const std::string answer = AskAnswer(app, app.text.message(Message::kAngleInDegrees));
  // Degrees become radians here; stepAngle is the turn added per step.
  app.transform.stepAngle = NumberValue(answer) / kDegPerRadian;
}

void ShowStepNumber(App& app, int k) {
  WriteStatusAt(app, kStatusRow, app.screen.statusColumn + kStepColumnOffset, NumberText(k));
}

// Plots every pixel of a chunk where a transform sends it.
class ChunkPlotter : public ListVisitor {
 public:
  ChunkPlotter(App& app, bool rotate, double c, double s, double scale)
      : app_(app), rotate_(rotate), c_(c), s_(s), scale_(scale) {}
  void Colour(int colour) override {
    // A colour marker opens each colour's run in a chunk, so the interrupt check runs once per
    // marker, and drawColour is kept in step with the colour being plotted.
    CheckInterrupt(app_);
    colour_ = colour;
    app_.colour.drawColour = colour;
  }
  void Row(int y) override { y_ = y; }
  void Pixel(int x) override {
    const TransformState& t = app_.transform;
    // Each point is transformed from its recorded position, so every step's copy is made from the
    // original object and not from the previous copy.
    const Point p = rotate_ ? RotatedPoint(x, y_, t.objectCentreX, t.objectCentreY, c_, s_,
                                           app_.screen.screenRatio)
                            : ZoomedPoint(x, y_, t.objectCentreX, t.objectCentreY, scale_);
    app_.m.display.PlotPoint(p.x, p.y, colour_);
  }

 private:
  App& app_;
  bool rotate_;
  double c_, s_, scale_;
  int colour_ = 0;
  int y_ = 0;
};

// Draws every chunk once: the one in memory, then the others read back in
// descending order (chunkCount is the one to read next).
void WalkAllChunks(App& app, ListVisitor& visitor) {
  // n is the chunk count whatever the sign. Example with three chunks, where the buffer holds
  // chunk 3 and chunkCount is 2: walk 3; load and walk 2, count becomes 1; load and walk 1, count
  // wraps to 3. The buffer now holds chunk 1 with chunk 3 next, so the following walk again meets
  // each chunk exactly once.
  const int n = std::abs(app.transform.repeatKind);
  WalkList(Buffer(app), visitor);
  TransformState& t = app.transform;
  for (int i = 1; i < n; ++i) {
    LoadChunk(app, t.chunkCount);
    WalkList(Buffer(app), visitor);
    t.chunkCount = t.chunkCount > 1 ? t.chunkCount - 1 : n;
  }
}

void RecordPixel(App& app, int x, int y, int colour) {
  TransformState& t = app.transform;
  auto words = Buffer(app);
  // A row marker goes in only before a row's first recorded pixel, so rows without this colour
  // leave no entry.
  if (!t.rowOpen) {
    SetListWord(words, app.transform.listFree--, RowMarker(y));
    t.rowOpen = true;
  }
  SetListWord(words, app.transform.listFree--, x);
  // When the list reaches word 2, the full chunk is saved and a new one starts at word 9000 by
  // repeating the current colour, because each chunk is walked on its own. SaveChunk has closed
  // the row, so the next pixel writes its row marker again.
  if (app.transform.listFree < kListBottom) {
    SaveChunk(app);
    SetListWord(words, kListTop, kColourMarker + colour);
    app.transform.listFree = kListTop - 1;
  }
  // Unless the answer was "n", each recorded pixel is erased to backColour as it is recorded; an
  // empty answer erases too.
  if (t.removeAnswer != "n") app.m.display.PlotPoint(x, y, app.colour.backColour);
}

void RecordColour(App& app, int colour) {
  const CursorState& c = app.cursor;
  SetListWord(Buffer(app), app.transform.listFree--, kColourMarker + colour);
  const Display& d = app.m.display;
  for (int y = RoundToInt(c.blockY1); y <= RoundToInt(c.blockY2); ++y) {
    for (int x = c.blockX1; x <= c.blockX2; ++x) {
      if (d.ReadPoint(x, y) == colour) RecordPixel(app, x, y, colour);
    }
    // Closing the row after each scan line makes the next row start with its own marker.
    app.transform.rowOpen = false;
  }
}

// The buffer's words as the file holds them: low byte first.
std::string WordsToBytes(std::span<const std::uint16_t> words) {
  std::string bytes;
  bytes.reserve(words.size() * 2);
  for (const std::uint16_t w : words) {
    bytes += static_cast<char>(w & 0xFF);
    bytes += static_cast<char>(w >> 8);
  }
  return bytes;
}

// bytes must hold two bytes per word; LoadChunk checks the size before calling this.
void BytesToWords(std::string_view bytes, std::span<std::uint16_t> words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    words[i] = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                          static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  }
}

// The list has reached into the block image at the buffer's start.
void BlockGone(App& app) {
  app.blocks.blockShown = BlockShown::kNone;
  app.blocks.savedBlockShown = BlockShown::kNone;
}

}  // namespace

void AskZoomFactor(App& app) {
  bool enlarge = false;
  // The prompt starts at shrink; answering "/" switches between the shrink and enlarge prompts and
  // asks again.
  for (;;) {
    const std::string prompt =
        enlarge ? MenuOneItem(app, kZoomItem) + app.text.message(Message::kEnlargeBy)
                : app.text.message(Message::kShrinkFactor);
    const std::string answer = AskAnswer(app, prompt);
    if (answer == "/") {
      enlarge = !enlarge;
      continue;
    }
    const double v = NumberValue(answer);
    // An answer of 0 means no change, which also keeps 1 / v from dividing by zero. Enlarging by 2
    // stores 0.5, and because ZoomedPoint divides by the scale, the copy doubles in size;
    // shrinking by 2 stores 2.
    app.transform.zoomFactor = v == 0 ? 1 : (enlarge ? 1 / v : v);
    return;
  }
}

void BuildPointList(App& app) {
  CancelPreview(app);
  TransformState& t = app.transform;
  t.chunkCount = 0;
  app.transform.listFree = kListTop;
  t.rowOpen = false;
  // Words taken by the block image at the buffer's start, read before the list can overwrite them.
  const int m = ImageWords(Buffer(app));
  int c = app.colour.drawColour;
  // With allColours set, colours 1 to 3 are recorded against background 0; otherwise only
  // drawColour is recorded.
  if (t.allColours) {
    c = 1;
    app.colour.backColour = 0;
  }
  for (;;) {
    RecordColour(app, c);
    if (!t.allColours || c >= 3) break;
    app.colour.drawColour = ++c;
  }
  // Once any chunk was saved, the part still in memory is saved as the last chunk. repeatKind
  // becomes the chunk count, and chunkCount steps down to the chunk that WalkAllChunks reads
  // first.
  if (t.chunkCount > 0) {
    SaveChunk(app);
    app.transform.repeatKind = t.chunkCount;
    --t.chunkCount;
    return;
  }
  // Otherwise the whole list stays in memory, and the block is marked gone only if the list grew
  // down into the block image.
  app.transform.repeatKind = kListInBufferOnly;
  SetListWord(Buffer(app), kListEndWord, app.transform.listFree);
  if (app.transform.listFree < m) BlockGone(app);
}

void SaveChunk(App& app) {
  TransformState& t = app.transform;
  auto words = Buffer(app);
  // The end word is written before saving, so each chunk file carries its own end.
  SetListWord(words, kListEndWord, app.transform.listFree);
  ++t.chunkCount;
  MemoryImage image;
  image.data = WordsToBytes(words);
  // The whole buffer is written, not only the list, and LoadChunk checks the file against the
  // buffer's size.
  ReplaceFile(app.m.files.HostPath(ChunkName(app, t.chunkCount)), EncodeMemoryImage(image));
  // The next chunk reuses the buffer below the list, so the block image kept there is lost.
  BlockGone(app);
  app.transform.repeatKind = t.chunkCount;
  t.rowOpen = false;
}

void LoadChunk(App& app, int chunk) {
  auto words = Buffer(app);
  DosFiles& files = app.m.files;
  files.OpenFile(kChunkFileNumber, ChunkName(app, chunk), OpenMode::kInput);
  std::string bytes;
  try {
    // The 7 extra bytes leave room for the memory image header. If the read fails, the file is
    // closed before the error is passed on.
    bytes = files.ReadBytes(kChunkFileNumber, 7 + words.size_bytes());
  } catch (...) {
    files.CloseFile(kChunkFileNumber);
    throw;
  }
  files.CloseFile(kChunkFileNumber);
  const MemoryImage image = DecodeMemoryImage(bytes);
  // A file whose data is not exactly one buffer long is refused as a read past its end.
  if (image.data.size() != words.size_bytes()) throw DosError(ErrorKind::kReadPastEnd);
  BytesToWords(image.data, words);
}

void RotateList(App& app) {
  const TransformState& t = app.transform;
  for (int k = 1; k <= t.transformSteps; ++k) {
    // Step k turns by k times stepAngle from the original: 3 steps of 30 degrees give copies at
    // 30, 60 and 90.
    const double theta = t.stepAngle * k;
    ShowStepNumber(app, k);
    ChunkPlotter plot(app, true, std::cos(theta), std::sin(theta), 1);
    WalkAllChunks(app, plot);
  }
}

void ZoomList(App& app) {
  const TransformState& t = app.transform;
  // Copies are drawn from the largest change down: factor 2 in 4 steps gives scales 2, 1.75, 1.5
  // and 1.25.
  for (int k = t.transformSteps; k >= 1; --k) {
    ShowStepNumber(app, k);
    ChunkPlotter plot(app, false, 1, 0, ZoomScale(k, t.transformSteps, t.zoomFactor));
    WalkAllChunks(app, plot);
  }
  // The sign marks that the last list was zoomed; WalkAllChunks uses only the size.
  app.transform.repeatKind = -std::abs(app.transform.repeatKind);
}

Entry RotateObjectCommand(App& app) {
  const std::string prompt = "Remove object" + app.text.message(Message::kYesNo);
  app.transform.removeAnswer = AskKeyAmong(app, prompt, {kCrText, "y", "n"});
  AskSteps(app);
  AskAngle(app);
  ShowChosenItem(app, ToolMenu::kTransform, kRotateItem);
  BuildPointList(app);
  RotateList(app);
  return Entry::kAfterCommand;
}

Entry ZoomObjectCommand(App& app) {
  AskSteps(app);
  AskZoomFactor(app);
  // Cleared so the object is always erased while it is recorded.
  app.transform.removeAnswer.clear();
  ShowChosenItem(app, ToolMenu::kTransform, kZoomItem);
  BuildPointList(app);
  ZoomList(app);
  return Entry::kAfterCommand;
}

Entry RepeatTransformCommand(App& app) {
  AskSteps(app);
  if (app.transform.repeatKind > kNothingToRepeat) {  // the last was a rotation
    AskAngle(app);
    RotateList(app);
  } else {
    AskZoomFactor(app);
    ZoomList(app);
  }
  return Entry::kAfterCommand;
}

Entry QuarterTurnCommand(App& app) {
  TransformState& t = app.transform;
  t.transformSteps = 1;
  t.stepAngle = kQuarterTurn;
  ResetBlock(app);
  // The block is made as wide as 199 rows are tall in true proportion, so the square region turns
  // onto itself about its centre.
  app.cursor.blockX2 = RoundToInt(199 * app.screen.screenRatio);
  t.allColours = true;
  t.objectCentreX = app.cursor.blockX2 * 0.5;
  t.objectCentreY = kQuarterTurnCentreY;
  ShowChosenItem(app, ToolMenu::kTransform, kRotateItem);
  BuildPointList(app);
  // The screen is cleared after recording, so only the turned copy remains.
  app.m.display.ClearScreen();
  RotateList(app);
  CaptureStatusStrip(app);
  return Entry::kAfterCommand;
}

}  // namespace tess
