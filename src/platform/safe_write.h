// Replacing a file without ever losing the good one.
//
// Every file the programs replace (configuration, printer descriptions, workspace
// pictures and their scale file, macros being recorded, tessconv outputs, and the
// pictures, cells, blocks, fonts and paths of later tools) is written through this:
// the new bytes go to a temporary file in the same folder, which is flushed to the
// disk and then renamed over the old file in one step. When anything fails the
// temporary is removed, the old file stays byte for byte, and a DosError of the
// fitting kind (disk full, write protected, ...) is raised for the error table.
//
// The program's own recovery copies, rewritten every few commands, may take
// SyncPolicy::kBatched: the rename stays atomic, but while copies follow each other
// quickly only one in every kBatchWindow is flushed first; the others are flushed by
// SyncBatchedReplacements (at the program's end) or with the next flushed one. A
// batched copy whose file already holds its bytes is not written again.
//
// A whole file at once:         ReplaceFile(path, bytes);
// A file written piece by piece: FileReplacement out(path); out.Write(...); ...; out.Commit();
// (DosFiles' OpenMode::kOutput does the second for numbered files: the old file is
// replaced at CloseFile/CloseAll; a file never closed leaves the old one.)
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace tess {

enum class SyncPolicy { kEveryFile, kBatched };

// Longest time a batched replacement waits unflushed while the program runs.
inline constexpr std::chrono::seconds kBatchWindow{2};

class FileReplacement {
 public:
  // Creates the temporary file beside `target` (for a symbolic link: beside the file
  // it names); raises DosError when it cannot, or when `target` is a folder (bad file
  // name) or a file the user may not write (write protected). Only for regular files:
  // devices and pipes are written directly (DosFiles does so).
  explicit FileReplacement(std::filesystem::path target,
                           SyncPolicy policy = SyncPolicy::kEveryFile);
  // Not committed: the temporary is removed and the old file stays.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Appends to the new contents. On failure the replacement is abandoned (the
  // temporary is removed) and the error is raised; later writes raise it again.
  void Write(std::string_view bytes);
  // Flushes the new contents to the disk and renames them over the target. On
  // failure the replacement is abandoned and the error is raised.
  void Commit();
  // Gives up: the temporary is removed, the target is untouched.
  void Abandon();

  // Before the first Write.
  void SetSyncPolicy(SyncPolicy policy) { policy_ = policy; }
  const std::filesystem::path& target() const { return target_; }
  bool committed() const { return committed_; }

 private:
  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
  int failedErrno_ = 0;  // the error that abandoned it, 0 while it is good
  bool committed_ = false;
  SyncPolicy policy_ = SyncPolicy::kEveryFile;
  std::string written_;  // the new contents of a batched replacement
  [[noreturn]] void Fail(int err);
  bool FlushNow() const;
  void KeepOldFile();
};

// Replaces (or creates) `target` with `bytes` through a FileReplacement.
void ReplaceFile(const std::filesystem::path& target, std::string_view bytes,
                 SyncPolicy policy = SyncPolicy::kEveryFile);

// Flushes every batched replacement not flushed yet, and their folders (best effort).
void SyncBatchedReplacements();

}  // namespace tess
