/*
 * Converts macro files to editable text and back. A macro record is a key (one byte, or byte 0
 * followed by a scan code), then a bar and the rest of the line. The text form puts the key's
 * ten-character name from the shipped table in place of the key, and a key part with no name is
 * kept raw behind a ***TEXT*** marker. Round trips must give back the same bytes, notes report
 * unnamed scan codes, and text errors stop at the first bad line.
 */
#include "translator/macro_text.h"

#include <gtest/gtest.h>

#include <string>

#include "translator/shipped_table.h"

namespace tess {
namespace {

using namespace std::string_literals;

// The two-byte form of an extended key: byte 0, then the scan code.
std::string Ext(int scan) {
  return std::string{'\0', static_cast<char>(scan)};
}

// One record in both forms, with a label that shows in failure messages.
struct RecordCase {
  const char* what;
  std::string macro;
  std::string text;
};

// Records that convert both ways, byte for byte.
const RecordCase kRecords[] = {
    {"five Right presses", Ext(77) + "|5\r\n", "Right     |5\r\n"},
    {"stored bar is Left", Ext(75) + "|1\r\n", "Left      |1\r\n"},
    {"Ctrl-Z stored as 17", "\x11|3\r\n", "Ctrl-Z    |3\r\n"},
    {"display level record", "*|2\r\n", "*         |2\r\n"},
    {"letter", "m|1\r\n", "m         |1\r\n"},
    {"Alt-K then e", Ext(37) + "|1\r\ne|1\r\n", "Alt-K     |1\r\ne         |1\r\n"},
    {"high byte", "\xe9|12\r\n", "Chr(233)  |12\r\n"},
    {"typed line", "25|1\r\n", "***TEXT***|25|1\r\n"},
    {"empty key part", "|x\r\n", "***TEXT***||x\r\n"},
    {"two bytes not extended", "ab|1\r\n", "***TEXT***|ab|1\r\n"},
    {"plain line", "no bar here\r\n", "no bar here\r\n"},
    {"empty plain line", "\r\n", "\r\n"},
    {"rest kept as it stood", "q|007 x\r\n", "q         |007 x\r\n"},
    {"Alt-5 is scan code 124", Ext(124) + "|2\r\n", "Alt-5     |2\r\n"},
    {"Alt-G keeps its quote", Ext(34) + "|1\r\n", "Alt-G     |1\r\n"},
    {"byte 0 alone", "\0|2\r\n"s, "ZERO      |2\r\n"},
    {"byte 0 and scan code 10", Ext(10) + "|1\r\n", "Scan010   |1\r\n"},
    {"typed line with a bar", "a|b|1\r\n", "***TEXT***|a|b|1\r\n"},
    {"Enter then Ctrl-J", "\r|1\r\n\n|3\r\n", "Enter     |1\r\nCtrl-J    |3\r\n"},
};

// Each record must turn into its text with no notes, and back into the same bytes with no error.
// The table covers named keys, ***TEXT*** lines for key parts that are neither one byte nor an
// extended pair, lines without a bar passed through unchanged, and byte 0 alone as ZERO.
TEST(MacroTextConversion, EachRecordBothWays) {
  for (const RecordCase& c : kRecords) {
    const MacroToTextResult text = MacroToText(c.macro, ShippedTable());
    EXPECT_EQ(text.text, c.text) << c.what;
    EXPECT_TRUE(text.notes.empty()) << c.what;
    const TextToMacroResult macro = TextToMacro(c.text, ShippedTable());
    EXPECT_EQ(macro.macro, c.macro) << c.what;
    EXPECT_EQ(macro.error, TextError::kNone) << c.what;
  }
}

// Builds one record per byte from 1 to 255 except the bar, one per scan code from 1 to 132, and
// one for byte 0 alone, so each of these keys must survive the round trip.
TEST(MacroTextConversion, EveryOneByteAndExtendedKeyRoundTrips) {
  std::string macro;
  for (int byte = 1; byte <= 255; ++byte) {
    if (byte == '|') continue;  // never stored as a key: it is recorded as Left
    macro += static_cast<char>(byte) + "|"s + std::to_string(byte) + "\r\n";
  }
  for (int scan = 1; scan <= 132; ++scan) macro += Ext(scan) + "|1\r\n";
  macro += "\0|1\r\n"s;
  const MacroToTextResult text = MacroToText(macro, ShippedTable());
  EXPECT_TRUE(text.notes.empty());
  const TextToMacroResult back = TextToMacro(text.text, ShippedTable());
  EXPECT_EQ(back.error, TextError::kNone) << ErrorMessage(back);
  EXPECT_EQ(back.macro, macro);
}

// Scan codes 0, 133 and 255 have no name. Each such line keeps its raw bytes as a ***TEXT*** line
// and gets one note naming its line number, and the text still converts back exactly.
TEST(MacroToText, UnnamedScanCodesBecomeTextRecordsWithANote) {
  for (int scan : {0, 133, 255}) {
    const std::string macro = "a|1\r\n" + Ext(scan) + "|4\r\n";
    const MacroToTextResult text = MacroToText(macro, ShippedTable());
    EXPECT_EQ(text.text, "a         |1\r\n***TEXT***|" + Ext(scan) + "|4\r\n");
    ASSERT_EQ(text.notes.size(), 1u);
    EXPECT_EQ(text.notes[0], "Note: line 2: scan code " + std::to_string(scan) +
                                 " has no key name; kept as a ***TEXT*** line");
    EXPECT_EQ(TextToMacro(text.text, ShippedTable()).macro, macro);
  }
}

// A lone LF or a lone CR also ends a record, and the text always gets CR LF. In an LF file, a CR
// at the start of a line is the Enter key rather than a line end.
TEST(MacroToText, LineEndsAreReadAsTessaryReadsThem) {
  const struct {
    const char* what;
    std::string macro;
    std::string text;
  } cases[] = {
      {"LF only", "a|1\nb|2\n", "a         |1\r\nb         |2\r\n"},
      {"CR only", "a|1\rb|2\r", "a         |1\r\nb         |2\r\n"},
      {"Enter in an LF file", "\r|1\na|1\n", "Enter     |1\r\na         |1\r\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MacroToText(c.macro, ShippedTable()).text, c.text) << c.what;
}

// A bare "ZERO" without its padding is still taken as byte 0.
TEST(TextToMacro, ByteZeroAsEarlierVersionsWroteIt) {
  const TextToMacroResult back = TextToMacro("ZERO|2\r\n", ShippedTable());
  EXPECT_EQ(back.error, TextError::kNone);
  EXPECT_EQ(back.macro, "\0|2\r\n"s);
}

TEST(MacroToText, MalformedInputNeverLosesItsShape) {
  // No line end after the count: the rest runs to the end of the input.
  EXPECT_EQ(MacroToText("x|3", ShippedTable()).text, "x         |3\r\n");
  // A key part still pending at the end is not written.
  EXPECT_EQ(MacroToText("x|1\r\ndangling", ShippedTable()).text, "x         |1\r\n");
  // A line feed met with an empty buffer joins the next key part.
  EXPECT_EQ(MacroToText("\nq|1\r\n", ShippedTable()).text, "***TEXT***|\nq|1\r\n");
  // Since 7919 is odd, i × 7919 mod 256 runs through all 256 byte values, each 16 times over the
  // 4096 bytes. The conversion must finish and give some text.
  std::string junk;
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) & 0xff);
  const MacroToTextResult text = MacroToText(junk, ShippedTable());
  EXPECT_FALSE(text.text.empty());
}

TEST(TextToMacro, UnmatchedNameStopsAfterTheLinesBefore) {
  const TextToMacroResult r =
      TextToMacro("Right     |2\r\nRigth     |1\r\nLeft      |1\r\n", ShippedTable());
  EXPECT_EQ(r.macro, Ext(77) + "|2\r\n");
  EXPECT_EQ(r.error, TextError::kNotMatched);
  EXPECT_EQ(r.errorLine, 2);
  EXPECT_EQ(ErrorMessage(r), "Error  Rigth      not matched");
}

// "Up|1" is shorter than a name field, which has its own error kind and message; the valid first
// line is still kept.
TEST(TextToMacro, ShortLineWithBarIsReported) {
  const TextToMacroResult r = TextToMacro("Up        |1\r\nUp|1\r\n", ShippedTable());
  EXPECT_EQ(r.macro, Ext(72) + "|1\r\n");
  EXPECT_EQ(r.error, TextError::kShortLine);
  EXPECT_EQ(r.errorLine, 2);
  EXPECT_EQ(ErrorMessage(r),
            "Error  Up|1 not matched (the line is shorter than a 10-character key name)");
}

// A bare LF ends a text line too, and a missing final line end is supplied, so each record comes
// out ending in CR LF.
TEST(TextToMacro, EditedTextWithBareLineFeedsOrNoFinalLineEnd) {
  EXPECT_EQ(TextToMacro("Right     |5\nm         |1", ShippedTable()).macro,
            Ext(77) + "|5\r\nm|1\r\n");
  // The marker takes the rest less its bar, whatever follows.
  EXPECT_EQ(TextToMacro("***TEXT***||x\r\n", ShippedTable()).macro, "|x\r\n");
}

}  // namespace
}  // namespace tess
