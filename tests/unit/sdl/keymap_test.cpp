/*
 * Checks the SDL key translation. PcKeyFromSdl turns a keycode, a modifier mask and the Num Lock
 * state into a PC key: a character, a control code, an extended key from ExtendedKey, or nothing.
 * ArrivesAsText decides which presses are left to the host's text events, and PcKeysFromText
 * converts that UTF-8 text into PC characters. WindowKeyOf picks out the keys the window keeps for
 * itself. Parameterised tables run each of these through many cases.
 */
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/sdl/sdl_keymap.h"

namespace tess {
namespace {

using namespace std::string_literals;

// One press with its expected PC key; nullopt means the press yields no key.
struct KeyCase {
  SDL_Keycode key;
  Uint16 mod;
  bool numLock;
  std::optional<std::string> pc;
};

// PrintTo lets gtest name a failing case by key name, modifier mask and Num Lock, rather than
// dumping raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << SDL_GetKeyName(c.key) << " mod " << c.mod << (c.numLock ? " num" : "");
}

// Ext lets the tables build the optional expected keys from a scan code.
std::string Ext(int scanCode) {
  return ExtendedKey(scanCode);
}

class KeyMapping : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapping, GivesThePcKey) {
  const auto& c = GetParam();
  EXPECT_EQ(PcKeyFromSdl(c.key, c.mod, c.numLock), c.pc);
}

// Left-side modifier bits stand for both sides; one Letters case uses KMOD_RALT to show that right
// Alt also counts.
constexpr Uint16 kNone = KMOD_NONE;
constexpr Uint16 kShift = KMOD_LSHIFT;
constexpr Uint16 kCtrl = KMOD_LCTRL;
constexpr Uint16 kAlt = KMOD_LALT;
constexpr Uint16 kCaps = KMOD_CAPS;

INSTANTIATE_TEST_SUITE_P(
    Letters, KeyMapping,
    ::testing::Values(
        KeyCase{SDLK_a, kNone, false, "a"}, KeyCase{SDLK_a, kShift, false, "A"},
        KeyCase{SDLK_m, kCaps, false, "M"}, KeyCase{SDLK_m, kCaps | kShift, false, "m"},
        KeyCase{SDLK_a, kCtrl, false, "\x01"}, KeyCase{SDLK_z, kCtrl | kShift, false, "\x1A"},
        KeyCase{SDLK_q, kAlt, false, Ext(16)}, KeyCase{SDLK_p, kAlt, false, Ext(25)},
        KeyCase{SDLK_a, kAlt, false, Ext(30)}, KeyCase{SDLK_l, KMOD_RALT, false, Ext(38)},
        KeyCase{SDLK_z, kAlt, false, Ext(44)}, KeyCase{SDLK_m, kAlt, false, Ext(50)},
        KeyCase{SDLK_c, kAlt | kShift, false, Ext(46)}));

INSTANTIATE_TEST_SUITE_P(
    DigitsAndPunctuation, KeyMapping,
    ::testing::Values(
        KeyCase{SDLK_1, kAlt, false, Ext(120)}, KeyCase{SDLK_9, kAlt, false, Ext(128)},
        KeyCase{SDLK_0, kAlt, false, Ext(129)}, KeyCase{SDLK_5, kNone, false, "5"},
        KeyCase{SDLK_4, kShift, false, "$"}, KeyCase{SDLK_9, kShift, false, "("},
        KeyCase{SDLK_BACKQUOTE, kNone, false, "`"}, KeyCase{SDLK_BACKQUOTE, kShift, false, "~"},
        KeyCase{SDLK_BACKSLASH, kShift, false, "|"}, KeyCase{SDLK_SLASH, kShift, false, "?"},
        KeyCase{SDLK_2, kShift, false, "@"}, KeyCase{SDLK_RIGHTBRACKET, kShift, false, "}"},
        KeyCase{SDLK_SPACE, kShift, false, " "}, KeyCase{SDLK_LEFTBRACKET, kCtrl, false, "\x1B"},
        KeyCase{SDLK_SEMICOLON, kAlt, false, std::nullopt}));

