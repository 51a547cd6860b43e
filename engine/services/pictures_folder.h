// Where the user keeps pictures: the XDG pictures folder named in user-dirs.dirs, or
// ~/Pictures when none is named.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

// The XDG_PICTURES_DIR entry of a user-dirs.dirs text: a quoted "$HOME/..." or absolute
// path (the last entry wins, as when a shell reads the file). None when the text names
// no usable folder.
std::optional<std::filesystem::path> PicturesFolderFromUserDirs(std::string_view text,
                                                                const std::filesystem::path& home);

// $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config) when it names the folder, else
// ~/Pictures. The home folder is $HOME, or the account's home when HOME is unset.
std::filesystem::path UserPicturesFolder();

}  // namespace eng
