// The window front end: shows the adapter's picture, takes the host's keys
// and plays the speaker through the host's audio device.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/frontend.h"
#include "platform/window_module.h"

namespace tess {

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
  void FollowTitle(std::function<std::string()> title) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tess
