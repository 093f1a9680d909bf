// Numbered open files: sequential text, raw bytes, fixed records and the printer.
#include "platform/dos_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "platform/clock.h"
#include "platform/number_format.h"
#include "platform/safe_write.h"

namespace tess {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxFileNumber = 15;
constexpr char kEndOfText = 26;  // Ctrl-Z closes a DOS text file

[[noreturn]] void Fail(ErrorKind kind) {
  throw DosError(kind);
}
// Callers must take errno before any further call that could change it, as Write does;
// HostErrorKind then turns it into the DOS error kind the program sees.
[[noreturn]] void FailErrno(int err) {
  throw DosError(HostErrorKind(err));
}

// The comparison ignores case, so "lpt1:" and "Lpt1" reach the printer, while "LPT1.PRN" or "PRN"
// are opened as ordinary disk files.
bool IsPrinterName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == "LPT1:" || upper == "LPT1";
}

// Reads in 8 KiB pieces until fread returns 0, then tells a read error from plain end of file with
// ferror; the caller still owns fp and must close it.
std::string ReadWholeFile(std::FILE* fp) {
  std::string data;
  char buf[8192];
  std::size_t got = 0;
  while ((got = std::fread(buf, 1, sizeof buf, fp)) > 0) data.append(buf, got);
  if (std::ferror(fp)) FailErrno(errno);
  return data;
}

// Numbers go out bare through BareNumberText and strings wrapped in double quotes, the two forms
// ReadItem reads back; a string AB is written as "AB".
std::string Quoted(const FieldValue& item) {
  if (const auto* number = std::get_if<double>(&item)) return BareNumberText(*number);
  return "\"" + std::get<std::string>(item) + "\"";
}

}  // namespace

// Which members matter depends on the mode: input keeps the whole file in data with pos and
// textEnd; output to a regular file keeps only replacement; append, random, output to a device and
// the printer keep fp.
struct DosFiles::OpenFileState {
  OpenMode mode = OpenMode::kInput;
  int recordLength = 128;
  fs::path path;
  std::FILE* fp = nullptr;                       // append, random and the printer
  std::unique_ptr<FileReplacement> replacement;  // output
  bool pipe = false;
  bool printer = false;
  long printoutStart = 0;  // size of a printer file before this printout
  std::function<void(std::string_view)> device;
  std::string data;  // an input file is read whole at opening
  std::size_t pos = 0;
  std::size_t textEnd = 0;  // end of its text: a final Ctrl-Z is not part of it

  // A printer command opened with popen must be closed with pclose, which waits for the command;
  // FinishPrintout empties fp first, so only a file not yet finished is closed here.
  ~OpenFileState() {
    if (fp) pipe ? pclose(fp) : std::fclose(fp);
  }

  bool AtTextEnd() const { return pos >= textEnd; }

  // A request the file's mode does not allow is reported as kBadFileNumber, the same error as a
  // number that is not open.
  void RequireMode(bool ok) const {
    if (!ok) Fail(ErrorKind::kBadFileNumber);
  }
  // Position after the comma or line end (CR, LF or CR LF) at i.
  std::size_t SkipSeparator(std::size_t i) const {
    // Example: in "A\r\nB" with i at 1 the result is 3, so the next item starts at B; a comma, a
    // lone CR or a lone LF moves one byte.
    if (i >= textEnd) return i;
    if (data[i] == '\r' && i + 1 < textEnd && data[i + 1] == '\n') return i + 2;
    return i + 1;
  }
  // kRandom counts as both readable and writable; kRandomRead never writes.
  bool Writable() const { return mode != OpenMode::kInput && mode != OpenMode::kRandomRead; }
  bool Random() const { return mode == OpenMode::kRandom || mode == OpenMode::kRandomRead; }

  // -1 when fstat fails; Write then leaves the file's length alone after a failure.
  long Size() const {
    struct stat info {};
    return fstat(fileno(fp), &info) == 0 ? static_cast<long>(info.st_size) : -1;
  }

