/*
 * Works out the pictures folder in steps that fall back on one another: the entry in
 * user-dirs.dirs, then Pictures under the home folder, then a bare relative Pictures. The home
 * folder is looked up once and serves three purposes: finding the default config folder, expanding
 * $HOME in the entry, and the fallback. An unreadable file or unusable entry is not reported; the
 * next choice is taken.
 */
#include "engine/services/pictures_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/platform/atomic_file.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
constexpr std::string_view kHomeVariable = "$HOME";

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// The text between the quotes of `"..."`, with backslash escapes undone.
std::optional<std::string> Unquote(std::string_view value) {
  if (value.size() < 2 || value.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < value.size(); ++i) {
    char c = value[i];
    // The character after a backslash is copied as it stands, so an escaped quote does not end the
    // value: "a\"b" gives a"b.
    if (c == '\\' && i + 1 < value.size()) {
      out += value[++i];
    } else if (c == '"') {
      // Only blanks may follow the closing quote; other trailing text rejects the whole value
      // rather than being cut off.
      return Trim(value.substr(i + 1)).empty() ? std::optional<std::string>(out) : std::nullopt;
    } else {
      out += c;
    }
  }
  return std::nullopt;  // no closing quote
}

std::optional<fs::path> Resolve(const std::string& value, const fs::path& home) {
  std::string_view v = value;
  if (v.starts_with(kHomeVariable)) {
    std::string_view rest = v.substr(kHomeVariable.size());
    if (!rest.empty() && rest.front() != '/') return std::nullopt;  // "$HOMEX" is another variable
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    if (home.empty()) return std::nullopt;
    // The leading slashes had to go first: joining a path with an absolute one discards the left
    // side. With home /home/u, "$HOME//Pics" gives /home/u/Pics, and a bare "$HOME" gives the home
    // folder itself.
    return rest.empty() ? home : home / rest;
  }
  if (!v.starts_with('/')) return std::nullopt;
  return fs::path(value);
}

fs::path HomeFolder() {
  // An empty HOME counts as unset and falls through to the account record.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir)
    return account->pw_dir;
  return {};
}

}  // namespace

std::optional<fs::path> PicturesFolderFromUserDirs(std::string_view text, const fs::path& home) {
  std::optional<fs::path> found;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.starts_with(kKey)) continue;
    std::optional<std::string> value = Unquote(Trim(line.substr(kKey.size())));
    if (!value) continue;
    // An entry that fails to unquote or resolve leaves an earlier good one in place.
    if (std::optional<fs::path> folder = Resolve(*value, home)) found = folder;
  }
  return found;
}

fs::path UserPicturesFolder() {
  const fs::path home = HomeFolder();
  fs::path config;
  // A relative XDG_CONFIG_HOME is ignored as if it were unset.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
    config = xdg;
  else if (!home.empty())
    config = home / ".config";
  if (!config.empty()) {
    if (Result<std::string> text = AtomicFile::Read(config / "user-dirs.dirs"))
      if (std::optional<fs::path> folder = PicturesFolderFromUserDirs(text.value(), home))
        return *folder;
  }
  return home.empty() ? fs::path("Pictures") : home / "Pictures";
}

}  // namespace eng
