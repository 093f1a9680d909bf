// A small client of an X server, for the window tests: finds a window by its
// title, moves the pointer, reads whether a pointer shape is shown, sends keys.
#pragma once

#include <memory>
#include <string>

namespace e2e {

class XClient {
 public:
  explicit XClient(const std::string& display);  // not connected() when that fails
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  bool connected() const;
  // The title of the first top-level window whose title starts with `prefix` ("" when none).
  std::string TitleOf(const std::string& prefix);
  // Moves the pointer to (x, y) inside that window; false when there is no such window.
  bool PointerTo(const std::string& prefix, int x, int y);
  // Whether the pointer shape at the pointer has any visible pixel.
  bool PointerVisible();
  // Presses and releases the Print Screen key in that window.
  bool PressPrintScreen(const std::string& prefix);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace e2e
