/*
 * Types the keys of a key file into the program, one key each time it waits. The constructor opens
 * the file; NextRecord fetches the next record that has a key, together with its repeat count;
 * NextKey hands out either the whole key or one byte of a longer key string. Wait pushes that key
 * into the keyboard queue, but only when the queue is empty. When the records run out, Wait sleeps
 * the timeout if holdAtEnd is set, or else throws ProgramExit with status 3.
 */
#include "platform/headless_frontend.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "platform/errors.h"
#include "platform/machine.h"

namespace tess {

namespace {

// A single byte, or byte 0 plus a scan code, is typed as one press; any longer key is typed one
// byte at a time.
bool IsSingleKey(const std::string& key) {
  return key.size() == 1 || (key.size() == 2 && key[0] == '\0');
}

}  // namespace

HeadlessFrontend::HeadlessFrontend(const std::optional<std::filesystem::path>& keyFile,
                                   bool holdAtEnd)
    : holdAtEnd_(holdAtEnd) {
  if (!keyFile) return;
  std::error_code ec;
  file_ = std::make_unique<KeyRecordFile>(*keyFile);
  if (!file_->IsOpen() || std::filesystem::is_directory(*keyFile, ec)) {
    throw std::runtime_error("tessary: cannot read the key file " + keyFile->string());
  }
}

// Moves to the next record with something to type; false at the end.
bool HeadlessFrontend::NextRecord() {
  while (file_) {
    auto line = file_->Next();
    if (!line) {
      // With the file dropped, later calls return false at once without reading again.
      file_.reset();
      break;
    }
    if (line->key.empty()) continue;
    key_ = std::move(line->key);
    UnescapeStoredKey(key_);
    presses_ = RepeatCount(line->rest);
    char_ = 0;
    return true;
  }
  return false;
}

std::optional<std::string> HeadlessFrontend::NextKey() {
  if (presses_ == 0 && !NextRecord()) return std::nullopt;
  if (IsSingleKey(key_)) {
    --presses_;
    return key_;
  }
  // For example, key "abc" with 2 presses gives a, b, c, a, b, c, and then the next record.
  std::string key(1, key_[char_]);
  if (++char_ == key_.size()) {
    char_ = 0;
    --presses_;
  }
  return key;
}

void HeadlessFrontend::Wait(Machine& m, int timeoutMs) {
  // Keys still queued are left for the program to take first, so only one key is added per wait.
  if (!m.keyboard.Empty()) return;
  auto key = NextKey();
  if (!key && holdAtEnd_) {
    if (!holdAnnounced_) {
      std::fprintf(stderr, "tessary: the key file is used up; waiting for SIGTERM or SIGINT\n");
      holdAnnounced_ = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
    return;
  }
  if (!key) throw ProgramExit{3};
  m.keyboard.Push(std::move(*key));
}

}  // namespace tess
