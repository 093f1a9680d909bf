// Error kinds raised by the machine services and the program-exit signal.
#pragma once

#include <stdexcept>
#include <string>

namespace tess {

// The numeric codes are the ones the original platform reported; the program's
// recovery table is keyed on them, so they must not change.
enum class ErrorKind : int {
  kInvalidCall = 5,
  kOutOfMemory = 7,
  kDivisionByZero = 11,
  kOutOfTextSpace = 14,
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kFileAlreadyExists = 58,
  kDiskFull = 61,
  kReadPastEnd = 62,
  kBadFileName = 64,
  kTooManyFiles = 67,
  kDeviceUnavailable = 68,
  kWriteProtected = 70,
  kDriveNotReady = 71,
  kMediaError = 72,
};

// Thrown by a failing service; the call that throws has had no effect.
class DosError : public std::runtime_error {
 public:
  explicit DosError(ErrorKind kind, const std::string& what = {})
      : std::runtime_error(what.empty() ? "error " + std::to_string(static_cast<int>(kind)) : what),
        kind_(kind) {}
  ErrorKind kind() const { return kind_; }
  int code() const { return static_cast<int>(kind_); }

 private:
  ErrorKind kind_;
};

// Thrown to end the program from deep inside (exit commands, a used-up key file).
struct ProgramExit {
  int status = 0;
};

}  // namespace tess
