// The program as the fuzz targets meet it: a machine with no window on the
// process's fuzz folder, and an App as start-up leaves it in screen mode 1,
// with the shipped text table and every tool registered.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/frontend.h"
#include "platform/machine.h"
#include "shell/app.h"

namespace tess::fuzz {

class FuzzApp {
 public:
  FuzzApp();
  App& app() { return *app_; }
  Machine& machine() { return *machine_; }
  // Queues keys as typed; a line and Enter.
  void Press(std::initializer_list<std::string> keys);
  void Type(const std::string& line);
  // Runs a reader; the ends it may take on bad input (a reported error, an
  // abandoned command, the program ending when the keys run out) end it quietly.
  template <typename F>
  void Run(F&& reader) {
    try {
      reader(app());
    } catch (...) {
      EndQuietly();
    }
  }

 private:
  // Rethrows what is not one of the expected ends, so that the fuzzer sees it.
  static void EndQuietly();

  NullFrontend frontend_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<App> app_;
};

}  // namespace tess::fuzz
