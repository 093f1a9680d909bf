// Keys of the block menu and of placing: which combining mode each one asks for.
#pragma once

#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/scan_codes.h"

namespace tess::block_keys {

inline constexpr char kEnter[] = "\r";
inline constexpr char kCtrlC[] = "\x03";
inline constexpr char kCtrlE[] = "\x05";
inline constexpr char kCtrlR[] = "\x12";
inline constexpr char kCtrlS[] = "\x13";

inline bool IsAlt(const std::string& key, int code) {
  return ScanCodeOf(key) == code;
}

// Exclusive-or for "m", "r", "s"; OR for the capitals; AND for Enter and the
// control keys; replace for the Alt keys. Nothing for any other key.
inline std::optional<PlaceMode> PlaceModeOf(const std::string& key) {
  using namespace scan;
  if (key == "m" || key == "r" || key == "s" || key == "e") return PlaceMode::kXor;
  if (key == "M" || key == "R" || key == "S") return PlaceMode::kOr;
  if (key == kEnter || key == kCtrlR || key == kCtrlS) return PlaceMode::kAnd;
  if (IsAlt(key, kAltM) || IsAlt(key, kAltR) || IsAlt(key, kAltS)) return PlaceMode::kReplace;
  return std::nullopt;
}

}  // namespace tess::block_keys
