// Drives, 8.3 names and the directory operations (rename, delete, list).
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/dos_files.h"

namespace tess {

namespace fs = std::filesystem;

namespace {

// The cast to unsigned char keeps toupper defined for bytes above 127.
char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string UpperText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Upper(c);
  return out;
}

// Same length and the same letters regardless of case, so "House.pic" and "HOUSE.PIC" are one
// name.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Upper(x) == Upper(y); });
}

// Letters, digits, bytes of 128 and above and the listed punctuation pass; the '\0' test is needed
// because strchr also finds the string's terminating zero.
bool IsDosChar(char c, bool wildcards) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 128 || std::isalnum(u)) return true;
  if (wildcards && (c == '?' || c == '*')) return true;
  return std::strchr("!#$%&'()-@^_`{}~", c) != nullptr && c != '\0';
}

[[noreturn]] void BadName() {
  throw DosError(ErrorKind::kBadFileName);
}

// A drive prefix is taken only when the second character is a colon, and then the first must be a
// letter.
DosName ParseName(std::string_view name, bool wildcards) {
  DosName out;
  if (name.size() >= 2 && name[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) BadName();
    out.drive = Upper(name[0]);
    name.remove_prefix(2);
  }
  // The first dot splits the name; a second dot falls into the extension and is refused there:
  // "A.B.C" gives base A and extension "B.C".
  const std::size_t dot = name.find('.');
  out.base = std::string(name.substr(0, dot));
  if (dot != std::string_view::npos) out.ext = std::string(name.substr(dot + 1));
  // An empty base refuses ".TXT", while an empty extension is allowed.
  if (out.base.empty() || out.base.size() > 8 || out.ext.size() > 3) BadName();
  for (char c : out.base + out.ext) {
    if (!IsDosChar(c, wildcards)) BadName();  // also refuses a second dot and any path
  }
  return out;
}

std::string JoinName(const DosName& n) {
  return n.ext.empty() ? n.base : n.base + "." + n.ext;
}

// One part of a name as the old directory search saw it: fixed width, blank-padded,
// "*" standing for "?" up to the end of the part.
std::string FixedPart(std::string_view part, std::size_t width) {
  std::string out;
  for (char c : part.substr(0, std::min(part.size(), width))) {
    if (c == '*') break;
    out += Upper(c);
  }
  const bool star = part.find('*') != std::string_view::npos;
  out.resize(width, star ? '?' : ' ');
  return out;
}

bool FixedMatch(std::string_view pattern, std::string_view name) {
  // Both arguments are fixed parts of the same width; a '?' also matches the blank padding, so
  // pattern "AB?" matches the name "AB".
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  }
  return true;
}

std::pair<std::string_view, std::string_view> SplitName(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

// Letter 0 and unmapped letters use the current folder; a folder that is missing or no folder is
// kDriveNotReady.
fs::path DriveFolder(const DriveMap& drives, char letter) {
  const fs::path folder = drives.FolderOf(letter);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw DosError(ErrorKind::kDriveNotReady);
  return folder;
}

// The entry of a folder whose name equals `wanted` but for case; an exact match wins.
std::optional<fs::path> FindEntry(const fs::path& folder, std::string_view wanted) {
  std::error_code ec;
  std::optional<fs::path> found;
  // Among matches that differ only in case the smallest name wins, so the result does not depend
  // on the order of the directory listing.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name == wanted) return entry.path();
    if (SameName(name, wanted) && (!found || name < found->filename().string())) {
      found = entry.path();
    }
  }
  if (ec) throw DosError(HostErrorKind(ec.value()));
  return found;
}

struct HostMatch {
  std::string dosName;  // upper-case NAME.EXT
  fs::path path;
};

// Host files of a drive that have valid 8.3 names matching the pattern, sorted by DOS name.
std::vector<HostMatch> MatchHostFiles(const DriveMap& drives, std::string_view pattern) {
  // The pattern is parsed with wildcards allowed and gives the drive whose folder is searched.
  const DosName p = ParseName(pattern, true);
  const fs::path folder = DriveFolder(drives, p.drive);
  const std::string wanted = JoinName(p);
  std::vector<HostMatch> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::error_code typeEc;
    // Entries whose type cannot be read are skipped like folders.
    if (!entry.is_regular_file(typeEc)) continue;
    const std::string name = entry.path().filename().string();
    try {
      ParseName(name, false);
    } catch (const DosError&) {
      continue;  // no DOS program could name it
    }
    // Two host files differing only in case share one DOS name; the sort below keeps them
    // together, ordered by host path.
    if (MatchesPattern(wanted, name)) out.push_back({UpperText(name), entry.path()});
  }
  if (ec) throw DosError(HostErrorKind(ec.value()));
  std::sort(out.begin(), out.end(), [](const HostMatch& a, const HostMatch& b) {
    return a.dosName < b.dosName || (a.dosName == b.dosName && a.path < b.path);
  });
  return out;
}

}  // namespace

