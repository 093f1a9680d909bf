// A front end with no window: keys come from a key file in the macro-file
// layout, one key each time the program waits; sound goes nowhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/frontend.h"

namespace tess {

// One record of a key file: a key (or a typed line) and how often it is typed.
struct KeyRecord {
  std::string key;
  std::uint64_t count = 1;
  bool operator==(const KeyRecord&) const = default;
};

// Splits key-file bytes into records: the key is every byte up to "|", the
// count the rest of the line up to the carriage return.
std::vector<KeyRecord> ParseKeyFile(const std::string& bytes);

class HeadlessFrontend : public Frontend {
 public:
  // Throws std::runtime_error when a named key file cannot be read.
  // holdAtEnd: a used-up key file leaves the program waiting, as a window would,
  // until SIGTERM or SIGINT ends it (quit_request.h), instead of ending it.
  explicit HeadlessFrontend(const std::optional<std::filesystem::path>& keyFile = std::nullopt,
                            bool holdAtEnd = false);

  void Poll(Machine&) override {}
  // Types the next key when none is waiting; ends the program (status 3) when
  // the key file is used up, or with holdAtEnd sleeps the timeout.
  void Wait(Machine& m, int timeoutMs) override;
  AudioSink& Audio() override { return audio_; }

 private:
  std::optional<std::string> NextKey();

  std::vector<KeyRecord> records_;
  std::size_t record_ = 0;
  std::uint64_t typed_ = 0;  // presses of the current record done so far
  std::size_t char_ = 0;     // position within a typed line
  bool holdAtEnd_ = false;
  bool holdAnnounced_ = false;
  SilentAudio audio_;
};

}  // namespace tess
