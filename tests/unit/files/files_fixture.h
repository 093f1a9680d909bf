// Set-up shared by the picture and page-grid tests: an App in its own folder
// that counts beeps, and helpers for files of the memory-image layout.
#pragma once

#include <sys/mount.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/app_fixture.h"

namespace tess::test {

class BeepCounter : public AudioSink {
 public:
  void Play(const std::vector<Tone>&, bool) override { ++count; }
  int count = 0;
};

inline std::string ImageFileBytes(std::uint8_t kind, std::uint16_t segment, std::uint16_t offset,
                                  std::uint16_t length, const std::string& data) {
  std::string out{static_cast<char>(kind),         static_cast<char>(segment & 0xFF),
                  static_cast<char>(segment >> 8), static_cast<char>(offset & 0xFF),
                  static_cast<char>(offset >> 8),  static_cast<char>(length & 0xFF),
                  static_cast<char>(length >> 8)};
  return out + data;
}

// A small tmpfs mounted on a folder for the length of a test (needs the right to mount).
class TinyDisk {
 public:
  TinyDisk(const std::filesystem::path& folder, const std::string& size) : folder_(folder) {
    std::filesystem::create_directories(folder);
    const std::string options = "size=" + size;
    mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~TinyDisk() {
    if (mounted_) ::umount(folder_.c_str());
  }
  TinyDisk(const TinyDisk&) = delete;
  TinyDisk& operator=(const TinyDisk&) = delete;
  bool mounted() const { return mounted_; }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

class FilesFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    machine->sound.SetSink(beeps);
  }
  // A new machine in mode 1 on which a drive letter names another folder.
  void RestartWithDrive(char letter, const std::filesystem::path& drive) {
    app.reset();
    DriveMap drives;
    drives.current = folder.path();
    drives.folders[letter] = drive;
    machine = std::make_unique<Machine>(frontend, drives);
    machine->sound.SetSink(beeps);
    app = std::make_unique<App>(*machine);
    FillLiteralTextTable(app->text);
    PresetImageStores(*app);
    app->screen.screenWidth = 320;
    machine->display.SetScreenMode(1);
    LoadCursorShapes(*app);
  }
  void WriteHostFile(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }
  // Fills video memory with a pattern that differs at every offset of a bank.
  void PaintPattern(int seed) {
    auto& v = machine->video.raw();
    for (std::size_t k = 0; k < v.size(); ++k) v[k] = static_cast<std::uint8_t>(k * 7 + seed);
    machine->video.Touch();
  }
  std::string VideoBytes() const {
    const auto& v = machine->video.bytes();
    return std::string(v.begin(), v.end());
  }
  BeepCounter beeps;
};

}  // namespace tess::test
