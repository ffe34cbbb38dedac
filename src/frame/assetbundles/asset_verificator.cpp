#include "frame/assetbundles/asset_verificator.h"

#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "frame/assetbundles/asset_bundles_config_loader.h"
#include "frame/assetbundles/file_loader.h"
#include "frame/root/coroutine_runner.h"

namespace wenla {

namespace {

constexpr const char* kPackageSuffix = ".abp";

std::string FolderOf(const AssetBundlePackage& package) {
    return Format("{}/{}", kAssetBundlesFolder, package.Id);
}

std::string FileOf(const AssetBundlePackage& package) {
    return FolderOf(package) + kPackageSuffix;
}

/// The download takes the package's name only once it is unpacked, so a file of that name and the right
/// size proves both, whenever the game was closed.
std::string UnfinishedFileOf(const AssetBundlePackage& package) {
    return FileOf(package) + "~";
}

/// The bundles that the list names are the package's files, so none of them may unpack to more than the
/// largest; a list that names none says nothing of them.
std::optional<std::uint64_t> LargestFileOf(const AssetBundlePackage& package) {
    if (package.Bundles.empty()) {
        return std::nullopt;
    }
    std::int64_t largest = 0;
    for (const AssetBundleFile& bundle : package.Bundles) {
        largest = std::max(largest, bundle.FileSize);
    }
    return static_cast<std::uint64_t>(largest);
}

} // namespace

void AssetVerificator::VerificateAndDownloadIfNeed(AssetBundlesConfig config,
                                                   BundleProgress onProgressUpdated, Callback<> onComplete) {
    config_ = std::move(config);
    onProgressUpdated_ = std::move(onProgressUpdated);
    onComplete_ = std::move(onComplete);
    VerificateNext();
}

void AssetVerificator::VerificateNext() {
    for (int index = 0; index < Count(config_.Packages); ++index) {
        AssetBundlePackage& package = config_.Packages[index];
        package.IsVerificated =
            package.IsVerificated || Device::Files().Size(FileOf(package)) == package.FileSize;
        if (!package.IsVerificated) {
            LoadAndVerificate(package,
                              static_cast<float>(index) / static_cast<float>(Count(config_.Packages)));
            return;
        }
    }
    onComplete_();
}

void AssetVerificator::LoadAndVerificate(const AssetBundlePackage& package, float commonProgress) {
    const auto report = [this, id = package.Id, commonProgress](float value) {
        onProgressUpdated_(id, value, commonProgress);
    };
    fileLoader_->LoadFile(
        {.uri = CurrentOsFolderName::UriOf(uriProvider_->Uri(), package.Id + kPackageSuffix),
         .targetPath = UnfinishedFileOf(package),
         .expectedSize = std::max<std::int64_t>(0, package.FileSize),
         .successCallback = {*this, [this, package] { OnLoadSuccess(package); }},
         .failedCallback = {*this, &AssetVerificator::OnLoadFailed},
         .onProgressUpdated = {*this, report}});
}

void AssetVerificator::OnLoadSuccess(const AssetBundlePackage& package) {
    DataFiles& files = Device::Files();
    if (files.Remove(FileOf(package)) && files.Remove(FolderOf(package)) &&
        Device::Unzip(UnfinishedFileOf(package), FolderOf(package), LargestFileOf(package)) &&
        files.Rename(UnfinishedFileOf(package), FileOf(package))) {
        VerificateNext();
        return;
    }
    files.Remove(UnfinishedFileOf(package));
    files.Remove(FolderOf(package));
    OnLoadFailed();
}

void AssetVerificator::OnLoadFailed() {
    runner_->Run(RetryAfterPause());
}

Routine AssetVerificator::RetryAfterPause() {
    co_await Seconds(AssetBundlesConfigLoader::kRetrySeconds);
    if (IsAlive()) {
        VerificateNext();
    }
}

} // namespace wenla
