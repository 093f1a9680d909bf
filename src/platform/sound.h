// Speaker services: beeps, tones and background music strings.
#pragma once

#include <string_view>
#include <vector>

namespace tess {

// One tone of the speaker; frequency 0 is a rest.
struct Tone {
  double frequencyHz = 0;
  double seconds = 0;
};

// Where tones are played: the window's audio device, or nowhere when headless.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // Queues tones to play in the background; foreground = wait until they end.
  virtual void Play(const std::vector<Tone>& tones, bool foreground) = 0;
};

class SilentAudio : public AudioSink {
 public:
  void Play(const std::vector<Tone>&, bool) override {}
};

// Music state that persists between PlayNotes calls (octave, length, tempo ...).
struct MusicState {
  int octave = 4;
  int noteLength = 4;
  int tempo = 120;
  double articulation = 7.0 / 8.0;  // MN; ML = 1, MS = 3/4
  bool background = true;           // MB; MF = foreground
};

// Parses a music string into tones; raises kind 5 on a bad string.
std::vector<Tone> ParseMusic(std::string_view music, MusicState& state);

class Sound {
 public:
  explicit Sound(AudioSink& sink) : sink_(&sink) {}
  void SetSink(AudioSink& sink) { sink_ = &sink; }
  void Beep();
  void PlayTone(double frequencyHz, double ticks);  // ticks of 1/18.2 s
  void PlayNotes(std::string_view music);
  MusicState& music() { return music_; }

 private:
  AudioSink* sink_;
  MusicState music_;
};

}  // namespace tess
