/*
 * Turns the arguments after the program name into Options plus a one-line error. A Reader walks
 * the argument list once with an index; Option handles each argument that starts with "-", and
 * Value or the picture branch moves the index forward to take the arguments that follow as values.
 * The walk stops at the first error, because Run's loop tests result_.error. The Options start
 * from Defaults, which reads two environment variables, so an option given later overrides them. A
 * lone "--" ends option handling, and the single remaining non-option argument becomes the macro.
 */
#include "command_line.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace tess {

const char kTessaryHelp[] =
    "usage: tessary [OPTION]... [MACRO]\n"
    "Keyboard-driven drawing on an emulated colour graphics PC screen, in a window.\n"
    "MACRO is a macro file played at start-up: a DOS name such as DEMO (the\n"
    "drawings drive and the extension .MCR are added), or a path of this system\n"
    "such as ./demos/house.mcr (its folder is then the drawings drive for the run).\n"
    "Quit with F8, then e. Shift-F1 and Shift-F2 play two demonstrations.\n"
    "\n"
    "Options:\n"
    "  -h, --help            show this help and exit\n"
    "      --version         show the program's name and version and exit\n"
    "      --square-pixels   show the picture with square pixels instead of at the\n"
    "                        4:3 shape of the monitor\n"
    "      --fullscreen      start in full screen (F11 switches)\n"
    "      --size=WxH        first window size in pixels (default: the largest\n"
    "                        whole multiple of 320 x 240 under 80% of the desktop)\n"
    "      --png-aspect=A    shape of the PNG files of --png and of Print Screen:\n"
    "                        raw (640 x 200, the default) or 4:3 (640 x 480)\n"
    "      --headless        no window and no sound; keys come from --keys\n"
    "      --keys FILE       type the keys of FILE (macro-file layout) headless\n"
    "      --hold            headless: when the keys run out, wait for SIGTERM or\n"
    "                        SIGINT (which, like closing the window, keep the drawing)\n"
    "      --snapshot PIC    at the end, write the display memory as a screen picture\n"
    "      --png PNG         at the end, write what the screen shows as a PNG file\n"
    "      --export PIC PNG  write a screen picture as a PNG file (one pixel a screen\n"
    "                        pixel, in the colours of the configured screen mode)\n"
    "      --export-grid LAYER PNG\n"
    "                        write the page grid of screen 1 as one PNG: LAYER 0 the\n"
    "                        whole 16 x 16 cells, 1-64 that layer's 2 x 2 block\n"
    "      --import PNG PIC  turn a PNG of the screen's size into a screen picture\n"
    "                        of the configured mode (nearest colours)\n"
    "      --                end of the options: what follows is the MACRO\n"
    "\n"
    "Environment:\n"
    "  TESSARY_DRIVE_<L>     host folder of DOS drive L (A-Z); unset: the current folder\n"
    "  TESSARY_DATA          folder of the fixed data files (default: the installed ones)\n"
    "  TESSARY_PRINTER       where LPT1: output goes: a file, or |command\n"
    "  TESSARY_SEED          a whole number that fixes the random numbers\n"
    "  TESSARY_SQUARE_PIXELS 1 = as --square-pixels\n"
    "  TESSARY_PNG_ASPECT    raw or 4:3, as --png-aspect\n"
    "  SDL_VIDEODRIVER       display back end (x11, wayland ...)\n"
    "  SDL_AUDIODRIVER       sound back end (pulseaudio, pipewire, alsa, dummy ...)\n"
    "  AUDIODEV              sound device for the alsa back end\n"
    "  DISPLAY, WAYLAND_DISPLAY  the desktop the window opens on\n"
    "\n"
    "Exit status: 0 after the file menu's exit, 1 on a fault, 2 for a bad command\n"
    "line or no window, 3 when a --keys file runs out; after a closed window 0, after\n"
    "SIGTERM or SIGINT 128 + the signal's number (the workspace copies are written).\n";

namespace {

// An unset variable (null pointer) counts as false; only the exact strings "1", "yes" and "true"
// count as true, so "YES" or "on" do not.
bool IsTrue(const char* value) {
  return value && (std::string_view(value) == "1" || std::string_view(value) == "yes" ||
                   std::string_view(value) == "true");
}

// "4:3" or "raw"; anything else is an error.
bool ReadPngAspect(std::string_view text, bool& monitorShape) {
  if (text == "4:3") {
    monitorShape = true;
  } else if (text == "raw") {
    monitorShape = false;
  } else {
    // monitorShape is left untouched on failure, so an unreadable TESSARY_PNG_ASPECT in Defaults
    // keeps the raw default without any message.
    return false;
  }
  return true;
}

// "960x720": at least the smallest window, at most a large desktop.
bool ReadSize(const std::string& text, Options& o) {
  int width = 0;
  int height = 0;
  char x = 0;
  char rest = 0;
  // sscanf returns 3 only when a number, a character and a number matched and nothing followed:
  // "960x720" gives 3, "960x720p" gives 4 and "960" gives 1, both refused; "960X720" reaches 3 but
  // fails the 'x' test.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || x != 'x') {
    return false;
  }
  // Both sides are checked before o is written, so a refused size leaves the window size as it
  // was.
  if (width < 320 || height < 240 || width > 16384 || height > 16384) return false;
  o.windowWidth = width;
  o.windowHeight = height;
  return true;
}

