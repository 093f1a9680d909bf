// The fuzz targets' own temporary folder: one per process, made on first use,
// the current folder from then on, and removed when the process ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tess::fuzz {

// The folder as it stands.
const std::filesystem::path& Folder();
// The folder, emptied of what the previous input left there.
const std::filesystem::path& FreshFolder();
// The input as text.
inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
// Writes the bytes as a file of that name in a fresh folder; returns its path.
std::filesystem::path WriteInput(const std::string& name, std::string_view bytes);
// Adds one more file beside the input.
std::filesystem::path WriteFile(const std::string& name, std::string_view bytes);
// The program's shipped data file of that name.
std::filesystem::path ShippedData(const std::string& name);

}  // namespace tess::fuzz
