#include "platform/headless_frontend.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <thread>

#include "platform/errors.h"
#include "platform/machine.h"

namespace tess {

namespace {

constexpr char kSeparator = '|';
constexpr char kCtrlQ = 17;
constexpr char kCtrlZ = 26;  // stored as Ctrl-Q, since it ends text files

// The numeric value of a count field: leading blanks, then digits. A field with
// no digits counts once; a huge value saturates rather than wraps.
std::optional<std::uint64_t> CountValue(const std::string& field) {
  std::size_t i = field.find_first_not_of(' ');
  if (i == std::string::npos) return 1;
  bool negative = false;
  if (field[i] == '+' || field[i] == '-') negative = field[i++] == '-';
  if (i >= field.size() || field[i] < '0' || field[i] > '9') return 1;
  std::uint64_t value = 0;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    const auto digit = static_cast<std::uint64_t>(field[i] - '0');
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  if (negative && value != 0) return std::nullopt;
  return value;
}

bool IsSingleKey(const std::string& key) {
  return key.size() == 1 || (key.size() == 2 && key[0] == '\0');
}

}  // namespace

std::vector<KeyRecord> ParseKeyFile(const std::string& bytes) {
  std::vector<KeyRecord> records;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t bar = bytes.find(kSeparator, pos);
    if (bar == std::string::npos) break;  // trailing bytes with no "|" are no record
    std::string key = bytes.substr(pos, bar - pos);
    for (char& c : key) {
      if (c == kCtrlQ) c = kCtrlZ;
    }
    std::size_t end = bytes.find('\r', bar + 1);
    if (end == std::string::npos) end = bytes.size();
    const auto count = CountValue(bytes.substr(bar + 1, end - bar - 1));
    pos = end + 1;
    if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
    if (key.empty() || !count || *count == 0) continue;
    records.push_back({std::move(key), *count});
  }
  return records;
}

HeadlessFrontend::HeadlessFrontend(const std::optional<std::filesystem::path>& keyFile,
                                   bool holdAtEnd)
    : holdAtEnd_(holdAtEnd) {
  if (!keyFile) return;
  std::ifstream in(*keyFile, std::ios::binary);
  if (!in) throw std::runtime_error("tessary: cannot read the key file " + keyFile->string());
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw std::runtime_error("tessary: cannot read the key file " + keyFile->string());
  records_ = ParseKeyFile(bytes);
}

std::optional<std::string> HeadlessFrontend::NextKey() {
  while (record_ < records_.size()) {
    const KeyRecord& r = records_[record_];
    if (typed_ < r.count) {
      if (IsSingleKey(r.key)) {
        ++typed_;
        return r.key;
      }
      std::string key(1, r.key[char_]);
      if (++char_ == r.key.size()) {
        char_ = 0;
        ++typed_;
      }
      return key;
    }
    ++record_;
    typed_ = 0;
  }
  return std::nullopt;
}

void HeadlessFrontend::Wait(Machine& m, int timeoutMs) {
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
