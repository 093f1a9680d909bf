// dayset's typed answers, with the kept date of its own file taken from the
// input's first two bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "dayset/dayset.h"
#include "dayset/program_stamp.h"
#include "fuzz_folder.h"
#include "platform/clock.h"

namespace {

// A system clock that takes any date it is given.
class FuzzClock : public tess::Clock {
 public:
  tess::CivilDate Today() const override { return today_; }
  int SecondsOfDay() const override { return 12 * 3600; }
  void SetToday(const tess::CivilDate& d) override { today_ = d; }

 private:
  tess::CivilDate today_{2026, 12, 13};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto packed = static_cast<std::uint16_t>(data[0] | data[1] << 8);
  const auto own = tess::fuzz::WriteInput("DAYSET", "");
  tess::Restamp(own, tess::UnpackDosDate(packed));
  std::istringstream in{std::string(tess::fuzz::Bytes(data + 2, size - 2))};
  std::ostringstream out;
  std::ostringstream err;
  tess::DaysetIo io{in, out, err};
  FuzzClock clock;
  tess::RunDayset(io, clock, own);
  return 0;
}
