/// The project folders that item pictures are named by, in the older pack layout and in the newer one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wenla {

struct PackagePath {
    std::string packageName;
    std::string textureName;
};

struct PathSetting {
    static constexpr std::string_view dirBundleSrc = "Assets/DressUpRemote/Items";
    static constexpr std::string_view dirGeneralResources = "Assets/Resources/";
    static constexpr std::string_view dirItems = "Assets/Sprites/DressUP";
    static constexpr std::string_view dirIcons = "Assets/Sprites/ItemIcons/Items";

    /// The address of a built-in picture: its path below the resources folder, without the extension.
    static std::string MakeImageResourcePath(std::string_view path);
    /// None for a path that is not in a pack.
    static std::optional<PackagePath> IsPackagePath(std::string_view path);
};

struct AddressablePathSetting {
    static constexpr std::string_view dirBundleSrc = "Assets/DressUpRemote/";
    static constexpr std::string_view dirGeneralResources = PathSetting::dirGeneralResources;
    static constexpr std::string_view dirItems = PathSetting::dirItems;
    static constexpr std::string_view dirIcons = "Assets/ItemIcons/Items/";

    static std::optional<PackagePath> IsPackagePath(std::string_view path);
};

} // namespace wenla