// Environment values go in first so that options read later in Run overwrite them.
Options Defaults() {
  Options o;
  if (IsTrue(std::getenv("TESSARY_SQUARE_PIXELS"))) o.windowShape = PictureShape::kSquarePixels;
  if (const char* aspect = std::getenv("TESSARY_PNG_ASPECT")) {
    ReadPngAspect(aspect, o.pngAtMonitorShape);
  }
  return o;
}

// Holds the argument list, the index of the argument being read and the result being built; at_
// and result_ are never reset, so a second Run would start where the first stopped.
class Reader {
 public:
  explicit Reader(std::vector<std::string> args) : args_(std::move(args)) {}
  ParsedOptions Run();

 private:
  std::string Option(const std::string& arg);
  std::optional<std::filesystem::path> Value(const std::string& name, const std::string& inline_);

  std::vector<std::string> args_;
  // Value and the picture options advance at_ past the values they take; Run's ++at_ then steps
  // past the last of them.
  std::size_t at_ = 0;
  ParsedOptions result_{Defaults(), {}};
};

// The value of an option: after "=" in the same argument, or the next argument.
std::optional<std::filesystem::path> Reader::Value(const std::string& name,
                                                   const std::string& inline_) {
  // An empty inline value, as in "--png=", counts as none, so the next argument is taken instead.
  if (!inline_.empty()) return inline_;
  // No argument follows: the error goes into result_.error, and Option hands it back through its
  // final return.
  if (at_ + 1 >= args_.size()) {
    result_.error = "option '" + name + "' needs a value";
    return std::nullopt;
  }
  // The next argument is taken even when it starts with "-": for {"--keys", "k.txt"} at_ goes from
  // 0 to 1 and "k.txt" is returned.
  return args_[++at_];
}

std::string Reader::Option(const std::string& arg) {
  // Splits at the first "=": "--size=960x720" gives the name "--size" and the value "960x720";
  // without "=" the value is empty.
  const auto eq = arg.find('=');
  const std::string name = arg.substr(0, eq);
  const std::string value = eq == std::string::npos ? "" : arg.substr(eq + 1);
  Options& o = result_.options;
  const bool takesValue = name == "--keys" || name == "--snapshot" || name == "--png" ||
                          name == "--png-aspect" || name == "--size";
  // An option that takes no value refuses an "=" form, such as "--help=1"; the picture options are
  // also not in takesValue, so "--export=a" is refused here too.
  if (eq != std::string::npos && !takesValue) return "option '" + name + "' takes no value";
  if (name == "-h" || name == "--help") {
    o.showHelp = true;
  } else if (name == "--version") {
    o.showVersion = true;
  } else if (name == "--headless") {
    o.headless = true;
  } else if (name == "--hold") {
    o.hold = true;
  } else if (name == "--square-pixels") {
    o.windowShape = PictureShape::kSquarePixels;
  } else if (name == "--fullscreen") {
    o.fullScreen = true;
  } else if (name == "--keys") {
    o.keys = Value(name, value);
  } else if (name == "--snapshot") {
    o.snapshot = Value(name, value);
  } else if (IsPictureOption(name)) {
    // A second picture option is an error even when it is the same one.
    if (!o.picture.kind.empty()) return "one of --export, --export-grid, --import at a time";
    // Both values must be separate arguments after the option; at_ + 2 must still be inside args_.
    if (at_ + 2 >= args_.size()) return "option '" + name + "' needs two values";
    o.picture = {name, args_[at_ + 1], args_[at_ + 2]};
    at_ += 2;
  } else if (name == "--png") {
    o.png = Value(name, value);
  } else if (name == "--size") {
    const auto size = Value(name, value);
    // A missing value leaves size empty and the error already set by Value, so ReadSize is not
    // called.
    if (size && !ReadSize(size->string(), o)) {
      return "--size takes WIDTHxHEIGHT, such as 960x720, not '" + size->string() + "'";
    }
  } else if (name == "--png-aspect") {
    const auto aspect = Value(name, value);
    if (aspect && !ReadPngAspect(aspect->string(), o.pngAtMonitorShape)) {
      return "--png-aspect takes raw or 4:3, not '" + aspect->string() + "'";
    }
  } else {
    // The whole argument, value included, is quoted in the message.
    return "unknown option '" + arg + "'";
  }
  // Empty unless Value recorded a missing value; Run stores this return back into result_.error.
  return result_.error;
}

ParsedOptions Reader::Run() {
  bool optionsEnded = false;
  for (; at_ < args_.size() && result_.error.empty(); ++at_) {
    const std::string& a = args_[at_];
    if (!optionsEnded && a == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && a.size() > 1 && a[0] == '-') {
      result_.error = Option(a);
    } else if (a.empty()) {
      continue;  // an empty argument names no macro
    } else if (result_.options.macro.empty()) {
      result_.options.macro = a;
    } else {
      result_.error = "one macro at most: '" + a + "' is one too many";
    }
  }
  return result_;
}

}  // namespace

// argv + 1 skips the program name; with argc 1 the list is empty and only the defaults apply.
ParsedOptions ParseCommandLine(int argc, char** argv) {
  return Reader(std::vector<std::string>(argv + 1, argv + argc)).Run();
}

}  // namespace tess
