// The host's audio device as the PC speaker.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <cstdio>
#include <span>

#include "platform/sdl/quiet_stderr.h"

namespace tess {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Slack for the device's own latency before a foreground wait gives up.
constexpr double kWaitSlackSeconds = 0.5;

}  // namespace

SdlAudio::SdlAudio() : wave_(kSampleRate) {}

bool SdlAudio::Open() {
  tried_ = true;
  // Sound back ends report every device they try and miss on the terminal.
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystemUp_ = true;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = &SdlAudio::Fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts to whatever the hardware wants.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return false;
  bufferMs_ = 1000 * have.samples / kSampleRate + 1;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

SdlAudio::~SdlAudio() {
  QuietStderr quiet;
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Fill(void* self, std::uint8_t* stream, int bytes) {
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  static_cast<SdlAudio*>(self)->wave_.Render(
      std::span<std::int16_t>(samples, static_cast<std::size_t>(bytes) / 2));
}

void SdlAudio::Play(const std::vector<Tone>& tones, bool foreground) {
  if (tones.empty()) return;
  if (!tried_ && !Open()) {
    std::fprintf(stderr, "tessary: no sound (%s); playing silently\n", SDL_GetError());
  }
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  wave_.Add(tones);
  SDL_UnlockAudioDevice(device_);
  if (foreground) WaitUntilPlayed();
}

double SdlAudio::QueuedSeconds() {
  SDL_LockAudioDevice(device_);
  double seconds = wave_.QueuedSeconds();
  SDL_UnlockAudioDevice(device_);
  return seconds;
}

// Bounded by the length of what is queued, so a stalled device cannot hang us.
void SdlAudio::WaitUntilPlayed() {
  const Uint64 start = SDL_GetTicks64();
  const Uint64 limit = start + static_cast<Uint64>((QueuedSeconds() + kWaitSlackSeconds) * 1000);
  while (QueuedSeconds() > 0 && SDL_GetTicks64() < limit) SDL_Delay(5);
  // The device still holds the last buffer it took.
  SDL_Delay(static_cast<Uint32>(bufferMs_));
}

}  // namespace tess
