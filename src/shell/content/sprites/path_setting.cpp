/*
 * Turns project paths of pictures into the names that content is looked up by. Built-in pictures
 * lose their folder and extension; pack pictures are split into a pack and a picture, by one
 * helper that serves both layouts and differs just in the folder it is given.
 */
#include "shell/content/sprites/path_setting.h"

#include "engine/core/log.h"
#include "engine/core/text_tools.h"

#include <algorithm>

namespace wenla {

namespace {

// With the folder "Assets/DressUpRemote/", the path "Assets/DressUpRemote/Hats/red.png" gives
// "Hats" and "red.png". The picture's name keeps its extension and any further subfolders. A path
// outside the folder is quietly none, while one with no slash after the pack is logged too.
std::optional<PackagePath> SplitBelow(std::string_view folder, std::string_view path) {
    if (!path.starts_with(folder)) {
        return std::nullopt;
    }
    const std::size_t slash = path.find('/', folder.size());
    if (slash == std::string_view::npos) {
        Log::Error("Some exception from IsPackagePath() watch next message");
        Log::Error("'{}' names a pack but no picture", path);
        return std::nullopt;
    }
    return PackagePath{std::string(path.substr(folder.size(), slash - folder.size())),
                       std::string(path.substr(slash + 1))};
}

} // namespace

std::string PathSetting::MakeImageResourcePath(std::string_view path) {
    // A path without the folder loses its first sixteen characters all the same, as the old tools' did.
    const std::size_t folder = path.find(dirGeneralResources);
    const std::size_t cut = folder == std::string_view::npos ? dirGeneralResources.size() - 1
                                                             : folder + dirGeneralResources.size();
    // Removing more than the view holds is undefined, so a path shorter than the cut becomes empty
    // instead.
    path.remove_prefix(std::min(cut, path.size()));
    return ReplaceAll(ReplaceAll(path, ".png", ""), ".jpg", "");
}

std::optional<PackagePath> PathSetting::IsPackagePath(std::string_view path) {
    return SplitBelow(dirBundleSrc, path);
}

std::optional<PackagePath> AddressablePathSetting::IsPackagePath(std::string_view path) {
    return SplitBelow(dirBundleSrc, path);
}

} // namespace wenla
