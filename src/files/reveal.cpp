/*
 * Builds the order in which video memory offsets are stored for each reveal effect and plays that
 * order out, refreshing the window every 512 stores. Row-wise and column-wise effects visit each
 * offset together with its partner 8192 bytes further on, in the other bank. RevealPicture asks
 * for the effect and keeps a valid answer as the new default. It stages the file through
 * imageBuffer and copies it byte by byte in the chosen order.
 */
#include "files/reveal.h"

#include <string>

#include "files/picture_files.h"
#include "platform/number_format.h"
#include "platform/video_memory.h"
#include "shell/app.h"
#include "shell/prompts.h"

namespace tess {

namespace {

constexpr int kDissolveStep = 1301;  // odd, so the walk visits every offset once
constexpr int kBankBytes = 8192;
constexpr int kUsedBankBytes = 8000;
// The window shows the picture growing this many stores at a time.
constexpr std::size_t kStoresPerFrame = 512;

void BothBanks(std::vector<std::uint16_t>& order, int i) {
  order.push_back(static_cast<std::uint16_t>(i));
  order.push_back(static_cast<std::uint16_t>(i + kBankBytes));
}

void ByColumn(std::vector<std::uint16_t>& order, int c) {
  // Column 3 gives 3, 83, 163 and on below 8000, each followed by its partner in the other bank.
  for (int k = c; k < kUsedBankBytes; k += kBytesPerRow) BothBanks(order, k);
}

}  // namespace

std::vector<std::uint16_t> RevealOrder(int effect) {
  std::vector<std::uint16_t> order;
  order.reserve(kVideoBytes);
  switch (static_cast<Reveal>(effect)) {
    case Reveal::kDissolve:
      // Exactly kVideoBytes steps. k runs 0, 1301, 2602 and so on, wrapping modulo the video size.
      for (int step = 0, k = 0; step < static_cast<int>(kVideoBytes); ++step) {
        order.push_back(static_cast<std::uint16_t>(k));
        k = (k + kDissolveStep) % static_cast<int>(kVideoBytes);
      }
      break;
    case Reveal::kTopDown:
      for (int i = 0; i < kBankBytes; ++i) BothBanks(order, i);
      break;
    case Reveal::kBottomUp:
      for (int i = kBankBytes - 1; i >= 0; --i) BothBanks(order, i);
      break;
    case Reveal::kLeftToRight:
      for (int c = 0; c < kBytesPerRow; ++c) ByColumn(order, c);
      break;
    case Reveal::kRightToLeft:
      for (int c = kBytesPerRow - 1; c >= 0; --c) ByColumn(order, c);
      break;
    // An unknown effect number gives an empty order, so nothing is copied.
    default:
      break;
  }
  return order;
}

void RevealEffect(App& app, int effect, std::span<const std::uint8_t> staged) {
  VideoMemory& video = app.m.video;
  const std::vector<std::uint16_t> order = RevealOrder(effect);
  for (std::size_t n = 0; n < order.size(); ++n) {
    const std::uint16_t k = order[n];
    // Offsets beyond the staged bytes are skipped.
    if (k < staged.size()) video.Poke(k, staged[k]);
    // The refresh comes after every 512th store; a last batch shorter than that gets no refresh
    // here.
    if ((n + 1) % kStoresPerFrame == 0) app.m.Refresh();
  }
}

void RevealPicture(App& app, std::string_view name) {
  SettingsState& s = app.settings;
  const std::string answer = AskText(
      app, app.text.message(Message::kRevealEffect) + "[" + NumberText(s.revealDefault) + "]");
  const int effect = WholePart(NumberValue(answer));
  // An empty answer or a number outside 1-5 keeps the old default, which is then used.
  if (!answer.empty() && effect >= 1 && effect <= kRevealEffects) {
    s.revealDefault = effect;
  }
  app.blocks.blockShown = BlockShown::kNone;
  LoadImageFile(app, name);
  // The staged bytes follow the buffer's word layout: low byte first.
  std::vector<std::uint8_t> staged(kVideoBytes, 0);
  const auto& buffer = app.store.imageBuffer;
  // Bytes beyond the buffer's end stay 0.
  for (std::size_t k = 0; k < staged.size() && k / 2 < buffer.size(); ++k) {
    staged[k] = static_cast<std::uint8_t>(k % 2 == 0 ? buffer[k / 2] & 0xFF : buffer[k / 2] >> 8);
  }
  RevealEffect(app, s.revealDefault, staged);
}

}  // namespace tess
