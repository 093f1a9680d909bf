/*
 * Checks the music-string parser and the Sound front end. ParseMusic turns a string into Tones,
 * each a frequency and a duration in seconds, with 0 Hz meaning silence. It carries tempo, length,
 * octave and the background flag across calls in a MusicState, and a bad string raises
 * kInvalidCall without changing that state. Sound passes Tones from Beep, PlayTone and PlayNotes
 * to an AudioSink's Play together with a foreground flag. RecordingSink keeps those calls for
 * inspection.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/errors.h"

namespace tess {
namespace {

// Sums the durations of sounding and silent tones alike.
double Total(const std::vector<Tone>& tones) {
  double seconds = 0;
  for (const Tone& t : tones) seconds += t.seconds;
  return seconds;
}

// A fresh MusicState for each call, so every string starts from the default settings.
std::vector<Tone> Parse(std::string_view music) {
  MusicState state;
  return ParseMusic(music, state);
}

struct PitchCase {
  const char* music;
  double hz;
};

class MusicPitch : public testing::TestWithParam<PitchCase> {};

// N counts semitones from N1 = C of octave 0, so N58 is A of octave 4. A sharp or flat can cross
// into the next octave, as C- gives B3. < and > stop at octaves 0 and 6. Spaces and case are
// ignored, and a later O overrides an earlier one.
TEST_P(MusicPitch, FirstToneHasEqualTemperedFrequency) {
  std::vector<Tone> tones = Parse(GetParam().music);
  ASSERT_FALSE(tones.empty());
  EXPECT_NEAR(tones[0].frequencyHz, GetParam().hz, 0.01) << GetParam().music;
}

// Octave 4 begins at middle C, so its A is 440 Hz.
INSTANTIATE_TEST_SUITE_P(
    Notes, MusicPitch,
    testing::Values(PitchCase{"A", 440}, PitchCase{"C", 261.63}, PitchCase{"O3A", 220},
                    PitchCase{"o3 a", 220}, PitchCase{"O0C", 16.35}, PitchCase{"O6B", 1975.53},
                    PitchCase{"A#", 466.16}, PitchCase{"A+", 466.16}, PitchCase{"B-", 466.16},
                    PitchCase{"C-", 246.94}, PitchCase{"B#", 523.25}, PitchCase{"N58", 440},
                    PitchCase{"N1", 16.35}, PitchCase{"N84", 1975.53}, PitchCase{"<A", 220},
                    PitchCase{">A", 880}, PitchCase{"O0<<A", 27.5}, PitchCase{"O6>>A", 1760},
                    PitchCase{"O2 O5 A", 880}));

struct LengthCase {
  const char* music;
  double seconds;
};

class MusicLength : public testing::TestWithParam<LengthCase> {};

// A note lasts 240 / (tempo * length) seconds, and each dot adds half of what the previous step
// added. For example, T60C gives 240 / 240 = 1.0 and C4.. gives 0.5 * 1.75 = 0.875. N0 and P use
// the same rule, and a space may separate a note from its length.
TEST_P(MusicLength, WholeStringLastsItsLength) {
  EXPECT_NEAR(Total(Parse(GetParam().music)), GetParam().seconds, 1e-9) << GetParam().music;
}

// Tempo 120 and length 4 to start with: a quarter note is half a second.
INSTANTIATE_TEST_SUITE_P(
    Lengths, MusicLength,
    testing::Values(LengthCase{"C", 0.5}, LengthCase{"C8", 0.25}, LengthCase{"C1", 2.0},
                    LengthCase{"C4.", 0.75}, LengthCase{"C4..", 0.875}, LengthCase{"C.", 0.75},
                    LengthCase{"C#16", 0.125}, LengthCase{"T60C", 1.0}, LengthCase{"L8CD", 0.5},
                    LengthCase{"T255C64", 240.0 / (255 * 64)}, LengthCase{"T32L1C", 7.5},
                    LengthCase{"P4", 0.5}, LengthCase{"P2.", 1.5}, LengthCase{"N0", 0.5},
                    LengthCase{"L2N60.", 1.5}, LengthCase{"C 8", 0.25}, LengthCase{"", 0}));

// Normal articulation sounds 7/8 of the note and rests 1/8 (0.4375 + 0.0625). Staccato sounds 3/4,
// and legato gives one tone with no rest. A later articulation setting replaces an earlier one.
TEST(ParseMusic, ArticulationSplitsNoteIntoSoundAndRest) {
  struct Case {
    const char* music;
    std::vector<double> seconds;
  } cases[] = {{"C", {0.4375, 0.0625}},
               {"MNC", {0.4375, 0.0625}},
               {"MLC", {0.5}},
               {"MSC", {0.375, 0.125}},
               {"MS ML C", {0.5}}};
  for (const Case& c : cases) {
    std::vector<Tone> tones = Parse(c.music);
    ASSERT_EQ(tones.size(), c.seconds.size()) << c.music;
    for (std::size_t i = 0; i < tones.size(); ++i)
      EXPECT_DOUBLE_EQ(tones[i].seconds, c.seconds[i]) << c.music << " tone " << i;
    EXPECT_GT(tones[0].frequencyHz, 0) << c.music;
    if (tones.size() == 2) {
      EXPECT_EQ(tones[1].frequencyHz, 0) << c.music;
    }
  }
}

// P8 lasts 240 / (120 * 8) = 0.25 s and N0 takes the default length of 0.5 s. Legato keeps E to a
// single tone, so the string yields exactly four tones.
TEST(ParseMusic, PausesAndNoteZeroAreSingleRests) {
  std::vector<Tone> tones = Parse("P8 N0 ML E P4");
  ASSERT_EQ(tones.size(), 4u);
  EXPECT_EQ(tones[0].frequencyHz, 0);
  EXPECT_DOUBLE_EQ(tones[0].seconds, 0.25);
  EXPECT_EQ(tones[1].frequencyHz, 0);
  EXPECT_DOUBLE_EQ(tones[1].seconds, 0.5);
  EXPECT_NEAR(tones[2].frequencyHz, 329.63, 0.01);
  EXPECT_EQ(tones[3].frequencyHz, 0);
}

// A string of settings alone produces no tones but updates the state. The later A then uses octave
// 2 (110 Hz), and L8 at T60 gives 0.5 s, which staccato splits into 0.375 + 0.125. >> raises
// octave 2 to 4.
TEST(ParseMusic, SettingsPersistAcrossCallsThroughState) {
  MusicState state;
  EXPECT_TRUE(ParseMusic("T60 L8 O2 MS MF", state).empty());
  EXPECT_EQ(state.tempo, 60);
  EXPECT_EQ(state.noteLength, 8);
  EXPECT_EQ(state.octave, 2);
  EXPECT_FALSE(state.background);
  std::vector<Tone> tones = ParseMusic("A", state);
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_NEAR(tones[0].frequencyHz, 110, 0.01);
  EXPECT_DOUBLE_EQ(tones[0].seconds, 0.375);
  EXPECT_DOUBLE_EQ(Total(tones), 0.5);
  ParseMusic(">>MB", state);
  EXPECT_EQ(state.octave, 4);
  EXPECT_TRUE(state.background);
}

class BadMusic : public testing::TestWithParam<const char*> {};

// The defaults checked here (length 4, background true) come from a fresh MusicState, so any
// partial update before the error would show.
TEST_P(BadMusic, RaisesInvalidCallAndChangesNothing) {
  MusicState state;
  state.octave = 3;
  state.tempo = 90;
  try {
    ParseMusic(GetParam(), state);
    FAIL() << "accepted " << GetParam();
  } catch (const DosError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::kInvalidCall);
  }
  EXPECT_EQ(state.octave, 3);
  EXPECT_EQ(state.tempo, 90);
  EXPECT_EQ(state.noteLength, 4);
  EXPECT_TRUE(state.background);
}

// The valid settings come first in some cases to show they are dropped too.
INSTANTIATE_TEST_SUITE_P(Strings, BadMusic,
                         testing::Values("H", "O5 L8 T200 MF C0", "C65", "O7", "O", "O-1", "L0",
                                         "L65", "L", "T31", "T256", "T99999999999999", "N85", "N",
                                         "P0", "P", "P65", "MX", "M", "XA$;", "O=N;", "C$", "O0C-",
                                         "O6B#", "C!", "4", ".", "C;", "C,D"));

struct Played {
  std::vector<Tone> tones;
  bool foreground;
};

// Stores each Play call so tests can count the calls and inspect their tones and foreground flag.
class RecordingSink : public AudioSink {
 public:
  void Play(const std::vector<Tone>& tones, bool foreground) override {
    calls.push_back({tones, foreground});
  }
  std::vector<Played> calls;
};

TEST(Sound, BeepIsShortForegroundTone) {
  RecordingSink sink;
  Sound(sink).Beep();
  ASSERT_EQ(sink.calls.size(), 1u);
  ASSERT_EQ(sink.calls[0].tones.size(), 1u);
  EXPECT_EQ(sink.calls[0].tones[0].frequencyHz, 800);
  EXPECT_DOUBLE_EQ(sink.calls[0].tones[0].seconds, 0.25);
  EXPECT_TRUE(sink.calls[0].foreground);
}

// Ticks become seconds by dividing by 18.2, so 18.2 ticks last exactly 1 s. A duration of zero
// produces no sink call, which leaves three calls.
TEST(Sound, PlayToneTurnsTicksIntoSeconds) {
  RecordingSink sink;
  Sound sound(sink);
  sound.PlayTone(50, 4);
  sound.PlayTone(37, 18.2);
  sound.PlayTone(32767, 1);
  sound.PlayTone(440, 0);  // no time, no sound
  ASSERT_EQ(sink.calls.size(), 3u);
  EXPECT_EQ(sink.calls[0].tones[0].frequencyHz, 50);
  EXPECT_DOUBLE_EQ(sink.calls[0].tones[0].seconds, 4 / 18.2);
  EXPECT_DOUBLE_EQ(sink.calls[1].tones[0].seconds, 1.0);
  EXPECT_EQ(sink.calls[2].tones[0].frequencyHz, 32767);
  for (const Played& p : sink.calls) EXPECT_TRUE(p.foreground);
}

TEST(Sound, PlayToneRefusesOutOfRangeValues) {
  RecordingSink sink;
  Sound sound(sink);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Frequencies must lie in 37 to 32767 Hz and ticks in 0 to 65535, and NaN is refused. The {0, 0}
  // case shows the frequency is checked even when the duration is zero.
  const std::pair<double, double> bad[] = {{36.9, 1}, {32768, 1},   {0, 0},   {-440, 1},
                                           {440, -1}, {440, 65536}, {nan, 1}, {440, nan}};
  for (auto [hz, ticks] : bad) {
    try {
      sound.PlayTone(hz, ticks);
      ADD_FAILURE() << "accepted " << hz << " Hz for " << ticks << " ticks";
    } catch (const DosError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::kInvalidCall);
    }
  }
  EXPECT_TRUE(sink.calls.empty());
}

// Sound starts in background mode. Under normal articulation each of C and D becomes a sound plus
// a rest, giving 4 tones. MF persists into the next call, until MB switches back.
TEST(Sound, PlayNotesIsBackgroundUntilForegroundIsAsked) {
  RecordingSink sink;
  Sound sound(sink);
  sound.PlayNotes("C D");
  sound.PlayNotes("MF E");
  sound.PlayNotes("F");
  sound.PlayNotes("MB G");
  ASSERT_EQ(sink.calls.size(), 4u);
  EXPECT_EQ(sink.calls[0].tones.size(), 4u);
  EXPECT_FALSE(sink.calls[0].foreground);
  EXPECT_TRUE(sink.calls[1].foreground);
  EXPECT_TRUE(sink.calls[2].foreground);
  EXPECT_FALSE(sink.calls[3].foreground);
}

TEST(Sound, PlayNotesWithBadStringPlaysNothingAndKeepsState) {
  RecordingSink sink;
  Sound sound(sink);
  // O2 comes before the bad Q, yet the octave stays at 4 and nothing is played: parsing is
  // all-or-nothing.
  EXPECT_THROW(sound.PlayNotes("O2 C D Q"), DosError);
  EXPECT_TRUE(sink.calls.empty());
  EXPECT_EQ(sound.music().octave, 4);
  sound.PlayNotes("T200 O5");  // settings only: nothing to hand over
  EXPECT_TRUE(sink.calls.empty());
  EXPECT_EQ(sound.music().tempo, 200);
}

}  // namespace
}  // namespace tess
