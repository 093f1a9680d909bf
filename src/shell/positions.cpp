// Cursor positions kept under Alt-1 ... Alt-0 in the positions file.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/mbf.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/app.h"
#include "shell/cursor.h"
#include "shell/positions.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

using scan::kAlt0;
using scan::kAlt1;
constexpr int kPositionFile = 1;
constexpr int kPositionRecordBytes = 8;
// Record n + 1 belongs to Alt-n: Alt-1 has record 2.
constexpr int kRecordScanBase = scan::kAlt1 - 2;

std::string PositionFileName(const App& app) {
  return "TESSARY." + app.text.extension(Extension::kPositions);
}

// Storing writes a record (the file is made when missing); recalling only reads.
void OpenPositions(App& app, OpenMode mode) {
  app.m.files.OpenFile(kPositionFile, PositionFileName(app), mode, kPositionRecordBytes);
}

std::string PackPosition(float x, float y) {
  std::string bytes;
  for (const std::uint8_t b : ToMbf(x)) bytes += static_cast<char>(b);
  for (const std::uint8_t b : ToMbf(y)) bytes += static_cast<char>(b);
  return bytes;
}

float UnpackReal(const std::string& record, std::size_t at) {
  std::array<std::uint8_t, 4> b{};
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(record[at + i]);
  return FromMbf(std::span<const std::uint8_t, 4>(b));
}

}  // namespace

void StorePosition(App& app) {
  LoopState& l = app.loop;
  l.statusText = app.text.message(Message::kPress) + " Key";
  ShowStatus(app);
  ReadCommandKey(app);
  const int code = l.keyCode;
  ToggleCursor(app);
  if (code < kAlt1 || code > kAlt0) return;
  const CursorState& c = app.cursor;
  OpenPositions(app, OpenMode::kRandom);
  app.m.files.WriteRecord(
      kPositionFile, code - kRecordScanBase,
      PackPosition(static_cast<float>(c.cursorX), static_cast<float>(c.cursorY)));
  app.m.files.CloseFile(kPositionFile);
}

void RecallPosition(App& app) {
  // No positions file yet reads as zero bytes, as a record past its end does.
  std::string record(kPositionRecordBytes, '\0');
  if (app.m.files.Exists(PositionFileName(app))) {
    OpenPositions(app, OpenMode::kRandomRead);
    record = app.m.files.ReadRecord(kPositionFile, app.loop.keyCode - kRecordScanBase);
    app.m.files.CloseFile(kPositionFile);
  }
  CursorState& c = app.cursor;
  c.newCursorX = RoundToInt(UnpackReal(record, 0));
  c.newCursorY = UnpackReal(record, 4);
  MoveCursor(app);
}

}  // namespace tess
