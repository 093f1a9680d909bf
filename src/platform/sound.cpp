// Speaker services and the music-string language.
#include "platform/sound.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/errors.h"

namespace tess {
namespace {

constexpr int kLowestOctave = 0;
constexpr int kHighestOctave = 6;
constexpr int kHighestNote = 84;  // B of the top octave; note 1 is C of octave 0
constexpr int kNoteOfA440 = 58;   // A of octave 4, octave 4 beginning at middle C
constexpr double kTicksPerSecond = 18.2;

[[noreturn]] void BadMusic() {
  throw DosError(ErrorKind::kInvalidCall, "bad music string");
}

// Semitones above C of the letters A-G.
int SemitoneOf(char letter) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};
  return kSemitones[letter - 'A'];
}

double FrequencyOfNote(int note) {
  return 440.0 * std::pow(2.0, (note - kNoteOfA440) / 12.0);
}

// Reads one music string against a copy of the state, so that a string that
// fails part-way leaves both the speaker and the state untouched.
class MusicParser {
 public:
  MusicParser(std::string_view text, const MusicState& state) : text_(text), state_(state) {}

  std::vector<Tone> Run() {
    while (char c = Next()) Command(c);
    return std::move(tones_);
  }
  const MusicState& state() const { return state_; }

 private:
  // The next non-blank character in upper case, or 0 at the end.
  char Peek() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    if (pos_ == text_.size()) return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_])));
  }
  char Next() {
    char c = Peek();
    if (c) ++pos_;
    return c;
  }
  bool PeekDigit() { return std::isdigit(static_cast<unsigned char>(Peek())) != 0; }

  // A number that must be there and lie in [low, high].
  int Number(int low, int high) {
    if (!PeekDigit()) BadMusic();
    long value = 0;
    while (PeekDigit()) value = std::min(value * 10 + (Next() - '0'), 1'000'000L);
    if (value < low || value > high) BadMusic();
    return static_cast<int>(value);
  }
  int OptionalLength() { return PeekDigit() ? Number(1, 64) : state_.noteLength; }
  int Dots() {
    int dots = 0;
    while (Peek() == '.') Next(), ++dots;
    return dots;
  }

  void Command(char c) {
    switch (c) {
      case 'A':
      case 'B':
      case 'C':
      case 'D':
      case 'E':
      case 'F':
      case 'G':
        return Letter(c);
      case 'N':
        return Numbered();
      case 'P': {
        int length = Number(1, 64);
        return Rest(Seconds(length, Dots()));
      }
      case 'O':
        state_.octave = Number(kLowestOctave, kHighestOctave);
        return;
      case '<':
        state_.octave = std::max(state_.octave - 1, kLowestOctave);
        return;
      case '>':
        state_.octave = std::min(state_.octave + 1, kHighestOctave);
        return;
      case 'L':
        state_.noteLength = Number(1, 64);
        return;
      case 'T':
        state_.tempo = Number(32, 255);
        return;
      case 'M':
        return Mode(Next());
      default:
        BadMusic();
    }
  }

  void Letter(char letter) {
    int note = state_.octave * 12 + SemitoneOf(letter) + 1;
    char mark = Peek();
    if (mark == '#' || mark == '+')
      Next(), ++note;
    else if (mark == '-')
      Next(), --note;
    // C flat of the lowest octave and B sharp of the highest have no tone.
    if (note < 1 || note > kHighestNote) BadMusic();
    int length = OptionalLength();
    Sounding(note, Seconds(length, Dots()));
  }

  void Numbered() {
    int note = Number(0, kHighestNote);
    double seconds = Seconds(state_.noteLength, Dots());
    if (note == 0) return Rest(seconds);
    Sounding(note, seconds);
  }

  void Mode(char c) {
    switch (c) {
      case 'F':
        state_.background = false;
        return;
      case 'B':
        state_.background = true;
        return;
      case 'N':
        state_.articulation = 7.0 / 8.0;
        return;
      case 'L':
        state_.articulation = 1.0;
        return;
      case 'S':
        state_.articulation = 3.0 / 4.0;
        return;
      default:
        BadMusic();
    }
  }

  // A whole note lasts four quarter notes; each dot adds half the previous addition.
  double Seconds(int length, int dots) const {
    double added = 240.0 / (state_.tempo * length);
    double total = added;
    for (int i = 0; i < dots; ++i) total += (added /= 2);
    return total;
  }

  void Sounding(int note, double seconds) {
    double sounding = seconds * state_.articulation;
    tones_.push_back({FrequencyOfNote(note), sounding});
    Rest(seconds - sounding);
  }
  void Rest(double seconds) {
    if (seconds > 0) tones_.push_back({0, seconds});
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  MusicState state_;
  std::vector<Tone> tones_;
};

}  // namespace

std::vector<Tone> ParseMusic(std::string_view music, MusicState& state) {
  MusicParser parser(music, state);
  std::vector<Tone> tones = parser.Run();
  state = parser.state();
  return tones;
}

void Sound::Beep() {
  sink_->Play({{800, 0.25}}, true);
}

void Sound::PlayTone(double frequencyHz, double ticks) {
  // Written as "not inside" so that NaN is refused too.
  if (!(frequencyHz >= 37 && frequencyHz <= 32767 && ticks >= 0 && ticks <= 65535))
    throw DosError(ErrorKind::kInvalidCall, "bad tone");
  if (ticks == 0) return;
  sink_->Play({{frequencyHz, ticks / kTicksPerSecond}}, true);
}

void Sound::PlayNotes(std::string_view music) {
  std::vector<Tone> tones = ParseMusic(music, music_);
  if (!tones.empty()) sink_->Play(tones, !music_.background);
}

}  // namespace tess