  // Writes at the current position; what a failed write added to the file is cut off again.
  void Write(std::string_view bytes) {
    if (replacement) {
      replacement->Write(bytes);
      return;
    }
    if (printer) {
      Print(bytes);
      return;
    }
    // Position and size are noted before writing so a failure can be undone; a pipe has neither
    // and is left as it is.
    const long before = pipe ? 0 : std::ftell(fp);
    const long oldSize = pipe ? 0 : Size();
    if (!pipe) std::fseek(fp, before, SEEK_SET);  // a write may follow a read only after a seek
    if (std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size() && std::fflush(fp) == 0) {
      return;
    }
    // errno is saved first because clearerr, fstat, ftruncate and fseek may overwrite it before
    // FailErrno reads it.
    const int err = errno;
    std::clearerr(fp);
    if (!pipe && oldSize >= 0) {
      // The file is cut back only when it grew; bytes overwritten in place inside a random file
      // before the failure stay changed.
      if (Size() > oldSize) {
        [[maybe_unused]] const int ignored = ftruncate(fileno(fp), oldSize);  // best effort
      }
      std::fseek(fp, before, SEEK_SET);
    }
    FailErrno(err);
  }

  // A half printout left in a printer file would later pass for a whole one.
  void Print(std::string_view bytes) {
    // A caller's own device takes the bytes directly; any error it raises passes through as it is.
    if (device) {
      device(bytes);
      return;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size() && std::fflush(fp) == 0) {
      return;
    }
    // On failure a printer file is cut back to the size it had when this printout opened, so
    // printouts finished earlier in the run stay; every failure is kDeviceFault, whatever errno
    // says.
    std::clearerr(fp);
    if (!pipe) {
      [[maybe_unused]] const int ignored = ftruncate(fileno(fp), printoutStart);  // best effort
      std::fseek(fp, printoutStart, SEEK_SET);
    }
    Fail(ErrorKind::kDeviceFault);
  }

  // Only a printer command that read everything and ended well has printed.
  void FinishPrintout() {
    // fp is cleared before closing, so the destructor cannot close the stream a second time even
    // when this raises an error.
    std::FILE* const f = std::exchange(fp, nullptr);
    if (!f) return;
    // pclose gives a nonzero result when the command ended with a failure or could not be waited
    // for; fclose when buffered bytes could not be written.
    const int rc = pipe ? pclose(f) : std::fclose(f);
    if (rc != 0) Fail(ErrorKind::kDeviceFault);
  }
};

DosFiles::DosFiles(DriveMap drives, PrinterTarget printer)
    : drives_(std::move(drives)), printer_(std::move(printer)) {}

DosFiles::~DosFiles() = default;

// TESSARY_PRINTER replaces the default spec only when it is set and not empty.
PrinterTarget PrinterTarget::FromEnvironment() {
  PrinterTarget target;
  if (const char* spec = std::getenv("TESSARY_PRINTER"); spec && *spec) target.spec = spec;
  return target;
}

// Every operation on a file number goes through this lookup, so an unopened number is always
// kBadFileNumber.
DosFiles::OpenFileState& DosFiles::Get(int number) {
  const auto it = open_.find(number);
  if (it == open_.end()) Fail(ErrorKind::kBadFileNumber);
  return *it->second;
}

bool DosFiles::IsOpen(int number) const {
  return open_.count(number) != 0;
}

void DosFiles::OpenFile(int number, std::string_view name, OpenMode mode, int recordLength) {
  if (number < 1 || number > kMaxFileNumber || IsOpen(number)) Fail(ErrorKind::kBadFileNumber);
  if (IsPrinterName(name)) {
    // The printer cannot be read; any other mode, append and random included, opens an output
    // printout.
    if (mode == OpenMode::kInput) Fail(ErrorKind::kBadFileNumber);
    OpenPrinter(number);
    return;
  }
  // ResolveDosName raises bad-name or drive errors before anything on the disk is touched.
  OpenAt(number, ResolveDosName(drives_, name), mode, recordLength);
}

