/// The content server's list of packages.
#pragma once

#include "engine/core/callback.h"
#include "engine/types/describe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wenla {

/// In the data folder.
inline constexpr std::string_view kAssetBundlesFolder = "AssetBundles";
/// A name, its own progress, and the progress of the whole.
using BundleProgress = Callback<const std::string&, float, float>;

struct CurrentOsFolderName {
    /// The packages are the same for every platform, and the server keeps them in this folder.
    static constexpr std::string_view CurrentOs = "Android";

    static std::string UriOf(std::string_view serverUri, std::string_view fileName);
};

struct AssetBundleFile {
    std::string Id;
    std::int64_t FileSize = 0;
    /// Not read from the list; nothing checks a single bundle yet.
    bool IsVerificated = false;

    static void Describe(TypeTable<AssetBundleFile>& type);
};

struct AssetBundlePackage {
    /// Names a file and a folder, so it is only ever one plain word.
    std::string Id;
    std::int64_t FileSize = 0;
    std::vector<AssetBundleFile> Bundles;
    /// Known to be on the device.
    bool IsVerificated = false;

    static void Describe(TypeTable<AssetBundlePackage>& type);
};

struct AssetBundlesConfig {
    std::vector<AssetBundlePackage> Packages;

    /// None when it is malformed, or a package's id could name anything but a folder of its own.
    static std::optional<AssetBundlesConfig> Parse(std::string_view json);

    static void Describe(TypeTable<AssetBundlesConfig>& type);
};

} // namespace wenla
