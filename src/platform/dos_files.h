// DOS-style files on the host: drive letters mapped to folders, 8.3 names
// matched case-insensitively, numbered files in sequential, record and raw form.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/errors.h"

namespace tess {

// Drive letter -> host folder (TESSARY_DRIVE_<letter>); unset letters use the current folder.
struct DriveMap {
  std::map<char, std::filesystem::path> folders;
  std::filesystem::path current = ".";
  static DriveMap FromEnvironment();
  std::filesystem::path FolderOf(char letter) const;  // letter 0 = current folder
};

struct DosName {
  char drive = 0;  // upper-case letter, 0 when none was given
  std::string base;
  std::string ext;
};

// Splits "B:NAME.EXT"; raises kind 64 for names DOS would refuse
// (empty base, more than 8 + 3 characters, illegal characters, a path).
DosName ParseDosName(std::string_view name);
// Host path of a DOS name: an existing entry matched case-insensitively, else the
// folder joined with the name as written.
std::filesystem::path ResolveDosName(const DriveMap& drives, std::string_view name);
// True when a DOS wildcard pattern ("?" and "*", 8.3 rules) matches a name.
bool MatchesPattern(std::string_view pattern, std::string_view name);

// Error kind of a failed host call, from its errno value.
ErrorKind HostErrorKind(int err);

// kInput reads a sequential file; kOutput replaces a file through the safe write
// (platform/safe_write.h): the old file stays until CloseFile/CloseAll and is kept
// whole when a write fails or the file is never closed; kAppend adds to a file;
// kRandom reads and writes records (the file is created when missing); kRandomRead
// only reads records and never creates or writes anything.
enum class OpenMode { kInput, kOutput, kAppend, kRandom, kRandomRead };

using FieldValue = std::variant<double, std::string>;

// Where "LPT1:" bytes go: a file (a relative name lies in the current drive's
// folder), or a command's standard input ("|command"). Whatever goes wrong on the
// way is a printer fault (kinds 24, 25, 27, 68), never a disk error.
struct PrinterTarget {
  PrinterTarget() = default;
  explicit PrinterTarget(std::string target) : spec(std::move(target)) {}
  std::string spec = "LPT1.PRN";
  // A printer of the caller's own instead (tests: one that runs out of paper);
  // it takes every write and may raise a device error.
  std::function<void(std::string_view bytes)> device;
  static PrinterTarget FromEnvironment();
};

class DosFiles {
 public:
  explicit DosFiles(DriveMap drives = DriveMap{}, PrinterTarget printer = PrinterTarget{});
  ~DosFiles();
  DosFiles(const DosFiles&) = delete;
  DosFiles& operator=(const DosFiles&) = delete;

  // Opening "LPT1:" for output reaches the printer target.  A printer that cannot be
  // opened is kind 68; a failed write is kind 25 and takes the printout so far out of
  // a printer file again.
  void OpenFile(int number, std::string_view name, OpenMode mode, int recordLength = 128);
  // The same for a host path found outside the drives (the program's data folder).
  void OpenHostFile(int number, const std::filesystem::path& path, OpenMode mode,
                    int recordLength = 128);
  // Closing a file opened for output puts its new contents in place of the old file;
  // a failure there raises the error and keeps the old file.
  // Closing the printer waits for a printer command: one that failed is kind 25.
  void CloseFile(int number);
  // A file opened kOutput that is one of the program's own recovery copies: its
  // replacement is flushed to the disk in batches (platform/safe_write.h).
  void BatchSync(int number);
  // Closes every file; a failing replacement keeps its old file, silently.
  void CloseAll();
  // Closes every file without putting any new output in place: the old files stay.
  void AbandonAll();
  bool IsOpen(int number) const;

  // Sequential files.
  void WriteFields(int number, const std::vector<FieldValue>& items);
  void WriteLineTo(int number, std::string_view text);
  std::string ReadItem(int number);  // one item: quoted string or text up to comma / line end
  double ReadNumber(int number);     // NumberValue of the next item
  std::string ReadLineFrom(int number);
  std::string ReadBytes(int number, std::size_t n);
  void WriteBytes(int number, std::string_view bytes);
  bool EndOfFile(int number);

  // Fixed-length records numbered from 1; a record past the end reads as zero bytes.
  std::string ReadRecord(int number, long record);
  void WriteRecord(int number, long record, std::string_view data);  // blank-padded

  // Packed date of the file's last write: bits 15-9 year-1980, 8-5 month, 4-0 day.
  std::uint16_t FileLastWriteDate(int number);

  void RenameFile(std::string_view oldName, std::string_view newName);
  void DeleteFile(std::string_view pattern);
  // Names matching a pattern such as "B:*.PIC", as upper-case "NAME.EXT", sorted.
  std::vector<std::string> MatchFiles(std::string_view pattern) const;
  bool Exists(std::string_view name) const;

  const DriveMap& drives() const { return drives_; }
  // Makes a drive letter name a host folder from now on.
  void MapDrive(char letter, const std::filesystem::path& folder);
  // Printouts from now on go to this target.
  void SetPrinterTarget(PrinterTarget printer) { printer_ = std::move(printer); }
  std::filesystem::path HostPath(std::string_view name) const;

 private:
  struct OpenFileState;
  OpenFileState& Get(int number);
  DriveMap drives_;
  PrinterTarget printer_;
  std::map<int, std::unique_ptr<OpenFileState>> open_;
  bool printerUsed_ = false;  // the first printout of a run replaces the printer file
  void OpenAt(int number, const std::filesystem::path& path, OpenMode mode, int recordLength);
  void OpenPrinter(int number);
};

}  // namespace tess
