// Screen pictures: the memory-image file of video memory, its loaders and the
// one-line companion file that carries the drawing's scale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tess {

struct App;

inline constexpr std::size_t kImageHeaderBytes = 7;

// Status of the picture loaders; any other value is the host's error kind.
inline constexpr int kImageLoaded = 0;
inline constexpr int kImageNoName = 3;
inline constexpr int kImageUnreadable = 11;

struct ImageHeader {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
  std::uint16_t length = 0;
};

// The header of a memory-image file, or none when it is short or not of that kind.
std::optional<ImageHeader> ParseImageHeader(std::string_view bytes);

void SaveScreenPicture(App& app, std::string_view name);
// Loads straight into video memory at the stored offset. Files this program
// never writes (another segment, or data beyond the 16384 bytes) are refused
// with a beep.
int LoadScreenPicture(App& app, std::string_view name);
// Loads the data bytes into an image array; more bytes than it holds are refused
// with a beep.
int LoadImageInto(App& app, std::string_view name, std::span<std::uint16_t> destination);
// First-byte check, then the loader; a file of another kind only beeps.
void LoadPictureChecked(App& app, std::string_view name);
void LoadImageFile(App& app, std::string_view name);

// "B:HOUSE.PIC" -> "B:HOUSE.dat".
std::string CompanionName(std::string_view pictureName);
// The companion's one line: scale, quoted unit name, grid spacing, CR LF.
std::string CompanionLine(double unitScale, std::string_view unitName, double gridSpacing);
void WriteCompanion(App& app, std::string_view pictureName);
// A missing companion is skipped: the current scale stays.
void ReadCompanion(App& app, std::string_view pictureName);
// Reads a scale line (companion or workspace scale file) into the scale state.
void ReadScaleFile(App& app, std::string_view name);

}  // namespace tess
