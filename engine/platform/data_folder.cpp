/*
 * Picks the data folder, either the given one or SDL's preference path, and passes both through
 * EnsureFolder, so a successful result named an existing folder when checked.
 */
#include "engine/platform/data_folder.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include <system_error>

namespace eng {
namespace {

Result<std::filesystem::path> EnsureFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  // An existing folder is not an error here.
  std::filesystem::create_directories(folder, ec);
  if (ec) return Error{"Cannot create data folder " + folder.string() + ": " + ec.message()};
  if (!std::filesystem::is_directory(folder, ec))
    return Error{"Data folder " + folder.string() + " is not a folder"};
  std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
  // An absolute path keeps its meaning if the working directory changes later. If it cannot be
  // worked out, the usable folder is returned as it was given.
  return ec ? folder : absolute;
}

}  // namespace

Result<std::filesystem::path> DataFolder::Resolve(const std::filesystem::path& given,
                                                  const std::string& organization,
                                                  const std::string& application) {
  if (!given.empty()) return EnsureFolder(given);
  char* prefPath = SDL_GetPrefPath(organization.c_str(), application.c_str());
  if (prefPath == nullptr) return Error{std::string("Cannot find a data folder: ") + SDL_GetError()};
  std::filesystem::path folder(prefPath);
  // The path holds its own copy by now. SDL allocated the string, so SDL_free has to release it.
  SDL_free(prefPath);
  return EnsureFolder(folder);
}

}  // namespace eng
