// What the machine needs from a front end (window or headless).
#pragma once

#include <functional>
#include <string>

#include "platform/sound.h"

namespace tess {

class Machine;

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Takes in host events without waiting and shows changed video memory.
  virtual void Poll(Machine& m) = 0;
  // Waits until a key arrives or the timeout passes (the program is waiting for
  // a key). A headless front end types its next key here, or ends the program.
  virtual void Wait(Machine& m, int timeoutMs) = 0;
  virtual AudioSink& Audio() = 0;
  // A window's title follows what this returns (asked now and then); others ignore it.
  virtual void FollowTitle(std::function<std::string()> /*title*/) {}
};

// A front end with no window, no sound and no keys: waiting ends the program.
class NullFrontend : public Frontend {
 public:
  void Poll(Machine&) override {}
  void Wait(Machine& m, int timeoutMs) override;
  AudioSink& Audio() override { return audio_; }

 private:
  SilentAudio audio_;
};

}  // namespace tess
