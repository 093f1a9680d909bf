/*
 * Converts a recorded path to and from text. Encode writes a header of count, unit scale and
 * ratio, then one line for each index from 0 through count, and ends with a blank line. On each
 * point line, x is padded to a 14-column zone before y. Decode splits the text into lines with the
 * CRs removed and reads the three comma-separated header numbers. It then reads count + 1 point
 * lines and gives nothing if any value is missing, not finite or out of range; lines after the
 * last point are ignored.
 */
#include "colour_blocks/path_file.h"

#include <cmath>
#include <vector>

#include "platform/number_format.h"

namespace tess {

namespace {

constexpr char kLineEnd[] = "\r\n";
// x is padded to the next multiple of this width, so y always starts in a zone of its own.
constexpr std::size_t kPrintZone = 14;
constexpr double kLargestStored = 32767;

// Splits at each LF and drops one trailing CR from each line. A final LF adds no empty line, but
// text after the last LF is kept: "a\r\nb\n" gives {"a", "b"}, while "\n\n" gives two empty lines.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (lf == std::string_view::npos) break;
    text.remove_prefix(lf + 1);
  }
  return out;
}

// The two numbers of a point line; blanks separate them, as do commas.
std::optional<std::array<double, 2>> PointOf(std::string_view line) {
  std::array<double, 2> v{};
  std::size_t at = 0;
  for (double& value : v) {
    while (at < line.size() && (line[at] == ' ' || line[at] == ',')) ++at;
    // A line with fewer than two numbers is refused; anything after the second number is ignored.
    if (at >= line.size()) return std::nullopt;
    std::size_t end = at + 1;
    while (end < line.size() && line[end] != ' ' && line[end] != ',') ++end;
    value = NumberValue(line.substr(at, end - at));
    at = end;
  }
  return v;
}

// Drawn points (index 2 on) carry flag bits above x and y and are never negative;
// the unused index 0 and the origin in index 1 need only fit a stored word.
bool Storable(double v, int index) {
  // Drawn points may not go below 0; indices 0 and 1 may go down to -32768.
  const double lowest = index >= 2 ? 0 : -kLargestStored - 1;
  return std::isfinite(v) && v >= lowest && v <= kLargestStored;
}

bool PositiveScale(double v) {
  return std::isfinite(v) && v > 0;
}

}  // namespace

std::string PathFile::Encode() const {
  std::string out = BareNumberText(count) + "," + BareNumberText(unitScale) + "," +
                    BareNumberText(ratio) + kLineEnd;
  for (int i = 0; i <= count && i < kPathSlots; ++i) {
    std::string line = PrintNumber(x[static_cast<std::size_t>(i)]);
    // Example: a printed x of 4 characters is padded to 14, and one of exactly 14 is padded to 28,
    // so at least one blank always follows x.
    line.resize((line.size() / kPrintZone + 1) * kPrintZone, ' ');
    out += line + PrintNumber(y[static_cast<std::size_t>(i)]) + kLineEnd;
  }
  return out + kLineEnd;
}

std::optional<PathFile> PathFile::Decode(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  if (lines.empty()) return std::nullopt;
  PathFile f;
  const std::string_view head = lines[0];
  const std::size_t c1 = head.find(',');
  // If there is no first comma, c2 stays npos, and a header with fewer than two commas is refused.
  const std::size_t c2 = c1 == std::string_view::npos ? c1 : head.find(',', c1 + 1);
  if (c2 == std::string_view::npos) return std::nullopt;
  const double count = NumberValue(head.substr(0, c1));
  // The count is range-checked before rounding, so 200.4 is refused while 199.6 passes.
  if (!std::isfinite(count) || count < 0 || count > kMostPathCount) return std::nullopt;
  f.count = RoundToInt(count);
  f.unitScale = NumberValue(head.substr(c1 + 1, c2 - c1 - 1));
  f.ratio = NumberValue(head.substr(c2 + 1));
  if (!PositiveScale(f.unitScale) || !PositiveScale(f.ratio)) return std::nullopt;
  if (lines.size() < static_cast<std::size_t>(f.count) + 2) return std::nullopt;
  for (int i = 0; i <= f.count; ++i) {
    const auto point = PointOf(lines[static_cast<std::size_t>(i) + 1]);
    if (!point || !Storable((*point)[0], i) || !Storable((*point)[1], i)) return std::nullopt;
    f.x[static_cast<std::size_t>(i)] = RoundToInt((*point)[0]);
    f.y[static_cast<std::size_t>(i)] = RoundToInt((*point)[1]);
  }
  return f;
}

}  // namespace tess
