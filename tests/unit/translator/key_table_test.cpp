/*
 * Tests reading, searching and loading the key-name table. ParseKeyTable splits the text into
 * lines and needs 387 of them for codes 1 to 387, while slot 0 holds a padded "ZERO" of its own.
 * Find matches whole names, and LoadKeyTable adds file errors to the parse. The shipped KEYTBL.DAT
 * is checked for its shape and for a sample of names.
 */
#include "translator/key_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <string>

#include "temp_dir.h"

namespace tess {
namespace {

// Writes "K1" up to "K<lines>", one per line, each ending with end, so each name's number equals
// its code.
std::string NumberedTable(int lines, const std::string& end) {
  std::string text;
  for (int i = 1; i <= lines; ++i) text += "K" + std::to_string(i) + end;
  return text;
}

// Each table has 390 lines, three more than the 387 needed, and the extra ones are ignored
// whatever the line end.
TEST(KeyTableParse, AcceptsEachLineEndAndIgnoresExtraLines) {
  for (const std::string end : {"\r\n", "\r", "\n"}) {
    const KeyTableRead read = ParseKeyTable(NumberedTable(390, end));
    ASSERT_TRUE(read.table) << "line end of " << end.size() << " bytes";
    EXPECT_EQ(read.table->keyNames[0], "ZERO      ");
    EXPECT_EQ(read.table->keyNames[1], "K1");
    EXPECT_EQ(read.table->keyNames[387], "K387");
  }
}

// Dropping the final CR LF still leaves 387 lines.
TEST(KeyTableParse, LastLineNeedsNoLineEnd) {
  std::string text = NumberedTable(387, "\r\n");
  text.resize(text.size() - 2);
  EXPECT_TRUE(ParseKeyTable(text).table);
}

// 386 lines are one short, so no table is made, and linesFound tells how many lines were read.
TEST(KeyTableParse, ShortTableReportsHowManyLinesItHeld) {
  const KeyTableRead read = ParseKeyTable(NumberedTable(386, "\r\n"));
  EXPECT_FALSE(read.table);
  EXPECT_EQ(read.linesFound, 386);
  EXPECT_EQ(ParseKeyTable("").linesFound, 0);
  // Binary junk with no line end is one line, not a crash.
  EXPECT_EQ(ParseKeyTable(std::string("\0\xff\x01junk", 7)).linesFound, 1);
}

// Find compares whole strings, padding included, so "Short     " and "ZERO" miss. Of two equal
// names the lower code wins, and code 0 is returned only when no other code carries the name.
TEST(KeyTableFind, WholeStringsLowestCodeFirstAndZeroLast) {
  KeyTable table;
  table.keyNames[0] = "ZERO      ";
  table.keyNames[5] = "Same      ";
  table.keyNames[300] = "Same      ";
  table.keyNames[7] = "Short";
  EXPECT_EQ(table.Find("Same      "), 5);
  EXPECT_EQ(table.Find("Short"), 7);
  EXPECT_FALSE(table.Find("Short     "));
  EXPECT_FALSE(table.Find("ZERO"));
  EXPECT_EQ(table.Find("ZERO      "), 0);
  table.keyNames[9] = "ZERO      ";
  EXPECT_EQ(table.Find("ZERO      "), 9);
}

// A missing file gives a message containing "File not found". A ten-line file is refused with a
// message setting its count against the 387 needed.
TEST(KeyTableLoad, MissingAndShortFilesSayWhy) {
  const tess::test::TempDir temp("tess-keytable");
  const auto& dir = temp.path();
  EXPECT_NE(LoadKeyTable(dir / "none.dat").message.find("File not found"), std::string::npos);
  std::ofstream(dir / "short.dat") << NumberedTable(10, "\r\n");
  const KeyTableLoad load = LoadKeyTable(dir / "short.dat");
  EXPECT_FALSE(load.table);
  EXPECT_NE(load.message.find("holds 10 key names; 387 are needed"), std::string::npos);
}

// Loads KEYTBL.DAT from the source data folder before each test, and stops the test if the load
// fails.
class ShippedKeyTable : public testing::Test {
 protected:
  void SetUp() override {
    KeyTableLoad load = LoadKeyTable(std::filesystem::path(TESS_SOURCE_DATA) / "KEYTBL.DAT");
    ASSERT_TRUE(load.table) << load.message;
    table = *load.table;
  }
  KeyTable table;
};

// Every name from code 1 up must be exactly ten printable characters, must not start with a space,
// must hold no bar (the bar separates key from count in macro text), and must appear only once.
TEST_F(ShippedKeyTable, NamesAreTenPrintableCharactersAndDistinct) {
  std::set<std::string> seen;
  for (int code = 1; code < kKeyCodeCount; ++code) {
    const std::string& name = table.keyNames[code];
    EXPECT_EQ(name.size(), 10u) << code;
    EXPECT_NE(name[0], ' ') << code;
    for (char c : name) EXPECT_TRUE(std::isprint(static_cast<unsigned char>(c))) << code;
    EXPECT_EQ(name.find('|'), std::string::npos) << code;
    EXPECT_TRUE(seen.insert(name).second) << "duplicate " << name;
  }
}

// One-byte keys use their byte as their code, and extended keys sit at 255 plus their scan code,
// so F1 is 255 + 59.
TEST_F(ShippedKeyTable, NamesTheKeysUsersType) {
  const std::pair<int, const char*> cases[] = {
      {13, "Enter     "},        {27, "Esc       "},        {17, "Ctrl-Z    "},
      {32, "Space     "},        {42, "*         "},        {65, "A         "},
      {124, "Bar       "},       {255 + 37, "Alt-K     "},  {255 + 59, "F1        "},
      {255 + 72, "Up        "},  {255 + 75, "Left      "},  {255 + 77, "Right     "},
      {255 + 84, "Shift-F1  "},  {255 + 113, "Alt-F10   "}, {255 + 120, "Alt-1     "},
      {255 + 129, "Alt-0     "}, {255 + 132, "Ctrl-PgUp "},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(table.keyNames[code], name) << code;
}

}  // namespace
}  // namespace tess
