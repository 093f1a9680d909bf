// The program's number texts: how numbers are shown, printed and read back.
#pragma once

#include <string>
#include <string_view>

namespace tess {

// Shortest decimal text of a single-precision value, up to 7 significant digits,
// with a leading blank for 0 or more and a minus sign otherwise (" 2.4", "-3", " .5").
std::string NumberText(double v);
// NumberText without the sign position (for WriteFields and file items).
std::string BareNumberText(double v);
// Print form of WriteLineTo: NumberText followed by one blank.
std::string PrintNumber(double v);
// Numeric value of a text: leading blanks skipped, then sign, digits, point,
// exponent; stops at the first character that does not fit; no number = 0.
double NumberValue(std::string_view text);
// Rounding to the nearest whole number used before every pixel operation: halves go to
// the even neighbour; values beyond the int range stop at its ends, NaN gives 0.
int RoundToInt(double v);
// Text of a value in a "###.##" style pattern, right-aligned; "%" + text when it does not fit.
std::string FormatPattern(std::string_view pattern, double v);

}  // namespace tess
