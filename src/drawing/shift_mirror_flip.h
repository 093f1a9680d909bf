// Moving whole rows or columns: the shift that leans or bends a drawing, the
// mirror of a strip across an axis, and the flip of the whole drawing area.
#pragma once

#include <cstdint>
#include <string>

#include "shell/app.h"

namespace tess {

// "S", Ctrl-S (whole area, after ResetBlock) and "s"/Alt-S (marked rectangle).
Entry ShiftCommand(App& app);
// " h or v": the axis of the mirror and the flip.
std::string AskAxis(App& app);
Entry MirrorCommand(App& app);
Entry FlipCommand(App& app);

// Offset of a row (column) `distance` pixels above (left of) the rectangle's
// last one: rows lean steps pixels per 60 rows, columns per 120 columns.
int ShiftOffset(int steps, double distance, double span, int power);
// The power answer folded into 1-4 (with the sign of the answer); 0 becomes 2.
int ShiftPowerFromAnswer(int answer);
// A byte's four 2-bit fields in the opposite order.
std::uint8_t ReverseFields(std::uint8_t b);

}  // namespace tess
