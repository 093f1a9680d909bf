// Printer description files: the six quoted fields, where they are found, and
// the code lists typed on the settings screen.
#include "files/printer_description.h"

#include <gtest/gtest.h>

#include <string>

#include "scoped_env.h"
#include "shell/app_fixture.h"

namespace tess::test {
namespace {

class PrinterDescriptionTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The printer base name and extension make names such as TPRN3.PRD.
    app->text.leading[3] = "TPRN";
    app->text.extList[8] = "PRD";
  }
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }
};

// The fields are the name, a fixed "10", the width with a leading space and the three code strings
// as raw bytes, each quoted and separated by commas.
TEST_F(PrinterDescriptionTest, WritesSixQuotedFieldsUnderTheSelectedNumber) {
  app->settings.printerNumber = 3;
  PrinterDescription d;
  d.name = "Nine pin";
  d.printerWidth = 132;
  d.codes = {std::string("\x1bP\x0f"), "", " "};
  WritePrinterDescription(*app, d);
  EXPECT_EQ(FileBytes("TPRN3.PRD"), "\"Nine pin\",\"10\",\" 132\",\"\x1bP\x0f\",\"\",\" \"\r\n");

  PrinterDescription back;
  // Reading gives back the width both as written, " 132", and as the number 132.
  ReadPrinterDescription(*app, 3, back);
  EXPECT_EQ(back.name, "Nine pin");
  EXPECT_EQ(back.widthText, " 132");
  EXPECT_EQ(back.printerWidth, 132);
  EXPECT_EQ(back.codes, d.codes);
}

// Quotes inside a field are left out when it is written, since a stray quote would shift every
// field after it.
TEST_F(PrinterDescriptionTest, QuotesAreLeftOutSoTheFieldsStayInPlace) {
  PrinterDescription d;
  d.name = "My \"best\" one";
  d.printerWidth = 80;
  d.codes = {std::string("\x1b\"A"), "x", "y"};
  WritePrinterDescription(*app, d);
  PrinterDescription back;
  ReadPrinterDescription(*app, 0, back);
  EXPECT_EQ(back.name, "My best one");
  EXPECT_EQ(back.printerWidth, 80);
  EXPECT_EQ(back.codes[0],
            "\x1b"
            "A");
  EXPECT_EQ(back.codes[2], "y");
}

// A missing file throws not found, records the name it tried and leaves the description and file 1
// as they were.
TEST_F(PrinterDescriptionTest, MissingFileRaisesNotFoundUnderItsNameAndKeepsTheFields) {
  PrinterDescription d;
  d.name = "kept";
  try {
    ReadPrinterDescription(*app, 5, d);
    FAIL() << "no error raised";
  } catch (const DosError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::kFileNotFound);
  }
  EXPECT_EQ(app->loop.fileName, "TPRN5.PRD");
  EXPECT_EQ(d.name, "kept");
  EXPECT_FALSE(machine->files.IsOpen(1));
}

// A line with only four fields clears the two codes it lacks rather than keeping their old values.
TEST_F(PrinterDescriptionTest, ShortFileLeavesTheMissingCodesEmpty) {
  WriteFile("TPRN1.PRD", "\"Short\",\"10\",\" 40\",\"AB\"\r\n");
  PrinterDescription d;
  d.codes = {"old", "old", "old"};
  ReadPrinterDescription(*app, 1, d);
  EXPECT_EQ(d.name, "Short");
  EXPECT_EQ(d.printerWidth, 40);
  EXPECT_EQ(d.codes[0], "AB");
  EXPECT_EQ(d.codes[1], "");
  EXPECT_EQ(d.codes[2], "");
}

// With no description in the test folder it is read from the data folder; once the folder holds
// printer2.prd, that file wins even in lower case.
TEST_F(PrinterDescriptionTest, ShippedDescriptionIsFoundInTheDataFolderUnlessTheUserHasOne) {
  const ScopedDataDir data(TESS_SOURCE_DATA);
  app->text.leading[3] = "PRINTER";
  PrinterDescription d;
  ReadPrinterDescription(*app, 2, d);
  EXPECT_EQ(d.name, "Plain text printer");
  EXPECT_EQ(d.printerWidth, 80);
  EXPECT_EQ(d.codes[0], "");
  EXPECT_EQ(d.codes[2], " ");

  WriteFile("printer2.prd", "\"Mine\",\"10\",\" 96\",\"\",\"\",\"\"\r\n");
  ReadPrinterDescription(*app, 2, d);
  EXPECT_EQ(d.name, "Mine");
  EXPECT_EQ(d.printerWidth, 96);
}

// Numbers past 9 go on with letters, so number 10 takes the digit A.
TEST_F(PrinterDescriptionTest, TenthListedFileHasTheDigitA) {
  EXPECT_EQ(PrinterFileName(*app, 10), "TPRNA.PRD");
  EXPECT_EQ(PrinterFileName(*app, 7), "TPRN7.PRD");
}

// Numbers are split at single spaces, so two spaces or a leading space give an empty number and a
// 0 byte; values are taken modulo 256, -1 becomes 255, text gives 0 and 7.6 rounds to 8.
TEST(CodeListTest, TypedNumbersBecomeBytes) {
  const struct {
    const char* typed;
    std::string bytes;
  } cases[] = {
      {"27 15", std::string("\x1b\x0f")},
      {"27  15", std::string("\x1b\0\x0f", 3)},  // an empty number is a 0 byte
      {" 27", std::string("\0\x1b", 2)},
      {"300", std::string("\x2c")},  // modulo 256
      {"-1", std::string("\xff")},
      {"x", std::string("\0", 1)},  // not a number: 0
      {"7.6", std::string("\x08")},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCodeList(c.typed), c.bytes) << c.typed;
}

// Each byte is printed as a number with a space before it and a space after, so 27 and 15 give "
// 27  15 "; no bytes give an empty string.
TEST(CodeListTest, BytesAreShownAsPrintedNumbers) {
  EXPECT_EQ(CodeListText(std::string("\x1b\x0f")), " 27  15 ");
  EXPECT_EQ(CodeListText(std::string("\xff\0", 2)), " 255  0 ");
  EXPECT_EQ(CodeListText(""), "");
}

}  // namespace
}  // namespace tess::test
