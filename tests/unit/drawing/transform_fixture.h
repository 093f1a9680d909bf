// Set-up shared by the tests of tool menus 1 and 4: the App with both menus
// registered, the drawing on screen 2 so the store is one page, helpers to
// draw pixels, keep them and walk the menus' steps.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "drawing/figure_previews.h"
#include "drawing/shading.h"
#include "drawing/transform_menu.h"
#include "shell/app_fixture.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"

namespace tess::test {

// Types its keys one at a time, only when the program waits for a key, so the
// keyboard polls of long loops (Esc checks) do not take them early.
class ScriptedFrontend : public Frontend {
 public:
  void Poll(Machine&) override {}
  void Wait(Machine& m, int) override {
    if (!m.keyboard.Empty()) return;
    if (keys.empty()) throw ProgramExit{3};
    m.keyboard.Push(keys.front());
    keys.pop_front();
  }
  AudioSink& Audio() override { return audio_; }
  std::deque<std::string> keys;

 private:
  SilentAudio audio_;
};

class TransformFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Restart(1);
  }

  // As the shell fixture's start, with the scripted front end.
  void Restart(int mode) {
    StartApp(mode, script);
    Prepare();
  }

  // Keys are typed when the program waits for one.
  void Press(const std::string& key) { script.keys.push_back(key); }
  void Press(std::initializer_list<std::string> keys) {
    for (const auto& k : keys) Press(k);
  }

  void Prepare() {
    app->commands.Register(ToolCommand::kPreviewFigure, FigurePreview);
    app->screen.menuShown = 0;
    app->screen.screenNumber = 2;
    app->store.updateEvery = 1;  // no workspace pictures
    CaptureToStore(*app);
  }

  ScriptedFrontend script;

  int Pixel(int x, int y) const { return machine->display.ReadPoint(x, y); }
  void Plot(int x, int y, int c) { machine->display.PlotPoint(x, y, c); }
  void FillBox(int x1, int y1, int x2, int y2, int c) {
    machine->display.DrawLine(x1, y1, x2, y2, c, BoxForm::kFilledBox);
  }
  // The screen becomes the stored drawing, with the cursor shown as the loop shows it.
  void Keep() {
    CaptureToStore(*app);
    ToggleCursor(*app);
  }

  void SetCursorAt(int x, double y) {
    CursorState& c = app->cursor;
    c.cursorX = c.newCursorX = x;
    c.cursorY = c.newCursorY = y;
  }

  // Opens tool menu 1 at the cursor and types its key, then the keys the command asks.
  Entry Menu(const std::string& key, std::initializer_list<std::string> answers = {}) {
    Press(key);
    Press(answers);
    return TransformMenu(*app);
  }
  // The next key that reaches the menu (a pending step goes on).
  Entry Next(std::initializer_list<std::string> answers = {}) {
    Press(answers);
    return TransformMenu(*app);
  }
  // Types a line answer ending in Enter.
  static std::vector<std::string> Line(const std::string& text) {
    std::vector<std::string> keys;
    for (const char ch : text) keys.emplace_back(1, ch);
    keys.emplace_back("\r");
    return keys;
  }
  void PressLine(const std::string& text) {
    for (const auto& k : Line(text)) Press(k);
  }

  // The object keys: centre at the cursor, then the rectangle's two corners.
  void MarkObject(const std::string& key, int cx, double cy, int x1, double y1, int x2, double y2) {
    SetCursorAt(cx, cy);
    ASSERT_EQ(Menu(key), Entry::kClearPoint);
    SetCursorAt(x1, y1);
    ASSERT_EQ(Next(), Entry::kClearPoint);
    SetCursorAt(x2, y2);
  }

  // Pixels of colour c in the drawing area.
  std::vector<std::pair<int, int>> PixelsOf(int c) const {
    std::vector<std::pair<int, int>> found;
    for (int y = 0; y < 192; ++y) {
      for (int x = 0; x < app->screen.screenWidth; ++x) {
        if (Pixel(x, y) == c) found.emplace_back(x, y);
      }
    }
    return found;
  }
};

}  // namespace tess::test
