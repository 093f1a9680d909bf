/*
 * Runs tool menu 4 as a small state machine in app.shade. A key either hatches at once or starts a
 * light or a dissolve, whose later points are handled when ShadeMenu is entered again. The light
 * marks its centre, then a rectangle, and clears the rectangle's pixels at random, fewer the
 * nearer they are to the light. The hatching scans outward from the cursor inside a drawn border.
 * The dissolve clears random pixels of a rectangle each time Enter is pressed. For the light and
 * the dissolve, the lower-case keys affect only the drawing colour and the Alt keys every
 * non-background colour.
 */
#include "drawing/shading.h"

#include <optional>
#include <string>

#include "drawing/tool_prompts.h"
#include "platform/errors.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/cursor.h"
#include "shell/drawing_store.h"
#include "shell/menus.h"
#include "shell/prompts.h"

namespace tess {

namespace {

constexpr int kLightLine = 5;  // lines of the shading menu
constexpr int kDissolveLine = 6;
constexpr int kLastHatchRow = 199;

Entry MarkLight(App& app, bool onlyDrawColour) {
  ShadeState& s = app.shade;
  s.onlyDrawColour = onlyDrawColour;
  s.lightX = app.cursor.cursorX;
  s.lightY = app.cursor.cursorY;
  app.shade.shadeStep = ShadeStep::kLightMarked;
  app.loop.statusText = "Light marked" + app.text.message(Message::kMarkArea);
  return Entry::kClearPoint;
}

Entry MarkDissolve(App& app, bool onlyDrawColour) {
  app.shade.shadeStep = ShadeStep::kDissolveCorner;
  app.shade.onlyDrawColour = onlyDrawColour;
  app.loop.statusText.clear();
  StartRectangle(app);
  return Entry::kClearPoint;
}

// The light takes three points: its centre, the rectangle's first corner, then the second corner,
// which runs LightCommand; the dissolve takes only the two corners.
std::optional<Entry> ContinueStep(App& app) {
  switch (app.shade.shadeStep) {
    case ShadeStep::kNone:
      return std::nullopt;
    case ShadeStep::kLightMarked:
      app.shade.shadeStep = ShadeStep::kLightCorner;
      app.loop.statusText.clear();
      StartRectangle(app);
      return Entry::kClearPoint;
    case ShadeStep::kLightCorner:
      app.shade.shadeStep = ShadeStep::kNone;
      return LightCommand(app);
    case ShadeStep::kDissolveCorner:
      app.shade.shadeStep = ShadeStep::kNone;
      RedrawFromStore(app);
      SetSecondCorner(app);
      return DissolveCommand(app);
  }
  return std::nullopt;
}

std::optional<Entry> StartCommand(App& app, const std::string& key) {
  if (key == "d" || key == "m" || key == "l") {
    // Dot spacing in pixels: "d" 2, "m" 4, "l" 6.
    app.shade.hatchSpacing = key == "d" ? 2 : key == "m" ? 4 : 6;
    return HatchCommand(app);
  }
  if (key == "s") return MarkLight(app, true);
  if (key == ExtendedKey(scan::kAltS)) return MarkLight(app, false);
  if (key == "f") return MarkDissolve(app, true);
  if (key == ExtendedKey(scan::kAltF)) return MarkDissolve(app, false);
  return std::nullopt;
}

// Background pixels are never cleared again; with onlyDrawColour set, only the drawing colour
// qualifies.
bool Shaded(const App& app, int colour) {
  if (colour == app.colour.backColour) return false;
  return !app.shade.onlyDrawColour || colour == app.colour.drawColour;
}

void DissolveOnce(App& app) {
  const CursorState& c = app.cursor;
  Display& d = app.m.display;
  ShowChosenItem(app, ToolMenu::kShading, kDissolveLine);
  const int w = c.blockX2 - c.blockX1;
  const int h = RoundToInt(c.blockY2 - c.blockY1);
  // n + 1 random points are tried per Enter; a 100 by 50 rectangle gets 51, about one percent of
  // its area.
  const int n = RoundToInt(static_cast<double>(h) * w / 100);
  for (int i = 0; i <= n; ++i) {
    const int x = RoundToInt(app.m.random.Next() * w + c.blockX1);
    const int y = RoundToInt(app.m.random.Next() * h + c.blockY1);
    if (!app.shade.onlyDrawColour || d.ReadPoint(x, y) == app.colour.drawColour) {
      d.PlotPoint(x, y, app.colour.backColour);
    }
  }
}

// The scan of the hatching, going right from the cursor and then left.
class Hatcher {
 public:
  explicit Hatcher(App& app)
      : d_(app.m.display),
        ink_(app.colour.drawColour),
        s_(app.shade.hatchSpacing),
        y0_(RoundToInt(app.cursor.cursorY)),
        start_(y0_),
        x0_(app.cursor.cursorX),
        end_(319 * app.screen.screenMode) {}

