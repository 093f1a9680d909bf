// The turtle language of draw strings: moves, prefixes, rotation, colour and scale.
#include <cctype>
#include <cstddef>
#include <string_view>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/raster_surface.h"

namespace tess {

namespace {

// Every parse error in a draw string ends here, as an invalid-call DosError.
[[noreturn]] void Refuse() {
  throw DosError(ErrorKind::kInvalidCall);
}

struct Step {
  int dx;
  int dy;
};

// Unit steps of the eight move letters on the screen (y grows downwards).
bool MoveStep(char letter, Step& step) {
  switch (letter) {
    case 'U':
      step = {0, -1};
      return true;
    case 'D':
      step = {0, 1};
      return true;
    case 'L':
      step = {-1, 0};
      return true;
    case 'R':
      step = {1, 0};
      return true;
    case 'E':
      step = {1, -1};
      return true;
    case 'F':
      step = {1, 1};
      return true;
    case 'G':
      step = {-1, 1};
      return true;
    case 'H':
      step = {-1, -1};
      return true;
    // Any other letter returns false, so Run goes on to test it as M, A, C or S.
    default:
      return false;
  }
}

// These flags apply only to the next move letter or M, which then clears them. B skips the line,
// and N leaves the pen where it was.
struct Prefixes {
  bool noInk = false;     // B
  bool stayBack = false;  // N
};

// The parser runs once with this sink to check the whole string and once with
// the pen, so a faulty string draws nothing.
struct CheckOnly {
  void Move(Step, double, Prefixes) {}
  void MoveTo(double, double, bool, Prefixes) {}
  void Setting(char, int) {}
};

class TurtleParser {
 public:
  explicit TurtleParser(std::string_view text) : text_(text) {}

  template <class Sink>
  void Run(Sink& sink) {
    Prefixes prefixes;
    // Spaces and semicolons are skipped before each command. Letters are upper-cased, so "r5" is
    // the same as "R5".
    for (SkipSeparators(); pos_ < text_.size(); SkipSeparators()) {
      const char letter =
          static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_++])));
      Step step{};
      if (letter == 'B') {
        prefixes.noInk = true;
      } else if (letter == 'N') {
        prefixes.stayBack = true;
      } else if (MoveStep(letter, step)) {
        // A missing count gives 1, so "R" means "R1". A sign with no digits, as in "R-", is
        // refused.
        sink.Move(step, Number(false, 1), prefixes);
        prefixes = {};
      } else if (letter == 'M') {
        ParseMoveTo(sink, prefixes);
        prefixes = {};
      } else if (letter == 'A' || letter == 'C' || letter == 'S') {
        sink.Setting(letter, Setting(letter));
      } else {
        Refuse();
      }
    }
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }
  void SkipSeparators() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == ';')) ++pos_;
  }
  bool AtDigit() const {
    return pos_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.');
  }
  bool AtSign() const { return pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-'); }

  // A decimal number with an optional sign; a missing one gives the fallback
  // unless it is required. Variables ("=name;") are not supported.
  double Number(bool required, double fallback) {
    SkipBlanks();
    double sign = 1;
    const bool hasSign = AtSign();
    if (hasSign) sign = text_[pos_++] == '-' ? -1 : 1;
    SkipBlanks();
    if (!AtDigit()) {
      if (required || hasSign) Refuse();
      return fallback;
    }
    const std::size_t begin = pos_;
    while (AtDigit()) ++pos_;
    const std::string_view digits = text_.substr(begin, pos_ - begin);
    if (digits.find_first_of("0123456789") == std::string_view::npos) Refuse();
    return sign * NumberValue(digits);
  }

  template <class Sink>
  void ParseMoveTo(Sink& sink, Prefixes prefixes) {
    SkipBlanks();
    // Only x's sign makes a move relative. "M+10,5" moves by (10,5), but "M10,-5" goes to the
    // point (10,-5).
    const bool relative = AtSign();
    const double x = Number(true, 0);
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != ',') Refuse();
    ++pos_;
    const double y = Number(true, 0);
    sink.MoveTo(x, y, relative, prefixes);
  }

  int Setting(char letter) {
    // The value is rounded first. A takes only 0-3 and S must not be negative; C takes any
    // integer.
    const int value = RoundToInt(Number(true, 0));
    if (letter == 'A' && (value < 0 || value > 3)) Refuse();
    if (letter == 'S' && value < 0) Refuse();
    return value;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Draws with the display's pen.
class PenDriver {
 public:
  explicit PenDriver(Display& display) : display_(display), pen_(display.turtle()) {}

  void Move(Step step, double count, Prefixes p) {
    // Scale 4 gives one pixel per count. For example, S8 with R3 gives 3*8/4 = 6 pixels right, and
    // E2 at scale 4 moves by (2,-2).
    const double unit = count * pen_.scale / 4;
    const auto [dx, dy] = Turned(step.dx * unit, step.dy * unit);
    Go(pen_.x + dx, pen_.y + dy, p);
  }

  void MoveTo(double x, double y, bool relative, Prefixes p) {
    // Absolute targets ignore both scale and rotation.
    if (!relative) return Go(x, y, p);
    const double unit = pen_.scale / 4;
    const auto [dx, dy] = Turned(x * unit, y * unit);
    Go(pen_.x + dx, pen_.y + dy, p);
  }

  void Setting(char letter, int value) {
    if (letter == 'A') pen_.angleQuarters = value;
    if (letter == 'C') pen_.colour = value;
    if (letter == 'S') pen_.scale = value;
  }

 private:
  struct Offset {
    double dx;
    double dy;
  };

  // Quarter turns counter-clockwise as seen on the screen.
  Offset Turned(double dx, double dy) const {
    // Each quarter turn maps (dx,dy) to (dy,-dx). With A1, R's (1,0) becomes (0,-1): upward on
    // screen, the same as U.
    for (int i = 0; i < pen_.angleQuarters; ++i) {
      const double t = dx;
      dx = dy;
      dy = -t;
    }
    return {dx, dy};
  }

  void Go(double x, double y, Prefixes p) {
    if (!p.noInk) {
      // Only the line ends are rounded. The pen keeps fractional positions, so rounding does not
      // build up over many short moves.
      display_.DrawLine(RoundToInt(pen_.x), RoundToInt(pen_.y), RoundToInt(x), RoundToInt(y),
                        pen_.colour);
    }
    // With N the line is still drawn unless B is also given, but the pen goes back to where it
    // started.
    if (p.stayBack) return;
    pen_.x = x;
    pen_.y = y;
  }

  Display& display_;
  // This is bound to the display's own pen, so angle, colour, scale and position written here stay
  // on the display.
  TurtlePen& pen_;
};

}  // namespace

void Display::RunTurtle(std::string_view commands) {
  raster::RequireGraphics(mode_);
  CheckOnly check;
  // A new parser is needed for each pass, because pos_ only moves forward.
  TurtleParser(commands).Run(check);
  PenDriver driver(*this);
  TurtleParser(commands).Run(driver);
}

}  // namespace tess
