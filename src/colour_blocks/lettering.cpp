/*
 * Renders a typed line in a user font and writes glyphs into font files. LetterText takes text
 * typed at the cursor and a font name, then reads the whole font file, looking in the data folder
 * when needed. It clears the screen and ORs each glyph along row 0, advancing by the glyph's width
 * plus the char space. The result is captured into imageBuffer and attached as the block.
 * SaveGlyph works the other way, writing imageBuffer or spacing text into one record of the file
 * named by loop.fileName. imageBuffer serves as the scratch space for every decoded glyph and then
 * as the result.
 */
#include "colour_blocks/lettering.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "colour_blocks/block_commands.h"
#include "colour_blocks/block_file_io.h"
#include "colour_blocks/font_file.h"
#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "shell/cursor.h"
#include "shell/macros.h"
#include "shell/prompts.h"
#include "shell/status_line.h"

namespace tess {

namespace {

// Mode 1 as the typed line leaves it: the command's EndPreview then redraws the
// drawing, which takes the typed characters away with the cursor.
constexpr TrackMode kTypedTextTracking = TrackMode::kPolygon;
constexpr int kBottomRow = 191;

struct Lettering {
  int x = 0;
  int height = 0;
  PixelSpacing spacing;
};

std::string TypedLine(App& app, const TextAtCell& cell) {
  // A playing macro supplies the line, with no cursor or screen work.
  if (app.macro.playing()) return NextMacroEntry(app);
  ToggleCursor(app);
  Display& d = app.m.display;
  d.MoveTextCursor(cell.row, cell.column);
  d.SetTextCursorShown(false);
  return app.m.ReadLine("", true, true, [&app] { IdleTask(app); });
}

void AskFontName(App& app) {
  std::string& font = app.blocks.fontFileName;
  if (font.empty()) font = app.text.leadingString(Leading::kDefaultFont);
  font = AskFileName(app, Extension::kFont, font);
  // loop.fileName is the name ReadFont opens.
  app.loop.fileName = NameWithoutDrive(font, app.text.extension(Extension::kFont));
}

// One glyph at letterX, or nothing when it cannot be placed. False ends the line.
bool LetterGlyph(App& app, Lettering& run, const std::string& font, unsigned char c) {
  const int record = GlyphRecordOf(c);
  // A character without a glyph is skipped, and the line goes on.
  if (record == 0) return true;
  auto& image = app.store.imageBuffer;
  DecodeGlyphRecord(FontRecord(font, record), image);
  try {
    app.m.display.PlaceBlock(run.x, 0, BlockImage::FromWords(image), PlaceMode::kOr);
  } catch (const DosError&) {
    return true;  // a glyph that does not fit, or a garbled one, is skipped
  }
  const int mode = app.screen.screenMode;
  // Word 0 is the width in bits. A 16-bit glyph in mode 1 moves x by 8 pixels, then by the char
  // space: 3 when the font gives none.
  run.x = RoundToInt(run.x + mode * image[0] * 0.5 + run.spacing.charSpace);
  const int width = app.screen.screenWidth;
  // Once the line passes the last word space, x is set to the last column so the capture spans the
  // screen, and lettering stops.
  if (run.x > width - run.spacing.wordSpace) {
    run.x = width - 1;
    return false;
  }
  // Word 1 is the glyph's height. The capture uses the tallest glyph.
  run.height = std::max<int>(run.height, image[1]);
  return true;
}

void LetterLine(App& app, Lettering& run, const std::string& text, const std::string& font) {
  for (const char ch : text) {
    if (ch == ' ') {
      run.x += run.spacing.wordSpace;
    } else if (!LetterGlyph(app, run, font, static_cast<unsigned char>(ch))) {
      return;
    }
    // Spaces and glyphs can push x off either edge, so x is clamped back onto the screen.
    run.x = std::clamp(run.x, 0, app.screen.screenWidth - 1);
  }
}

// A font named without a drive that is not in the current folder may be one
// shipped with the program (the default, LETTERS.FNT).
std::string ReadFont(App& app) {
  const std::string& name = app.loop.fileName;
  // A file in the current folder wins. Names with a drive are never looked up in the data folder.
  if (app.m.files.Exists(name)) return ReadWholeFile(app.m.files, name);
  const auto shipped = name.find(':') == std::string::npos ? FindInDataDir(name) : std::nullopt;
  if (!shipped) throw DosError(ErrorKind::kFileNotFound);
  std::ifstream in(*shipped, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TextAtCell AskTextAtCursor(App& app) {
  app.loop.statusText = app.text.message(Message::kTypeText);
  ShowStatus(app);
  app.paths.pathCount = 0;
  TextAtCell cell;
  // The text cell comes from the pixel cursor in steps of 8. For example, cursorX 100 gives column
  // 14 (at most the display's column count), and cursorY 40 gives row 6.
  cell.column = std::min(app.cursor.cursorX / 8 + 2, app.m.display.columns());
  cell.row = RoundToInt(app.cursor.cursorY) / 8 + 1;
  cell.text = TypedLine(app, cell);
  RecordKey(app, cell.text);
  app.loop.trackMode = kTypedTextTracking;
  return cell;
}

Entry LetterText(App& app) {
  Lettering run;
  const std::string text = AskTextAtCursor(app).text;
  AskFontName(app);
  const std::string font = ReadFont(app);
  Display& d = app.m.display;
  // The line is composed from the top-left corner of a clear screen.
  d.ClearScreen();
  run.spacing =
      SpacingInPixels(DecodeSpacingRecord(FontRecord(font, kSpacingRecord)), app.screen.screenMode);
  try {
    LetterLine(app, run, text, font);
  } catch (...) {
    CancelPreview(app);
    throw;
  }
  // The capture spans columns 0 ... run.x, with the height capped at row 191. It replaces
  // imageBuffer.
  d.CaptureBlock(0, 0, run.x, std::min(run.height, kBottomRow)).WriteWords(app.store.imageBuffer);
  CancelPreview(app);
  // imageBuffer no longer holds the sheet, so the next tile pick reloads it.
  app.blocks.sheetLoaded = false;
  app.cursor.cursorX = app.cursor.newCursorX = 0;
  return AttachBlock(app);
}

Entry SaveGlyph(App& app) {
  // The glyph is encoded before the prompts, from what imageBuffer holds now.
  const std::string glyph = EncodeGlyphRecord(app.store.imageBuffer);
  LoopState& l = app.loop;
  // The name is taken before the prompts and put back afterwards, so the write goes to the file
  // named when the command began.
  const std::string name = l.fileName;
  const std::string key = ShowAndWait(app, "Character?");
  int record = 0;
  std::string data;
  // No key, or a blank or control key, sets the spacing record (95) instead of a glyph.
  if (key.empty() || static_cast<unsigned char>(key[0]) <= ' ') {
    const std::string word = AskText(app, "word space:");
    record = kSpacingRecord;
    data = EncodeSpacingRecord(word, AskText(app, "char. space:"));
  } else {
    // For example, 'A' (65) is written to record 33.
    record = static_cast<unsigned char>(key[0]) - 32;
    data = glyph;
  }
  l.fileName = name;
  // A missing file starts empty and grows with zero bytes up to the record.
  std::string bytes = app.m.files.Exists(name) ? ReadWholeFile(app.m.files, name) : "";
  ReplaceDosFile(app.m.files, name, WithFontRecord(std::move(bytes), record, data));
  return Entry::kObjectReset;
}

}  // namespace tess
