// Square-wave synthesis of speaker tones.
#include "platform/square_wave.h"

#include <algorithm>
#include <cmath>

namespace tess {
namespace {

constexpr double kRampSeconds = 0.002;

}  // namespace

void SquareWave::Add(const std::vector<Tone>& tones) {
  for (const Tone& tone : tones) {
    // Cutting at the rounded running total keeps a long string of short notes in time.
    addedSeconds_ += std::max(tone.seconds, 0.0);
    long end = std::lround(addedSeconds_ * rate_);
    long samples = end - addedSamples_;
    addedSamples_ = end;
    if (samples > 0) pending_.push_back({tone.frequencyHz, samples});
  }
}

std::int16_t SquareWave::Sample(Pending& tone) {
  long i = tone.done++;
  // Above half the sample rate a tone cannot be rendered; it was inaudible anyway.
  if (tone.frequencyHz <= 0 || tone.frequencyHz >= rate_ / 2.0) return 0;
  double ramp = std::min(kRampSeconds * rate_, tone.samples / 2.0);
  double gain = std::min({1.0, (i + 0.5) / ramp, (tone.samples - i - 0.5) / ramp});
  double level = phase_ < 0.5 ? amplitude_ : -amplitude_;
  phase_ += tone.frequencyHz / rate_;
  phase_ -= std::floor(phase_);
  return static_cast<std::int16_t>(std::lround(level * gain));
}

void SquareWave::Render(std::span<std::int16_t> out) {
  for (std::int16_t& sample : out) {
    if (pending_.empty()) {
      sample = 0;
      continue;
    }
    sample = Sample(pending_.front());
    if (pending_.front().done == pending_.front().samples) {
      pending_.pop_front();
      phase_ = 0;
    }
  }
}

double SquareWave::QueuedSeconds() const {
  long samples = 0;
  for (const Pending& tone : pending_) samples += tone.samples - tone.done;
  return static_cast<double>(samples) / rate_;
}

}  // namespace tess
