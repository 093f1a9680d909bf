// The window front end: shows the adapter's picture, takes the host's keys
// and plays the speaker through the host's audio device.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/frontend.h"
#include "platform/picture_scale.h"

namespace tess {

struct WindowOptions {
  PictureShape shape = PictureShape::kMonitor;
  bool fullScreen = false;
  int width = 0;  // 0 = as large as fits comfortably on the desktop
  int height = 0;
};

class SdlFrontend : public Frontend {
 public:
  // Throws std::runtime_error with a one-line message when no window can be opened.
  explicit SdlFrontend(const WindowOptions& options = {});
  ~SdlFrontend() override;
  SdlFrontend(const SdlFrontend&) = delete;
  SdlFrontend& operator=(const SdlFrontend&) = delete;

  void Poll(Machine& m) override;
  void Wait(Machine& m, int timeoutMs) override;
  AudioSink& Audio() override;
  // The window title follows what this returns (asked now and then).
  void SetTitleSource(std::function<std::string()> title);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tess
