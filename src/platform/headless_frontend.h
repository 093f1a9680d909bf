// A front end with no window: keys come from a key file in the macro-file
// layout, one key each time the program waits; sound goes nowhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/frontend.h"
#include "platform/key_records.h"

namespace tess {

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

  bool NextRecord();

  std::unique_ptr<KeyRecordFile> file_;  // read as the keys are typed
  std::string key_;                      // the current record's key
  std::uint64_t presses_ = 0;            // presses of it still to type
  std::size_t char_ = 0;                 // position within a typed line
  bool holdAtEnd_ = false;
  bool holdAnnounced_ = false;
  SilentAudio audio_;
};

}  // namespace tess
