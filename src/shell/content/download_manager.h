/// Downloads the locations and wardrobe packs that are not on the device, and tells the player about it.
#pragma once

#include "engine/scene/component.h"
#include "shell/content/loading_operation.h"

#include <cstdint>

namespace wenla::AddressableLoading {

class DownloadPanel;

/// One for the whole run, so no change of scene stops a download.
class DownloadManager final : public Component {
public:
    static inline Ref<DownloadManager> Instance;

    /// Every pack of the game. A full download takes the locations in this order.
    std::vector<Ref<GamePackInfo>> packs;
    Ref<DownloadPanel> panel;
    bool releaseDressUpItemsBetweenScenes = true;

    /// Asks for one sweep of unused assets at the end of the frame.
    bool needToUnloadResoures = false;
    /// Nothing reads or writes it.
    bool handlingErrors = false;

    Event<> OnDressUpDownloadFailed;
    Event<> OnLocationDownloadFailed;
    Event<> OnPackDownloadSucceed;

    bool DressUpDownloaded() const;
    /// Starts the download of the missing wardrobe packs unless there is one. None when none is missing.
    Ref<DressUpPacksLoadOperation> DownloadDressUpBundle();
    Ref<LoadingOperation> GetDressUpDownloadOperation() const { return dressUpDownloadOperation_.Get(); }
    /// For a button that needs the wardrobe: offers its download, or shows how that is going.
    void DressUpButtonPressed();
    /// Loads the wardrobe packs that are on the device; a later call loads again only when more have come.
    void PreloadDressUpItems(Callback<> onComplete = {});
    void ReleaseDressUp();

    /// Runs `onComplete` at once if the scene is on the device, or once that download ends if it is already
    /// under way.
    void DownloadLocation(const std::string& sceneName, Callback<> onComplete = {});
    Ref<LoadingOperation> GetLoadingOperation(const std::string& key) const;

    /// Offers to download everything, if much is missing. `onComplete` follows either answer at once.
    void ShowFullDownloadPanel(Callback<> onComplete = {});
    /// In the background, the locations one at a time.
    void DownloadAllPacks();
    std::int64_t GetFullGameDownloadSize() const;

    /// While content that the player waits for comes, if that takes a while, shows the download window, so
    /// that a wait on the network is never a blank one; the window closes by itself once all is there.
    void ShowWhileComing(const std::vector<std::string>& keys);

    void AskAboutDownload(Callback<> onAgree);
    /// The progress window, or the error window if it has failed.
    void ShowProgress(LoadingOperation& operation);
    void ReleaseOperation(LoadingOperation& operation);
    void RetryOperation(Ref<LoadingOperation> operation);
    void ResetAllDownloads();

    // For the operations.
    void HandlePackLoadingSucceed(PackLoadingOperation& operation);
    void HandleDownloadOnFail(PackLoadingOperation& failedOperation);

    static void Describe(TypeTable<DownloadManager>& type);

private:
    void OnWake() override;
    void OnStart() override { InitPacks(); }
    void OnLateUpdate() override;

    void InitPacks() const;
    std::vector<Ref<DressUpGamePack>> DressUpPacks(bool loaded) const;
    /// Over the packs still missing; none when every pack is here.
    void CreateDressUpDownloadOperation();
    void StartLocation(Ref<GamePackInfo> pack, Callback<> onComplete = {});
    void StartNextQueued();
    Routine ShowWhileRunning(Hold<LoadingOperation> download);

    /// The locations that were started and are not yet released.
    std::vector<Hold<LoadingOperation>> operations_;
    std::vector<Ref<GamePackInfo>> sceneLoadingQueue_;
    Hold<DressUpPacksLoadOperation> dressUpDownloadOperation_;
    Hold<PreloadingDressUpItems> preload_;
    bool downloadingAllPacks_ = false;
};

} // namespace wenla::AddressableLoading
