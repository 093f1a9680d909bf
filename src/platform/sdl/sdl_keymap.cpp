/*
 * Translates host key presses and text input into PC key strings: a single character, or an
 * extended key built by ExtendedKey from a scan code. PcKeyFromSdl tries function keys, cursor
 * keys, keypad, control keys and printable keys in that order, and the first helper that gives a
 * key wins. ArrivesAsText tells the caller which presses to leave to text input, whose UTF-8
 * PcKeysFromText maps to PC characters. WindowKeyOf picks out the keys the window keeps for
 * itself.
 */
#include "platform/sdl/sdl_keymap.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/keyboard.h"
#include "platform/scan_codes.h"

namespace tess {

namespace {

using Key = std::optional<std::string>;

Key Char(int c) {
  return std::string(1, static_cast<char>(c));
}
Key Extended(int scanCode) {
  return ExtendedKey(scanCode);
}

struct Modifiers {
  bool shift;
  bool ctrl;
  bool alt;
  bool caps;
};

Modifiers ModifiersOf(Uint16 mod) {
  return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0,
          (mod & KMOD_CAPS) != 0};
}

// Cursor keys: the scan code, and the one they give with Ctrl (0 = unchanged).
struct CursorKey {
  SDL_Keycode key;
  int scanCode;
  int ctrlScanCode;
};
// A zero ctrlScanCode is false in CursorKeyPress, so Ctrl with that key gives its plain scan code.
constexpr std::array<CursorKey, 10> kCursorKeys{{
    {SDLK_HOME, scan::kHome, scan::kCtrlHome},
    {SDLK_UP, scan::kUp, 0},
    {SDLK_PAGEUP, scan::kPgUp, scan::kCtrlPgUp},
    {SDLK_LEFT, scan::kLeft, scan::kCtrlLeft},
    {SDLK_RIGHT, scan::kRight, scan::kCtrlRight},
    {SDLK_END, scan::kEnd, scan::kCtrlEnd},
    {SDLK_DOWN, scan::kDown, 0},
    {SDLK_PAGEDOWN, scan::kPgDn, scan::kCtrlPgDn},
    {SDLK_INSERT, scan::kIns, 0},
    {SDLK_DELETE, scan::kDel, 0},
}};

// Keypad keys: the character with Num Lock, the cursor key without (0 = none).
struct KeypadKey {
  SDL_Keycode key;
  char withNumLock;
  SDL_Keycode cursor;
};
constexpr std::array<KeypadKey, 11> kKeypad{{
    {SDLK_KP_7, '7', SDLK_HOME},
    {SDLK_KP_8, '8', SDLK_UP},
    {SDLK_KP_9, '9', SDLK_PAGEUP},
    {SDLK_KP_4, '4', SDLK_LEFT},
    {SDLK_KP_5, '5', 0},
    {SDLK_KP_6, '6', SDLK_RIGHT},
    {SDLK_KP_1, '1', SDLK_END},
    {SDLK_KP_2, '2', SDLK_DOWN},
    {SDLK_KP_3, '3', SDLK_PAGEDOWN},
    {SDLK_KP_0, '0', SDLK_INSERT},
    {SDLK_KP_PERIOD, '.', SDLK_DELETE},
}};

constexpr std::array<std::pair<SDL_Keycode, char>, 5> kKeypadOperators{{
    {SDLK_KP_PLUS, '+'},
    {SDLK_KP_MINUS, '-'},
    {SDLK_KP_MULTIPLY, '*'},
    {SDLK_KP_DIVIDE, '/'},
    {SDLK_KP_ENTER, '\r'},
}};

// The US layout's shifted characters of the unlettered keys.
constexpr std::string_view kUnshifted = "`1234567890-=[]\\;',./";
// Each shifted character sits at the same index as its unshifted key, so '1' at index 1 gives '!'.
constexpr std::string_view kShifted = "~!@#$%^&*()_+{}|:\"<>?";

// Alt-letter scan codes follow the rows of the keyboard.
int AltLetterScanCode(char letter) {
  constexpr std::array<std::pair<std::string_view, int>, 3> kRows{
      {{"qwertyuiop", scan::kAltQ}, {"asdfghjkl", scan::kAltA}, {"zxcvbnm", scan::kAltZ}}};
  for (const auto& [row, first] : kRows) {
    const auto at = row.find(letter);
    // The scan code is the row's first plus the letter's index, so 'e' gives kAltQ + 2; the three
    // rows hold all 26 lowercase letters, so only other characters reach 0.
    if (at != std::string_view::npos) return first + static_cast<int>(at);
  }
  return 0;
}

Key FunctionKey(SDL_Keycode key, Modifiers m) {
  if (key < SDLK_F1 || key > SDLK_F10) return std::nullopt;
  // The offset n relies on F1 to F10 being consecutive keycodes; Alt outranks Ctrl, which outranks
  // Shift, so Ctrl-F3 gives kCtrlF1 + 2.
  const int n = static_cast<int>(key - SDLK_F1);
  if (m.alt) return Extended(scan::kAltF1 + n);
  if (m.ctrl) return Extended(scan::kCtrlF1 + n);
  if (m.shift) return Extended(scan::kShiftF1 + n);
  return Extended(scan::kF1 + n);
}

Key CursorKeyPress(SDL_Keycode key, Modifiers m) {
  for (const auto& c : kCursorKeys) {
    if (c.key != key) continue;
    return Extended(m.ctrl && c.ctrlScanCode ? c.ctrlScanCode : c.scanCode);
  }
  return std::nullopt;
}

Key KeypadPress(SDL_Keycode key, Modifiers m, bool numLock) {
  for (const auto& [op, c] : kKeypadOperators) {
    if (op == key) return Char(c);
  }
  for (const auto& k : kKeypad) {
    if (k.key != key) continue;
    // Shift flips Num Lock: Num Lock on with Shift, or off without, gives the cursor key instead
    // of the digit.
    if (numLock != m.shift) return Char(k.withNumLock);
    if (k.cursor == 0) return std::nullopt;  // keypad 5 has no cursor meaning
    return CursorKeyPress(k.cursor, m);
  }
  return std::nullopt;
}

Key ControlKeyPress(SDL_Keycode key, Modifiers m) {
  switch (key) {
    case SDLK_ESCAPE:
      return Char(27);
    case SDLK_RETURN:
      // Ctrl-Enter gives line feed (10) instead of carriage return (13).
      return Char(m.ctrl ? 10 : 13);
    case SDLK_BACKSPACE:
      // Ctrl-Backspace gives 127 instead of backspace (8).
      return Char(m.ctrl ? 127 : 8);
    case SDLK_TAB:
      return m.shift ? Extended(scan::kShiftTab) : Char(9);
    default:
      return std::nullopt;
  }
}

Key LetterPress(char letter, Modifiers m) {
  if (m.alt) return Extended(AltLetterScanCode(letter));
  // Ctrl-letter gives the control code: 'c' gives 3.
  if (m.ctrl) return Char(letter - 'a' + 1);
  // Caps Lock and Shift cancel each other on letters, so both together give lowercase.
  return Char(m.shift != m.caps ? letter - 'a' + 'A' : letter);
}

Key AltPress(char c) {
  if (c >= '1' && c <= '9') return Extended(scan::kAlt1 + (c - '1'));
  if (c == '0') return Extended(scan::kAlt0);
  if (c == '-') return Extended(scan::kAltMinus);
  if (c == '=') return Extended(scan::kAltEquals);
  return std::nullopt;
}

Key CtrlPress(char c) {
  switch (c) {
    case '[':
      return Char(27);
    case '\\':
      return Char(28);
    case ']':
      return Char(29);
    case '6':
      return Char(30);
    case '-':
      return Char(31);
    case '2':
      return Extended(scan::kCtrl2);
    case ' ':
      return Char(' ');
    default:
      return std::nullopt;
  }
}

Key PrintablePress(SDL_Keycode key, Modifiers m) {
  if (key >= 'a' && key <= 'z') return LetterPress(static_cast<char>(key), m);
  // Past this check only space and the US unlettered keys remain; any other code from 32 to 126
  // gives nothing.
  if (key != ' ' && kUnshifted.find(static_cast<char>(key)) == std::string_view::npos) {
    return std::nullopt;
  }
  const char c = static_cast<char>(key);
  if (m.alt) return AltPress(c);
  if (m.ctrl) return CtrlPress(c);
  // Space is excluded because it is not in kUnshifted and find would give npos.
  if (m.shift && c != ' ') return Char(kShifted[kUnshifted.find(c)]);
  return Char(c);
}

bool IsKeypadCharacter(SDL_Keycode key, bool numLock, bool shift) {
  for (const auto& [op, c] : kKeypadOperators) {
    // Keypad Enter does not count as text, so it always goes through PcKeyFromSdl as a carriage
    // return.
    if (op == key) return c != '\r';
  }
  for (const auto& k : kKeypad) {
    if (k.key == key) return numLock != shift;
  }
  return false;
}

}  // namespace