  void Run() {
    // On the border itself there is no inside to hatch (going left would
    // otherwise start outside a border one pixel wide).
    if (d_.ReadPoint(x0_, y0_) == ink_) return;
    for (;;) {
      int x = x0_;
      bool turned = false;
      // Going right, every s_-th column is hatched. The first border pixel turns the scan left,
      // starting one pixel left of the cursor, and a border reached going left ends it. Reaching
      // the far end with no border ends the hatching without a left pass.
      for (; dir_ > 0 ? x <= end_ : x >= end_; x += dir_) {
        if (d_.ReadPoint(x, y0_) == ink_) {
          if (dir_ < 0) return;
          turned = TurnLeft();
          break;
        }
        if (++col_ == s_) Column(x);
      }
      if (!turned) return;
    }
  }

 private:
  bool TurnLeft() {
    end_ = 0;
    dir_ = -1;
    // Starting the count at s_ - 1 hatches the column just left of the cursor straight away.
    col_ = s_ - 1;
    x0_ -= 1;
    return true;
  }

  void Column(int x) {
    int dir = 1;
    int end = kLastHatchRow;
    for (;;) {
      bool turned = false;
      // Each column goes down from start_, putting a dot every s_ rows. On meeting ink it turns up
      // from one row above the cursor, so the dot pattern carries on above. Ink met going up ends
      // the column and resets the counters and start row.
      for (int y = start_; dir > 0 ? y <= end : y >= end; y += dir) {
        ++row_;
        if (d_.ReadPoint(x, y) == ink_) {
          if (dir < 0) {
            col_ = row_ = 0;
            start_ = y0_;
            return;
          }
          dir = -1;
          end = 0;
          row_ = s_ - 1;
          start_ -= 1;
          turned = true;
          break;
        }
        if (row_ == s_) {
          row_ = 0;
          d_.PlotPoint(x, y, ink_);
        }
      }
      if (!turned) return;
    }
  }

  Display& d_;
  int ink_;
  int s_;
  int y0_;
  // Row where a column's scan begins; lowered by one when the column turns up.
  int start_;
  int x0_;
  // Far end of the row scan: 319 times screenMode going right, 0 after the turn.
  int end_;
  int dir_ = 1;
  // Counters of columns and rows; a column is hatched or a dot placed when one reaches s_.
  int col_ = 0;
  int row_ = 0;
};

}  // namespace

// Example: d = 100 exceeds 64 but not 128, giving level 3; d of 1 or less gives 10, and above 512
// gives -1.
int LightLevel(int d) {
  if (d > 512) return -1;
  int level = 1;
  for (int limit = 256; limit >= 1; limit /= 2, ++level) {
    if (d > limit) return level;
  }
  return 10;
}

Entry ShadeMenu(App& app) {
  if (const auto next = ContinueStep(app)) return *next;
  app.loop.activeMenu = kShadeMenu;
  for (;;) {
    if (const auto next = StartCommand(app, MenuSelect(app))) return *next;
  }
}

Entry LightCommand(App& app) {
  SetSecondCorner(app);
  EndPreview(app);
  const CursorState& c = app.cursor;
  // The rectangle's height times stepYFactor squared; its reciprocal k scales the squared
  // distance, so a zero-height rectangle raises division by zero.
  const double height = (c.blockY2 - c.blockY1) * c.stepYFactor * c.stepYFactor;
  if (height == 0) throw DosError(ErrorKind::kDivisionByZero);
  const double k = 1 / height;
  ShowChosenItem(app, ToolMenu::kShading, kLightLine);
  Display& d = app.m.display;
  const ShadeState& s = app.shade;
  for (int y = RoundToInt(c.blockY1); y <= RoundToInt(c.blockY2); ++y) {
    // Squared vertical distance, weighted by screenRatio and computed once per row.
    const double q = (s.lightY - y) * (s.lightY - y) * app.screen.screenRatio;
    for (int x = c.blockX1; x <= c.blockX2; ++x) {
      if (!Shaded(app, d.ReadPoint(x, y))) continue;
      const double r = 10 * app.m.random.Next();
      const int level = LightLevel(RoundToInt(((s.lightX - x) * (s.lightX - x) + q) * k));
      // Pixels far from the light get low levels and are cleared more often; level -1 is below any
      // r of 0 or more.
      if (level < r) d.PlotPoint(x, y, app.colour.backColour);
    }
    CheckInterrupt(app);
  }
  return Entry::kAfterCommand;
}

Entry DissolveCommand(App& app) {
  for (;;) {
    const std::string key =
        AskKey(app, app.text.message(Message::kPress) + app.text.message(Message::kMoreOrEsc));
    // Enter clears another batch, Esc ends, and any other key asks again.
    if (key == kEscText) return Entry::kAfterCommand;
    if (key == kCrText) DissolveOnce(app);
  }
}

Entry HatchCommand(App& app) {
  EndPreview(app);
  Hatcher(app).Run();
  return Entry::kAfterCommand;
}

}  // namespace tess
