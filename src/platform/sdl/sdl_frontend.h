// The window front end: shows the adapter's picture, takes the host's keys
// and plays the speaker through the host's audio device.
#pragma once

#include <memory>

#include "platform/frontend.h"

namespace tess {

// Where the 640 x 200 picture lands in a window of the given size.
struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Whole dots: each picture dot is k pixels wide and the integer nearest 2.4 k
// high, the largest k that fits, centred; so the picture keeps about the 4:3
// monitor shape with no uneven rows. A window too small even for k = 1 gets a
// scaled-down 4:3 picture.
PictureRect FitPicture(int windowWidth, int windowHeight);

class SdlFrontend : public Frontend {
 public:
  // Throws std::runtime_error with a one-line message when no window can be opened.
  SdlFrontend();
  ~SdlFrontend() override;
  SdlFrontend(const SdlFrontend&) = delete;
  SdlFrontend& operator=(const SdlFrontend&) = delete;

  void Poll(Machine& m) override;
  void Wait(Machine& m, int timeoutMs) override;
  AudioSink& Audio() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tess