std::optional<std::string> PcKeyFromSdl(SDL_Keycode key, Uint16 mod, bool numLock) {
  const Modifiers m = ModifiersOf(mod);
  if (auto k = FunctionKey(key, m)) return k;
  if (auto k = CursorKeyPress(key, m)) return k;
  if (auto k = KeypadPress(key, m, numLock)) return k;
  if (auto k = ControlKeyPress(key, m)) return k;
  // Only codes 32 to 126 are treated as printable keys; anything else with no earlier match gives
  // nothing.
  if (key >= ' ' && key < 127) return PrintablePress(key, m);
  return std::nullopt;
}

bool ArrivesAsText(SDL_Keycode key, Uint16 mod, bool numLock) {
  const Modifiers m = ModifiersOf(mod);
  if (m.ctrl || m.alt) return false;
  if (IsKeypadCharacter(key, numLock, m.shift)) return true;
  // Keycodes with SDLK_SCANCODE_MASK set are non-character keys; the ' ' bound excludes Escape,
  // Return, Backspace and Tab, and Delete (127) is excluded explicitly.
  return key >= ' ' && key != SDLK_DELETE && (key & SDLK_SCANCODE_MASK) == 0;
}

namespace {

// Unicode code points of the PC characters 128-255.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Decodes one UTF-8 sequence at s[i]; malformed bytes decode as U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  // The lead byte tells how many continuation bytes follow; a lone continuation byte (0x80 to
  // 0xBF) gives -1.
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // The mask keeps only the lead byte's payload bits: for 0xC3 0xA9, extra is 1, the mask is 0x1F,
  // cp starts at 3 and becomes (3 << 6) | 0x29 = 0xE9.
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // On a short or broken sequence, i is left at the offending byte, so the next call reads it as
    // a new lead byte.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

}  // namespace

std::vector<std::string> PcKeysFromText(std::string_view utf8) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCodePoint(utf8, i);
    // Printable ASCII maps to itself; control code points fall through to the table search.
    if (cp >= 0x20 && cp < 0x7F) {
      keys.push_back(std::string(1, static_cast<char>(cp)));
      continue;
    }
    const auto at = std::find(kUpperHalf.begin(), kUpperHalf.end(), cp);
    if (at != kUpperHalf.end()) {
      // The table index gives the PC byte: index i is character 0x80 + i. Code points not in the
      // table, U+FFFD included, produce no key.
      keys.push_back(std::string(1, static_cast<char>(0x80 + (at - kUpperHalf.begin()))));
    }
  }
  return keys;
}

WindowKey WindowKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_F11:
      return WindowKey::kFullScreen;
    case SDLK_PRINTSCREEN:  // with any shift: the PC's Ctrl-PrtSc is printer echo, unused here
      return WindowKey::kScreenPrint;
    default:
      return WindowKey::kNone;
  }
}

}  // namespace tess
