// Whole-file reads and writes of the block, font and path files by DOS name.
#pragma once

#include <string>
#include <string_view>

namespace tess {

class DosFiles;

// A typed name completed without a drive: "." and the extension when it has no
// ".", then upper case (font and text files are looked for where the program runs).
std::string NameWithoutDrive(std::string_view typed, std::string_view extension);

// The file's bytes, opened read-only; kind 53 when it is missing.
std::string ReadWholeFile(const DosFiles& files, std::string_view name);
// Replaces a file through the safe write: a failed write keeps the old file whole.
void ReplaceDosFile(const DosFiles& files, std::string_view name, std::string_view bytes);

}  // namespace tess
