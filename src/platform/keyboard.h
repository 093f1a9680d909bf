// The PC keyboard: key strings of one byte or byte 0 + scan code, a type-ahead
// queue, and the lock flags of BIOS byte 0x417.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace tess {

// Extended key string: byte 0 followed by the scan code.
inline std::string ExtendedKey(int scanCode) {
  return std::string{'\0', static_cast<char>(scanCode)};
}
// Scan code of an extended key string, 0 for a one-character key or none.
inline int ScanCodeOf(const std::string& key) {
  return (key.size() == 2 && key[0] == '\0') ? static_cast<unsigned char>(key[1]) : 0;
}

inline constexpr std::uint8_t kCapsLockFlag = 0x40;
inline constexpr std::uint8_t kNumLockFlag = 0x20;

class Keyboard {
 public:
  static constexpr std::size_t kTypeAhead = 64;

  void Push(std::string key) {
    if (queue_.size() < kTypeAhead) queue_.push_back(std::move(key));
  }
  bool Empty() const { return queue_.empty(); }
  std::size_t Size() const { return queue_.size(); }
  // "" when nothing waits.
  std::string Pop() {
    if (queue_.empty()) return {};
    std::string k = std::move(queue_.front());
    queue_.pop_front();
    return k;
  }
  const std::string& Front() const { return queue_.front(); }
  void Clear() { queue_.clear(); }

  std::uint8_t lockFlags() const { return lockFlags_; }
  void SetLockFlags(std::uint8_t f) { lockFlags_ = f; }
  bool CapsLock() const { return lockFlags_ & kCapsLockFlag; }
  bool NumLock() const { return lockFlags_ & kNumLockFlag; }

 private:
  std::deque<std::string> queue_;
  std::uint8_t lockFlags_ = 0;
};

}  // namespace tess
