// Host keys to PC key strings (one character, or byte 0 + scan code).
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

// The PC key for a key press on a US layout, or nothing when the PC keyboard
// has no such key. Shift inverts Num Lock on the keypad, as on the PC.
std::optional<std::string> PcKeyFromSdl(SDL_Keycode key, Uint16 mod, bool numLock);

// True when the press is a printable character that the host delivers as text
// input, which then gives the character of the user's own layout.
bool ArrivesAsText(SDL_Keycode key, Uint16 mod, bool numLock);

// Keys the window keeps for itself: they never reach the PC.
enum class WindowKey { kNone, kFullScreen, kScreenPrint };
WindowKey WindowKeyOf(SDL_Keycode key);

// PC characters (code page 437) for text input; characters the PC lacks are dropped.
std::vector<std::string> PcKeysFromText(std::string_view utf8);

}  // namespace tess
