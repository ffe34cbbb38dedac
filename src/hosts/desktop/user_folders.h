/// The player's own folders, by the XDG conventions.
#pragma once

#include <filesystem>

namespace wenla {

/// Where the game saves unless told otherwise.
std::filesystem::path UserDataFolder();
/// The game's folder among the player's pictures.
std::filesystem::path UserPicturesFolder();

} // namespace wenla