// Any errno not listed here is reported as kDriveNotReady.
ErrorKind HostErrorKind(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:  // a part of the path is a file, so there is no such file
      return ErrorKind::kFileNotFound;
    case EISDIR:  // a folder stands where a file is named: no file can have that name
    case ENAMETOOLONG:
      return ErrorKind::kBadFileName;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorKind::kDiskFull;
    case EMFILE:
    case ENFILE:
      return ErrorKind::kTooManyFiles;
    case EROFS:
    case EACCES:
    case EPERM:
      return ErrorKind::kWriteProtected;
    case EIO:
      return ErrorKind::kMediaError;
    default:
      return ErrorKind::kDriveNotReady;
  }
}

DriveMap DriveMap::FromEnvironment() {
  DriveMap map;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string var = std::string("TESSARY_DRIVE_") + letter;
    if (const char* folder = std::getenv(var.c_str()); folder && *folder) {
      map.folders[letter] = folder;
    }
  }
  return map;
}

fs::path DriveMap::FolderOf(char letter) const {
  // The letter is upper-cased before the lookup; letter 0 is never a key, so it gives the current
  // folder.
  const auto it = folders.find(Upper(letter));
  return it == folders.end() ? current : it->second;
}

DosName ParseDosName(std::string_view name) {
  return ParseName(name, false);
}

fs::path ResolveDosName(const DriveMap& drives, std::string_view name) {
  const DosName n = ParseDosName(name);
  const fs::path folder = DriveFolder(drives, n.drive);
  const std::string wanted = JoinName(n);
  // An existing entry of any case is used; otherwise the name as written joins the folder, the
  // path a new file is created at.
  if (auto found = FindEntry(folder, wanted)) return *found;
  return folder / wanted;
}

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  if (pattern.size() >= 2 && pattern[1] == ':') pattern.remove_prefix(2);
  const auto [patternBase, patternExt] = SplitName(pattern);
  const auto [nameBase, nameExt] = SplitName(name);
  // A name longer than 8.3 never matches any pattern.
  if (nameBase.size() > 8 || nameExt.size() > 3) return false;
  return FixedMatch(FixedPart(patternBase, 8), FixedPart(nameBase, 8)) &&
         FixedMatch(FixedPart(patternExt, 3), FixedPart(nameExt, 3));
}

std::vector<std::string> DosFiles::MatchFiles(std::string_view pattern) const {
  std::vector<std::string> names;
  for (const HostMatch& m : MatchHostFiles(drives_, pattern)) {
    // The list is sorted, so names that only differ in case collapse into one.
    if (names.empty() || names.back() != m.dosName) names.push_back(m.dosName);
  }
  return names;
}

void DosFiles::DeleteFile(std::string_view pattern) {
  const std::vector<HostMatch> matches = MatchHostFiles(drives_, pattern);
  // Deletion stops at the first failure; files removed before it stay removed.
  if (matches.empty()) throw DosError(ErrorKind::kFileNotFound);
  for (const HostMatch& m : matches) {
    std::error_code ec;
    // remove returning false without an error code means the file was already gone, which is not
    // treated as a failure.
    if (!fs::remove(m.path, ec) && ec) throw DosError(HostErrorKind(ec.value()));
  }
}

void DosFiles::RenameFile(std::string_view oldName, std::string_view newName) {
  const DosName from = ParseDosName(oldName);
  const DosName to = ParseDosName(newName);
  // The old name is found regardless of case; the new name must not exist in any case and is
  // created as written.
  const auto oldPath = FindEntry(DriveFolder(drives_, from.drive), JoinName(from));
  if (!oldPath) throw DosError(ErrorKind::kFileNotFound);
  const fs::path newFolder = DriveFolder(drives_, to.drive);
  if (FindEntry(newFolder, JoinName(to))) throw DosError(ErrorKind::kFileAlreadyExists);
  std::error_code ec;
  fs::rename(*oldPath, newFolder / JoinName(to), ec);
  if (ec) throw DosError(HostErrorKind(ec.value()));
}

bool DosFiles::Exists(std::string_view name) const {
  const DosName n = ParseDosName(name);
  return FindEntry(DriveFolder(drives_, n.drive), JoinName(n)).has_value();
}

void DosFiles::MapDrive(char letter, const fs::path& folder) {
  // Later lookups use the new folder; files already open keep the paths they were opened with.
  drives_.folders[Upper(letter)] = folder;
}

fs::path DosFiles::HostPath(std::string_view name) const {
  return ResolveDosName(drives_, name);
}

}  // namespace tess