void DosFiles::OpenHostFile(int number, const fs::path& path, OpenMode mode, int recordLength) {
  if (number < 1 || number > kMaxFileNumber || IsOpen(number)) Fail(ErrorKind::kBadFileNumber);
  OpenAt(number, path, mode, recordLength);
}

void DosFiles::OpenAt(int number, const fs::path& path, OpenMode mode, int recordLength) {
  // A record length below 1 is refused before any file is touched; the length is kept for every
  // mode but only the record calls use it.
  if (recordLength < 1) Fail(ErrorKind::kBadFileNumber);
  auto state = std::make_unique<OpenFileState>();
  state->mode = mode;
  state->recordLength = recordLength;
  state->path = path;
  std::error_code ec;
  const bool exists = fs::exists(path, ec);
  const bool folder = fs::is_directory(path, ec);
  if (folder && (mode == OpenMode::kInput || mode == OpenMode::kRandomRead)) {
    Fail(ErrorKind::kFileNotFound);  // a folder is no file to read
  }
  // Something that exists but is neither a folder nor a regular file, such as a device node or a
  // named pipe, is written directly, since a replacement could not stand in for it.
  const bool device = exists && !folder && !fs::is_regular_file(path, ec);  // /dev/..., a pipe
  if (mode == OpenMode::kOutput && !device) {
    state->replacement = std::make_unique<FileReplacement>(path);
    open_[number] = std::move(state);
    return;
  }
  // Input modes open read-only; output reaching here is a device opened "wb"; kRandom keeps an
  // existing file's records with "r+b" and creates a missing one with "w+b".
  const char* how = mode == OpenMode::kInput || mode == OpenMode::kRandomRead ? "rb"
                    : mode == OpenMode::kOutput                               ? "wb"
                    : mode == OpenMode::kAppend                               ? "ab"
                    : exists                                                  ? "r+b"
                                                                              : "w+b";
  std::FILE* fp = std::fopen(path.c_str(), how);
  if (!fp) FailErrno(errno);
  if (mode == OpenMode::kInput) {
    // If reading fails the stream is closed before the error goes on, and state is dropped without
    // ever entering open_.
    try {
      state->data = ReadWholeFile(fp);
    } catch (...) {
      std::fclose(fp);
      throw;
    }
    std::fclose(fp);
    state->textEnd = state->data.size();
    // Example: a 10-byte file ending in Ctrl-Z gets textEnd 9, so line and item reads stop before
    // it, while ReadBytes still reaches all 10 bytes.
    if (!state->data.empty() && state->data.back() == kEndOfText) --state->textEnd;
  } else {
    // Without a buffer a failed write shows up inside Write itself, where its effect on the file
    // can still be undone.
    std::setvbuf(fp, nullptr, _IONBF, 0);  // each write reaches the disk, or fails, at once
    if (mode == OpenMode::kAppend) std::fseek(fp, 0, SEEK_END);
    state->fp = fp;
  }
  open_[number] = std::move(state);
}

void DosFiles::OpenPrinter(int number) {
  auto state = std::make_unique<OpenFileState>();
  state->mode = OpenMode::kOutput;
  state->printer = true;
  // The caller's device wins over the spec; a spec starting with '|' is a command run through the
  // shell; anything else is a file name.
  if (printer_.device) {
    state->device = printer_.device;
  } else if (!printer_.spec.empty() && printer_.spec[0] == '|') {
    // The signal disposition is changed for the whole process and stays so after the printout.
    std::signal(SIGPIPE, SIG_IGN);  // a printer command that quits must not end the program
    state->fp = popen(printer_.spec.c_str() + 1, "w");
    if (!state->fp) Fail(ErrorKind::kDeviceUnavailable);
    state->pipe = true;
  } else {
    const fs::path spec = printer_.spec;
    state->path = spec.is_relative() ? drives_.current / spec : spec;
    // The first printout of a run empties the printer file and later ones append, so the file
    // holds every printout since the run began; printerUsed_ is set for pipes and devices too.
    state->fp = std::fopen(state->path.c_str(), printerUsed_ ? "ab" : "wb");
    if (!state->fp) Fail(ErrorKind::kDeviceUnavailable);  // a missing folder, a folder, no rights
    state->printoutStart = state->Size();
  }
  if (state->fp) std::setvbuf(state->fp, nullptr, _IONBF, 0);
  printerUsed_ = true;
  open_[number] = std::move(state);
}

