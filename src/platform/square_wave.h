// Square-wave synthesis of speaker tones for an audio device.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "platform/sound.h"

namespace tess {

// Turns queued tones into 16-bit mono samples the way the PC speaker sounds
// them: a square wave, with short ramps at tone edges so they do not click.
class SquareWave {
 public:
  explicit SquareWave(int sampleRate, std::int16_t amplitude = 3000)
      : rate_(sampleRate), amplitude_(amplitude) {}

  void Add(const std::vector<Tone>& tones);
  // Fills out with the next samples; silence once every tone has been rendered.
  void Render(std::span<std::int16_t> out);
  bool Idle() const { return pending_.empty(); }
  double QueuedSeconds() const;

 private:
  struct Pending {
    double frequencyHz;
    long samples;
    long done = 0;
  };
  std::int16_t Sample(Pending& tone);

  int rate_;
  std::int16_t amplitude_;
  std::deque<Pending> pending_;
  double addedSeconds_ = 0;  // everything ever added, to cut tones at whole samples
  long addedSamples_ = 0;
  double phase_ = 0;  // 0-1 through the current period
};

}  // namespace tess
