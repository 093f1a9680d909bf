// Printer description files: the printer's name, line length and the control
// strings of its three character widths, one line of six quoted fields.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tess {

struct App;

struct PrinterDescription {
  std::string name;
  std::string lineEndText = "10";  // field 2: the symbol printout's line end as a code list
  std::string widthText;           // field 3 as it stands in the file (" 80")
  int printerWidth = 0;
  std::array<std::string, 3> codes;  // raw bytes for 120, 96 and 80 characters per 80 columns
};

// printerBaseName + digit + "." + extension 8; the digit is a hexadecimal one (1-9, A).
std::string PrinterFileName(const App& app, int number);
// Reads description n into d; the name goes into fileName first so that a missing
// file is reported under it. Fields missing at the end of a short file come back empty.
void ReadPrinterDescription(App& app, int number, PrinterDescription& d);
// Writes the description of printerNumber (its last decimal digit) into the current folder.
void WritePrinterDescription(App& app, const PrinterDescription& d);

// "27 15" -> bytes 27 and 15; each number modulo 256, an empty number gives a 0 byte.
std::string ParseCodeList(std::string_view typed);
// The bytes of a control string as printed numbers: " 27  15 ".
std::string CodeListText(std::string_view codes);

}  // namespace tess
