// The host's audio device as the PC speaker.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sound.h"
#include "platform/square_wave.h"

namespace tess {

// Plays tones on the default SDL audio device, opened when the first tone is
// asked for. When no device can be opened it stays silent and says so once:
// sound is never worth stopping the program for.
class SdlAudio : public AudioSink {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Play(const std::vector<Tone>& tones, bool foreground) override;
  bool IsOpen() const { return device_ != 0; }

 private:
  bool Open();
  static void Fill(void* self, std::uint8_t* stream, int bytes);
  double QueuedSeconds();
  void WaitUntilPlayed();

  bool subsystemUp_ = false;
  bool tried_ = false;
  std::uint32_t device_ = 0;
  int bufferMs_ = 0;
  SquareWave wave_;
};

}  // namespace tess
