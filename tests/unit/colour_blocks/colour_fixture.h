// An App in screen mode 1 or 2 with the colour commands joined to its command
// table, a speaker that counts beeps, and small helpers for drawings.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "colour_blocks/colour_blocks_commands.h"
#include "platform/memory_image.h"
#include "platform/scan_codes.h"
#include "shell/app_fixture.h"

namespace tess::test {

class CountingAudio : public AudioSink {
 public:
  void Play(const std::vector<Tone>&, bool) override { ++plays; }
  int plays = 0;
};

class ColourFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Prepare();
  }
  void StartIn(int mode) {
    StartApp(mode);
    Prepare();
  }
  void Prepare() {
    RegisterColourBlocks(app->commands);
    machine->sound.SetSink(audio);
    app->screen.menuShown = 0;
  }

  int Pixel(int x, int y) const { return machine->display.ReadPoint(x, y); }
  void Box(int x1, int y1, int x2, int y2, int colour) {
    machine->display.DrawLine(x1, y1, x2, y2, colour, BoxForm::kBox);
  }
  void CursorAt(int x, double y) {
    app->cursor.cursorX = app->cursor.newCursorX = x;
    app->cursor.cursorY = app->cursor.newCursorY = y;
  }
  // Types an answer and Enter.
  void Answer(const std::string& text) {
    for (char c : text) Press(std::string(1, c));
    Press("\r");
  }
  // Writes a file of the test folder (drive letters and the current folder map there).
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(folder.path() / name, std::ios::binary);
    out << bytes;
  }
  // A memory-image file holding the block image of a screen rectangle.
  std::string ImageFileOf(int x1, int y1, int x2, int y2) {
    const BlockImage block = machine->display.CaptureBlock(x1, y1, x2, y2);
    MemoryImage image;
    image.data.push_back(static_cast<char>(block.widthBits() & 0xFF));
    image.data.push_back(static_cast<char>(block.widthBits() >> 8));
    image.data.push_back(static_cast<char>(block.height() & 0xFF));
    image.data.push_back(static_cast<char>(block.height() >> 8));
    for (int r = 0; r < block.height(); ++r) {
      for (std::uint8_t b : block.row(r)) image.data.push_back(static_cast<char>(b));
    }
    return EncodeMemoryImage(image);
  }

  CountingAudio audio;
};

}  // namespace tess::test
