/*
 * Checks how SquareWave turns queued tones, each a frequency and a length in seconds, into 16-bit
 * samples. Lengths must add up without rounding loss, and a tone must play at the given level with
 * one rising edge per cycle. The edges of a tone are ramped, and a tone too high for the sample
 * rate comes out as silence. Each test queues tones with Add, then reads them back through Render
 * or QueuedSeconds.
 */
#include "platform/square_wave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace tess {
namespace {

// The buffer is prefilled with 12345, so any sample that Render leaves unwritten shows up as
// non-zero instead of passing as silence.
std::vector<std::int16_t> RenderAll(SquareWave& wave, std::size_t count) {
  std::vector<std::int16_t> out(count, 12345);
  wave.Render(out);
  return out;
}

TEST(SquareWave, RendersEachToneForItsDurationThenSilence) {
  // At 8000 samples a second, 0.5 s of 440 Hz fills samples 0-3999 and the 0.25 s rest fills
  // 4000-5999. Samples past the end of the queue must also be zero.
  SquareWave wave(8000, 1000);
  wave.Add({{440, 0.5}, {0, 0.25}});
  EXPECT_DOUBLE_EQ(wave.QueuedSeconds(), 0.75);
  std::vector<std::int16_t> out = RenderAll(wave, 7000);
  EXPECT_TRUE(wave.Idle());
  // Sample 2000 is mid-tone, well away from the ramped edges.
  EXPECT_EQ(std::abs(out[2000]), 1000);  // inside the tone: full level
  for (std::size_t i = 4000; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << "sample " << i;
}

TEST(SquareWave, KeepsFractionsOfSamplesSoShortNotesStayInTime) {
  // At 100 samples a second each third of a second is 33.33 samples. The total stays at 1.0 only
  // if the fractions are carried over instead of rounding each note to 33.
  SquareWave wave(100);
  wave.Add({{440, 1 / 3.0}, {440, 1 / 3.0}, {440, 1 / 3.0}});
  EXPECT_NEAR(wave.QueuedSeconds(), 1.0, 1e-9);
}

TEST(SquareWave, ProducesTheRequestedFrequency) {
  SquareWave wave(48000);
  wave.Add({{1000, 1.0}});
  std::vector<std::int16_t> out = RenderAll(wave, 48000);
  int rises = 0;
  // Counts negative-to-positive crossings, one per cycle, so one second at 1000 Hz gives about
  // 1000; the allowed error covers where the first cycle starts.
  for (std::size_t i = 1; i < out.size(); ++i) rises += out[i - 1] < 0 && out[i] > 0;
  EXPECT_NEAR(rises, 1000, 1);
}

TEST(SquareWave, RampsToneEdgesToAvoidClicks) {
  SquareWave wave(44100, 3000);
  wave.Add({{500, 0.1}});
  // 4410 samples is exactly the 0.1 s tone at 44100, so the first and last samples are the ramp
  // ends and sample 2205 is the middle.
  std::vector<std::int16_t> out = RenderAll(wave, 4410);
  EXPECT_LT(std::abs(out.front()), 100);
  EXPECT_LT(std::abs(out.back()), 100);
  EXPECT_EQ(std::abs(out[2205]), 3000);
}

TEST(SquareWave, TonesTooHighForTheRateAreSilent) {
  SquareWave wave(8000);
  wave.Add({{4000, 0.1}, {32767, 0.1}});
  for (std::int16_t s : RenderAll(wave, 1600)) ASSERT_EQ(s, 0);
}

}  // namespace
}  // namespace tess