INSTANTIATE_TEST_SUITE_P(FunctionKeys, KeyMapping,
                         ::testing::Values(KeyCase{SDLK_F1, kNone, false, Ext(59)},
                                           KeyCase{SDLK_F10, kNone, false, Ext(68)},
                                           KeyCase{SDLK_F1, kShift, false, Ext(84)},
                                           KeyCase{SDLK_F10, kShift, false, Ext(93)},
                                           KeyCase{SDLK_F1, kCtrl, false, Ext(94)},
                                           KeyCase{SDLK_F10, kCtrl, false, Ext(103)},
                                           KeyCase{SDLK_F1, kAlt, false, Ext(104)},
                                           KeyCase{SDLK_F10, kAlt, false, Ext(113)},
                                           KeyCase{SDLK_F12, kNone, false, std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    CursorAndControlKeys, KeyMapping,
    ::testing::Values(
        KeyCase{SDLK_HOME, kNone, false, Ext(71)}, KeyCase{SDLK_UP, kNone, true, Ext(72)},
        KeyCase{SDLK_PAGEUP, kNone, false, Ext(73)}, KeyCase{SDLK_LEFT, kNone, false, Ext(75)},
        KeyCase{SDLK_RIGHT, kShift, false, Ext(77)}, KeyCase{SDLK_END, kNone, false, Ext(79)},
        KeyCase{SDLK_DOWN, kNone, false, Ext(80)}, KeyCase{SDLK_PAGEDOWN, kNone, false, Ext(81)},
        KeyCase{SDLK_INSERT, kNone, false, Ext(82)}, KeyCase{SDLK_DELETE, kNone, false, Ext(83)},
        KeyCase{SDLK_HOME, kCtrl, false, Ext(119)}, KeyCase{SDLK_END, kCtrl, false, Ext(117)},
        KeyCase{SDLK_PAGEUP, kCtrl, false, Ext(132)},
        KeyCase{SDLK_PAGEDOWN, kCtrl, false, Ext(118)}, KeyCase{SDLK_LEFT, kCtrl, false, Ext(115)},
        KeyCase{SDLK_RIGHT, kCtrl, false, Ext(116)}, KeyCase{SDLK_TAB, kShift, false, Ext(15)},
        KeyCase{SDLK_TAB, kNone, false, "\t"}, KeyCase{SDLK_ESCAPE, kNone, false, "\x1B"},
        KeyCase{SDLK_RETURN, kNone, false, "\r"}, KeyCase{SDLK_BACKSPACE, kNone, false, "\b"}));

INSTANTIATE_TEST_SUITE_P(
    Keypad, KeyMapping,
    ::testing::Values(
        KeyCase{SDLK_KP_8, kNone, true, "8"}, KeyCase{SDLK_KP_0, kNone, true, "0"},
        KeyCase{SDLK_KP_PERIOD, kNone, true, "."}, KeyCase{SDLK_KP_8, kNone, false, Ext(72)},
        KeyCase{SDLK_KP_7, kNone, false, Ext(71)}, KeyCase{SDLK_KP_3, kNone, false, Ext(81)},
        KeyCase{SDLK_KP_0, kNone, false, Ext(82)}, KeyCase{SDLK_KP_PERIOD, kNone, false, Ext(83)},
        KeyCase{SDLK_KP_7, kCtrl, false, Ext(119)}, KeyCase{SDLK_KP_5, kNone, false, std::nullopt},
        KeyCase{SDLK_KP_5, kNone, true, "5"},
        KeyCase{SDLK_KP_2, kShift, true, Ext(80)},  // Shift inverts Num Lock
        KeyCase{SDLK_KP_2, kShift, false, "2"}, KeyCase{SDLK_KP_PLUS, kNone, false, "+"},
        KeyCase{SDLK_KP_MINUS, kNone, true, "-"}, KeyCase{SDLK_KP_MULTIPLY, kNone, false, "*"},
        KeyCase{SDLK_KP_DIVIDE, kNone, false, "/"}, KeyCase{SDLK_KP_ENTER, kNone, false, "\r"}));

// The same press as KeyCase, plus whether it should wait for the host's text event.
struct TextCase {
  SDL_Keycode key;
  Uint16 mod;
  bool numLock;
  bool asText;
};

class TextRouting : public ::testing::TestWithParam<TextCase> {};

// Printable presses wait for the host's text so that other layouts type their own characters.
TEST_P(TextRouting, PrintableWithoutCtrlOrAltComesAsText) {
  const auto& c = GetParam();
  EXPECT_EQ(ArrivesAsText(c.key, c.mod, c.numLock), c.asText) << SDL_GetKeyName(c.key);
}

// Printable presses without Ctrl or Alt go as text, including the keycode 0xE9 that has no SDL
// name. Keypad digits go as text only with Num Lock on. The return, enter, delete, function and
// arrow keys shown go as key presses.
INSTANTIATE_TEST_SUITE_P(
    Presses, TextRouting,
    ::testing::Values(
        TextCase{SDLK_a, kShift, false, true}, TextCase{SDLK_SPACE, kNone, false, true},
        TextCase{0xE9, kNone, false, true},  // a letter of another layout
        TextCase{SDLK_a, kCtrl, false, false}, TextCase{SDLK_a, kAlt, false, false},
        TextCase{SDLK_KP_8, kNone, true, true}, TextCase{SDLK_KP_8, kNone, false, false},
        TextCase{SDLK_KP_PLUS, kNone, false, true}, TextCase{SDLK_KP_ENTER, kNone, false, false},
        TextCase{SDLK_RETURN, kNone, false, false}, TextCase{SDLK_DELETE, kNone, false, false},
        TextCase{SDLK_F1, kNone, false, false}, TextCase{SDLK_LEFT, kNone, false, false}));

TEST(TextInput, GivesPcCharactersAndDropsWhatThePcLacks) {
  // The input mixes one-, two- and four-byte UTF-8 sequences. Each character with a PC byte
  // becomes one string. The character whose two bytes start with D0 and the four-byte character
  // are dropped, so eight characters give six keys.
  const std::vector<std::string> expected = {"a", "\x82", "\x81", "\xE1", "Z", "\xF8"};
  EXPECT_EQ(PcKeysFromText("a\xC3\xA9\xC3\xBC\xC3\x9F"
                           "\xD0\x96Z\xC2\xB0\xF0\x9F\x98\x80"),
            expected);
  // A lead byte whose continuation is missing yields no keys.
  EXPECT_TRUE(PcKeysFromText("\xC3").empty());  // cut-off sequence
}

}  // namespace
}  // namespace tess

namespace tess {
namespace {

// F11 and Print Screen belong to the window (full screen, the PNG screen print);
// every other key goes on to the PC.
TEST(WindowKeys, FullScreenAndScreenPrintStayWithTheWindow) {
  // The loop below checks nearby keys (F10, F12, Scroll Lock, Pause, a letter) to show that only
  // these two are claimed.
  EXPECT_EQ(WindowKeyOf(SDLK_F11), WindowKey::kFullScreen);
  EXPECT_EQ(WindowKeyOf(SDLK_PRINTSCREEN), WindowKey::kScreenPrint);
  for (SDL_Keycode other : {SDLK_F10, SDLK_F12, SDLK_a, SDLK_SCROLLLOCK, SDLK_PAUSE}) {
    EXPECT_EQ(WindowKeyOf(other), WindowKey::kNone) << SDL_GetKeyName(other);
  }
}

}  // namespace
}  // namespace tess
