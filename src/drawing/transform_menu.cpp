/*
 * Dispatches the keys of tool menu 1 and keeps multi-point commands going through
 * app.transform.transformStep. TransformMenu first lets ContinueStep finish a pending step;
 * otherwise it reads keys and tries, in turn, those that mark a rectangle first, the object keys
 * that set a centre or repeat, and the commands that run at once, reading again on any other key.
 * The object commands take three points: the centre, then the rectangle's two corners, after which
 * menuKey chooses rotate, revolve or zoom. The inversions XOR the drawing area's memory with a
 * byte value.
 */
#include "drawing/transform_menu.h"

#include <cmath>
#include <optional>
#include <string>

#include "drawing/foreshorten_revolve.h"
#include "drawing/measure.h"
#include "drawing/object_transforms.h"
#include "drawing/pixel_editor.h"
#include "drawing/screen_zoom.h"
#include "drawing/shift_mirror_flip.h"
#include "drawing/tool_prompts.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/scan_codes.h"
#include "shell/cursor.h"
#include "shell/menus.h"

namespace tess {

namespace {

// The drawing area's bytes in each bank: rows 0-191 and the first three bytes of 192/193.
constexpr int kXorBytes = 7683;
// Offset of the second bank; the same kXorBytes offsets are changed there as in the first.
constexpr int kOddBank = 8192;

bool IsExtended(const std::string& key, int scanCode) {
  return key == ExtendedKey(scanCode);
}

Entry MarkRectangle(App& app, TransformStep step, const std::string& status = {}) {
  app.loop.statusText = status;
  StartRectangle(app);
  app.transform.transformStep = step;
  return Entry::kClearPoint;
}

Entry Invert(App& app, int value, int code) {
  app.transform.xorValue = value;
  app.transform.inversionCode = code;
  return InvertScreenCommand(app);
}

Entry AskedInversion(App& app) {
  // The offered default is random; an empty answer takes it, and code 0 leaves savedBackColour
  // equal to the background colour.
  const int d = RoundToInt(app.m.random.Next() * 255);
  const std::string answer = AskAnswer(app, "XOR value [" + NumberText(d) + "]");
  app.transform.xorValue = XorValueFromAnswer(answer, d);
  app.transform.inversionCode = 0;
  return InvertScreenCommand(app);
}

Entry ObjectSecondCorner(App& app) {
  SetSecondCorner(app);
  app.transform.transformStep = TransformStep::kNone;
  app.blocks.sheetLoaded = false;
  // menuKey still holds the key that set the centre, with Alt-R and Alt-Z already rewritten to "r"
  // and "z"; any key other than "r" or "R" zooms.
  const std::string& key = app.transform.menuKey;
  if (key == "r") return RotateObjectCommand(app);
  if (key == "R") return RevolveCommand(app);
  return ZoomObjectCommand(app);
}

// The continuation of a pending step; none when nothing is pending.
std::optional<Entry> ContinueStep(App& app) {
  switch (app.transform.transformStep) {
    case TransformStep::kNone:
      return std::nullopt;
    case TransformStep::kObjectFirstCorner:
      // The point after the centre starts the rectangle, and the one after that finishes it.
      return MarkRectangle(app, TransformStep::kObjectSecondCorner);
    case TransformStep::kObjectSecondCorner:
      return ObjectSecondCorner(app);
    case TransformStep::kMirror:
      return MirrorCommand(app);
    case TransformStep::kShift:
      return ShiftCommand(app);
    case TransformStep::kForeshorten:
      return ForeshortenCommand(app);
    case TransformStep::kMeasure:
      return MeasureCommand(app);
    case TransformStep::kFrame:
    // Both frame steps continue in the pixel editor.
    case TransformStep::kLargeFrame:
      return PixelEditor(app);
  }
  return std::nullopt;
}

// Keys that mark a rectangle or a point first, then wait for the next key.
std::optional<Entry> StartPending(App& app, const std::string& key) {
  if (key == "s" || IsExtended(key, scan::kAltS)) {
    return MarkRectangle(app, TransformStep::kShift);
  }
  if (key == "m") {
    return MarkRectangle(app, TransformStep::kMirror, app.text.message(Message::kAxisSet));
  }
  if (key == "f") return MarkRectangle(app, TransformStep::kForeshorten);
  if (key == "c" || IsExtended(key, scan::kAltC)) {
    return MarkRectangle(app, TransformStep::kMeasure);
  }
  return std::nullopt;
}

std::optional<Entry> StartObject(App& app, std::string& key) {
  TransformState& t = app.transform;
  if (IsExtended(key, scan::kAltR) || IsExtended(key, scan::kAltZ)) {
    // key refers to app.transform.menuKey, so this rewrite is what ObjectSecondCorner later sees;
    // allColours is set here, after TransformMenu has reset it.
    key = IsExtended(key, scan::kAltR) ? "r" : "z";
    t.allColours = true;
    return SetObjectCentre(app);
  }
  if (key == "r" || key == "z" || key == "R") return SetObjectCentre(app);
  if (IsExtended(key, scan::kAltA)) {
    key = "a";
    // Alt-A flips repeatKind's sign and then acts as "a"; "a" does nothing while repeatKind is
    // kNothingToRepeat.
    app.transform.repeatKind = -app.transform.repeatKind;
  }
  if (key == "a" && app.transform.repeatKind != kNothingToRepeat)
    return RepeatTransformCommand(app);
  return std::nullopt;
}

std::optional<Entry> RunAtOnce(App& app, const std::string& key) {
  if (key == "S" || key == ctrl::kCtrlS) {
    ResetBlock(app);
    return ShiftCommand(app);
  }
  if (key == ctrl::kCtrlR) return QuarterTurnCommand(app);
  if (key == ctrl::kCtrlZ) return EncloseAreaCommand(app);
  if (key == "M") return FlipCommand(app);
  if (key == "Z") return ZoomScreenCommand(app);
  if (key == "F") {
    ResetBlock(app);
    return ForeshortenCommand(app);
  }
  // 0x55 repeats 01 in every 2-bit field, 0xAA repeats 10 and 0xFF repeats 11, matching codes 1, 2
  // and 3, which are XORed into the background colour.
  if (key == "V") return Invert(app, 0x55, 1);
  if (key == ctrl::kCtrlV) return Invert(app, 0xAA, 2);
  if (key == "v") return Invert(app, 0xFF, 3);
  if (IsExtended(key, scan::kAltV)) return AskedInversion(app);
  return std::nullopt;
}

}  // namespace

Entry TransformMenu(App& app) {
  if (const auto next = ContinueStep(app)) return *next;
  app.loop.activeMenu = kTransformMenu;
  for (;;) {
    std::string& key = app.transform.menuKey;
    key = MenuSelect(app);
    // Cleared for each key before the handlers run, so only Alt-R and Alt-Z leave it set.
    app.transform.allColours = false;
    if (auto next = StartPending(app, key)) return *next;
    if (auto next = StartObject(app, key)) return *next;
    if (auto next = RunAtOnce(app, key)) return *next;
  }
}

Entry SetObjectCentre(App& app) {
  CursorState& c = app.cursor;
  app.loop.statusText =
      app.text.message(Message::kCentre) + "set" + app.text.message(Message::kMarkArea);
  app.transform.objectCentreX = c.cursorX;
  app.transform.objectCentreY = c.cursorY;
  c.refX = c.cursorX;
  c.refY = c.cursorY;
  app.transform.transformStep = TransformStep::kObjectFirstCorner;
  // Kept as the active menu so the next point comes back here and continues the step.
  app.loop.activeMenu = kTransformMenu;
  return Entry::kClearPoint;
}

Entry InvertScreenCommand(App& app) {
  // Example: background 0 with code 3 saves 3.
  app.colour.savedBackColour = app.transform.inversionCode ^ app.colour.backColour;
  EndPreview(app);
  XorDisplay(app);
  return Entry::kAfterCommand;
}

void XorDisplay(App& app) {
  VideoMemory& mem = app.m.video;
  const auto value = static_cast<std::uint8_t>(app.transform.xorValue);
  for (int a = 0; a < kXorBytes; ++a) {
    mem.raw()[a] ^= value;
    mem.raw()[a + kOddBank] ^= value;
  }
  mem.Touch();
}

int XorValueFromAnswer(const std::string& answer, int defaultValue) {
  if (answer.empty()) return defaultValue;
  // Example: "-300" gives 300 % 256 = 44.
  return RoundToInt(std::fabs(NumberValue(answer))) % 256;
}

}  // namespace tess