void DosFiles::BatchSync(int number) {
  OpenFileState& state = Get(number);
  // Files without a replacement (input, append, random, device and printer) are left as they are.
  if (state.replacement) state.replacement->SetSyncPolicy(SyncPolicy::kBatched);
}

void DosFiles::CloseFile(int number) {
  const auto it = open_.find(number);
  if (it == open_.end()) return;
  // The entry leaves open_ before Commit or FinishPrintout can raise an error, so the number is
  // free again either way and the state is destroyed on leaving.
  const std::unique_ptr<OpenFileState> state = std::move(it->second);
  open_.erase(it);
  if (state->replacement) state->replacement->Commit();
  if (state->printer) state->FinishPrintout();
}

void DosFiles::CloseAll() {
  // Each pass closes the lowest open number; CloseFile removes the entry before anything can
  // throw, so the loop always ends.
  while (!open_.empty()) {
    try {
      CloseFile(open_.begin()->first);
    } catch (const DosError&) {
      // The old file stays; the caller is already on its way out of an error.
    }
  }
}

void DosFiles::AbandonAll() {
  // Destroying the states skips Commit and FinishPrintout; a printer command is still waited for
  // by the destructor, but its result is not checked.
  open_.clear();  // an uncommitted replacement removes its temporary
}

void DosFiles::WriteFields(int number, const std::vector<FieldValue>& items) {
  std::string line;
  // Items are joined by commas with none at the end; an empty list writes just a line end.
  for (std::size_t i = 0; i < items.size(); ++i) line += (i ? "," : "") + Quoted(items[i]);
  WriteLineTo(number, line);
}

void DosFiles::WriteLineTo(int number, std::string_view text) {
  // Every line ends in CR LF as in a DOS text file, whatever the host's own line ending.
  WriteBytes(number, std::string(text) + "\r\n");
}

void DosFiles::WriteBytes(int number, std::string_view bytes) {
  OpenFileState& s = Get(number);
  s.RequireMode(s.Writable());
  s.Write(bytes);
}

std::string DosFiles::ReadItem(int number) {
  OpenFileState& s = Get(number);
  s.RequireMode(s.mode == OpenMode::kInput);
  // Only spaces are skipped before an item; tabs and line ends are not.
  std::size_t i = s.pos;
  while (i < s.textEnd && s.data[i] == ' ') ++i;
  // Nothing but spaces left in the text is a read past the end.
  if (i >= s.textEnd) Fail(ErrorKind::kReadPastEnd);
  std::string item;
  if (s.data[i] == '"') {
    // A quoted item may hold commas and line ends; what follows its closing quote
    // up to the separator is dropped.
    const std::size_t close = std::min(s.data.find('"', i + 1), s.textEnd);
    // A quote without a closing one takes the rest of the text. Example: "A,B"x,C gives the item
    // A,B, drops x, and the next item is C.
    item = s.data.substr(i + 1, close - i - 1);
    i = std::min(s.data.find_first_of(",\r\n", close + 1), s.textEnd);
  } else {
    // An unquoted item keeps its trailing spaces: "12 ,3" gives "12 ".
    const std::size_t sep = std::min(s.data.find_first_of(",\r\n", i), s.textEnd);
    item = s.data.substr(i, sep - i);
    i = sep;
  }
  s.pos = s.SkipSeparator(i);
  return item;
}

double DosFiles::ReadNumber(int number) {
  return NumberValue(ReadItem(number));
}

