/*
 * Finds the folders for saves and pictures from the environment, then the user's configuration,
 * then the customary places under the home folder.
 */
#include "hosts/desktop/user_folders.h"

#include "engine/core/text_tools.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace wenla {
namespace fs = std::filesystem;
namespace {

/// A variable that is not an absolute path counts as unset.
fs::path FolderFrom(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? fs::path(value) : fallback;
}

fs::path Home() {
    // The user may have no entry in the password database; then the current folder stands in.
    const passwd* user = getpwuid(getuid());
    return FolderFrom("HOME", user ? user->pw_dir : ".");
}

fs::path ConfiguredPicturesFolder() {
    constexpr std::string_view kStart = "XDG_PICTURES_DIR=\"";
    std::ifstream config(FolderFrom("XDG_CONFIG_HOME", Home() / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(config, line);) {
        if (line.starts_with(kStart) && line.ends_with('"')) {
            // Cuts off the 18 characters of kStart and the closing quote:
            // XDG_PICTURES_DIR="$HOME/Bilder" gives $HOME/Bilder, and with the home filled in
            // /home/me/Bilder.
            const std::string folder = line.substr(kStart.size(), line.size() - kStart.size() - 1);
            return ReplaceAll(folder, "$HOME", Home().string());
        }
    }
    // Reached when the file is missing or has no such line.
    return Home() / "Pictures";
}

} // namespace

fs::path UserDataFolder() {
    return FolderFrom("XDG_DATA_HOME", Home() / ".local/share") / "wenla";
}

fs::path UserPicturesFolder() {
    return FolderFrom("XDG_PICTURES_DIR", ConfiguredPicturesFolder()) / "Wenla";
}

} // namespace wenla
