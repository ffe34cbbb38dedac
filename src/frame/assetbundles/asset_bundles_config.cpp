#include "frame/assetbundles/asset_bundles_config.h"

#include "engine/core/format.h"
#include "engine/types/json_record.h"

#include <algorithm>
#include <cctype>

namespace wenla {

namespace {

/// Dots are allowed inside, but not so that the id is another package's file or the list itself.
bool HasPlainId(const AssetBundlePackage& package) {
    const std::string& id = package.Id;
    return !id.empty() && id.front() != '.' && !id.ends_with(".abp") && !id.ends_with(".json") &&
           std::all_of(id.begin(), id.end(), [](unsigned char letter) {
               return std::isalnum(letter) || letter == '_' || letter == '-' || letter == '.';
           });
}

} // namespace

std::string CurrentOsFolderName::UriOf(std::string_view serverUri, std::string_view fileName) {
    return Format("{}/{}/{}", serverUri, CurrentOs, fileName);
}

void AssetBundleFile::Describe(TypeTable<AssetBundleFile>& type) {
    type.Field("_id", &AssetBundleFile::Id).Field("_fileSize", &AssetBundleFile::FileSize);
}

void AssetBundlePackage::Describe(TypeTable<AssetBundlePackage>& type) {
    type.Field("_id", &AssetBundlePackage::Id)
        .Field("_fileSize", &AssetBundlePackage::FileSize)
        .Field("_bundles", &AssetBundlePackage::Bundles);
}

void AssetBundlesConfig::Describe(TypeTable<AssetBundlesConfig>& type) {
    type.Field("_packages", &AssetBundlesConfig::Packages);
}

std::optional<AssetBundlesConfig> AssetBundlesConfig::Parse(std::string_view json) {
    const std::optional<AssetBundlesConfig> config = FromJson<AssetBundlesConfig>(json);
    return config && std::all_of(config->Packages.begin(), config->Packages.end(), HasPlainId) ? config
                                                                                               : std::nullopt;
}

} // namespace wenla