std::string DosFiles::ReadLineFrom(int number) {
  OpenFileState& s = Get(number);
  s.RequireMode(s.mode == OpenMode::kInput);
  if (s.AtTextEnd()) Fail(ErrorKind::kReadPastEnd);
  // The CR before an LF is removed only when an LF was found; a last line without one runs to
  // textEnd as it stands.
  const std::size_t lf = std::min(s.data.find('\n', s.pos), s.textEnd);
  std::size_t end = lf;
  if (lf < s.textEnd && end > s.pos && s.data[end - 1] == '\r') --end;
  std::string line = s.data.substr(s.pos, end - s.pos);
  s.pos = lf < s.textEnd ? lf + 1 : lf;
  return line;
}

std::string DosFiles::ReadBytes(int number, std::size_t n) {
  OpenFileState& s = Get(number);
  s.RequireMode(s.mode == OpenMode::kInput);
  // The limit is data.size(), not textEnd, so a final Ctrl-Z can be read here; pos never passes
  // data.size(), so the subtraction cannot wrap.
  if (n > s.data.size() - s.pos) Fail(ErrorKind::kReadPastEnd);
  std::string bytes = s.data.substr(s.pos, n);
  s.pos += n;
  return bytes;
}

bool DosFiles::EndOfFile(int number) {
  OpenFileState& s = Get(number);
  // Input ends at textEnd; random and append files compare the stream position with the file size.
  if (s.mode == OpenMode::kInput) return s.AtTextEnd();
  if (s.replacement) return true;  // output only grows at its end
  // A printer or a pipe always reports the end.
  return s.printer || s.pipe || std::ftell(s.fp) >= s.Size();
}

std::string DosFiles::ReadRecord(int number, long record) {
  OpenFileState& s = Get(number);
  s.RequireMode(s.Random() && record >= 1);
  // The buffer starts as zero bytes, so a short read past the end leaves zeros: record length 128,
  // a 200-byte file, record 2 reads 72 bytes and 56 zeros.
  std::string bytes(static_cast<std::size_t>(s.recordLength), '\0');
  // Record n starts at (n - 1) * recordLength bytes; record 3 of length 128 starts at byte 256.
  if (std::fseek(s.fp, (record - 1) * s.recordLength, SEEK_SET) != 0) FailErrno(errno);
  std::fread(bytes.data(), 1, bytes.size(), s.fp);
  if (std::ferror(s.fp)) {
    std::clearerr(s.fp);
    FailErrno(errno);
  }
  // The end-of-file flag of a short read is cleared, so a later write or read on the stream starts
  // clean.
  std::clearerr(s.fp);
  return bytes;
}

void DosFiles::WriteRecord(int number, long record, std::string_view data) {
  OpenFileState& s = Get(number);
  s.RequireMode(s.mode == OpenMode::kRandom && record >= 1);
  // Data is cut to the record length, then padded with spaces: "AB" into a 4-byte record becomes
  // "AB  ".
  std::string bytes(data.substr(0, static_cast<std::size_t>(s.recordLength)));
  bytes.resize(static_cast<std::size_t>(s.recordLength), ' ');
  if (std::fseek(s.fp, (record - 1) * s.recordLength, SEEK_SET) != 0) FailErrno(errno);
  // Write keeps the position just set, because its own seek goes to the current position.
  s.Write(bytes);
}

std::uint16_t DosFiles::FileLastWriteDate(int number) {
  OpenFileState& s = Get(number);
  struct stat info {};
  // An open stream is asked through its descriptor; input files, output replacements and printers
  // through their path.
  const int rc = s.fp ? fstat(fileno(s.fp), &info) : stat(s.path.c_str(), &info);
  // For output not yet committed, stat finds the old file when there is one and gives its date;
  // only when there is none is today's date used.
  if (rc != 0 && s.replacement) {  // a new file not yet in place: written today
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return PackDosDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
  }
  if (rc != 0) FailErrno(errno);
  std::tm local{};
  // The modification time is taken in local time, then packed with PackDosDate.
  localtime_r(&info.st_mtime, &local);
  return PackDosDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

}  // namespace tess
