/*
 * Checks how the converter completes the input and output names from the direction, the typed
 * names and the default drive, and how it builds a drive's listing pattern and its six-to-a-line
 * listing.
 */
#include "translator/file_names.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

struct NameCase {
  Direction direction;
  const char* input;
  const char* output;
  const char* drive;
  const char* inputName;
  const char* outputName;
};

TEST(CompleteNames, RulesInTheirOrder) {
  const auto T = Direction::kToText;
  const auto M = Direction::kToMacro;
  // A name without an extension gets .mcr when converting to text, and a blank output takes the
  // input's drive and base with the other extension. The default drive is added only to names that
  // have none. The base stops at the first dot, so x.y.z gives x.mcr, and a trailing dot means no
  // extension and is kept as typed.
  const NameCase cases[] = {
      {T, "DEMO", "", "", "DEMO.mcr", "DEMO.txt"},
      {M, "B:DEMO.TXT", "", "", "B:DEMO.TXT", "B:DEMO.mcr"},
      {T, "DEMO", "", "A:", "A:DEMO.mcr", "A:DEMO.txt"},
      {T, "C:DEMO", "OUT", "A:", "C:DEMO.mcr", "A:OUT.txt"},
      {M, "x.y.z", "", "", "x.y.z", "x.mcr"},
      {M, "IN.TXT", "OUT.", "", "IN.TXT", "OUT."},
      {T, "DEMO.", "", "", "DEMO.", "DEMO.txt"},
  };
  for (const NameCase& c : cases) {
    const ConversionNames names = CompleteNames(c.direction, c.input, c.output, c.drive);
    EXPECT_EQ(names.inputName, c.inputName) << c.input << " / " << c.output;
    EXPECT_EQ(names.outputName, c.outputName) << c.input << " / " << c.output;
  }
}

TEST(DriveListing, PatternAndSixNamesALine) {
  EXPECT_EQ(ListingPattern(Direction::kToText, 'A'), "A:*.mcr");
  EXPECT_EQ(ListingPattern(Direction::kToMacro, 'b'), "b:*.txt");
  // Each entry pads its base to eight characters before the dot, and six entries go on a line,
  // separated by spaces. The seventh starts a second line, and an empty list gives no lines.
  const auto lines =
      ListingLines({"A.MCR", "BB.MCR", "C.MCR", "DDDDDDDD.MCR", "E.MCR", "F.MCR", "G.MC"});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "A       .MCR BB      .MCR C       .MCR DDDDDDDD.MCR E       .MCR F       .MCR");
  EXPECT_EQ(lines[1], "G       .MC");
  EXPECT_TRUE(ListingLines({}).empty());
}

}  // namespace
}  // namespace tess
