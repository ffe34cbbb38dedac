/// One download or preload, with its progress and how it ended.
#pragma once

#include "engine/assets/asset.h"
#include "engine/content/load_handle.h"
#include "engine/core/event.h"

namespace wenla::AddressableLoading {

class DressUpGamePack;
class GamePackInfo;

/// The download manager owns it until it is released; a `Ref` to it then reads as none, unless a window
/// still shows it.
class LoadingOperation : public Object {
public:
    WENLA_NESTED_ENUM(OperationStatus, Init, InProgress, Failed, Done, Retry)

    OperationStatus status = OperationStatus::Init;
    /// The text of the last failure.
    std::string exception;
    /// Nothing reads or writes it.
    std::string operationID;
    Event<> OnComplete;

    bool HasFailed() const { return status == OperationStatus::Failed; }
    bool IsDone() const { return status == OperationStatus::Done; }

    /// From 0 to 1.
    virtual float GetProgress() const = 0;
    /// `callback` joins the listeners of `OnComplete`. Nothing is done with `fallback`.
    virtual void StartOperation(Callback<> callback = {}, Callback<> fallback = {}) = 0;
    virtual void Release() = 0;
    virtual std::vector<std::string> GetKeys() const = 0;
    virtual void Retry() { StartOperation(); }

protected:
    void Listen(Callback<> callback);
};

class PackLoadingOperation : public LoadingOperation {
public:
    explicit PackLoadingOperation(Ref<GamePackInfo> pack) : package_(std::move(pack)) {}

    float GetProgress() const override { return handle_.IsValid() ? downloadProgress_ : 0; }
    /// A download that is already under way goes on beside the new one.
    void StartOperation(Callback<> callback = {}, Callback<> fallback = {}) override;
    /// Gives its download back; a routine of it that is still running then ends as though it had succeeded.
    void Release() override;
    std::vector<std::string> GetKeys() const override;
    void Retry() override;

protected:
    virtual Routine Downloading(Callback<> callback, Callback<> fallback);

private:
    /// Empty unless the download failed; then the failed request's own words, which the windows map to
    /// what the player reads.
    std::string GetDownloadError() const { return handle_.Error(); }

    Ref<GamePackInfo> package_;
    LoadHandle handle_;
    TaskHandle downloadCor_;
    float downloadProgress_ = 0;
};

/// All the missing wardrobe packs as one download.
class DressUpPacksLoadOperation final : public PackLoadingOperation {
public:
    explicit DressUpPacksLoadOperation(std::vector<Ref<DressUpGamePack>> missing)
        : PackLoadingOperation(nullptr), packs(std::move(missing)) {}

    const std::vector<Ref<DressUpGamePack>> packs;

    std::vector<std::string> GetKeys() const override;
};

/// Content that the player waits for, such as a cut scene's cast, downloaded so that the download window can
/// show how it comes.
class ContentLoadingOperation final : public LoadingOperation {
public:
    explicit ContentLoadingOperation(std::vector<std::string> keys) : keys_(std::move(keys)) {}

    float GetProgress() const override { return handle_.IsValid() ? handle_.Progress() : 0; }
    void StartOperation(Callback<> callback = {}, Callback<> fallback = {}) override;
    void Release() override;
    std::vector<std::string> GetKeys() const override { return keys_; }
    void Retry() override;

private:
    void OnEnded(const LoadHandle& download);

    std::vector<std::string> keys_;
    LoadHandle handle_;
};

/// Keeps the wardrobe packs that are on the device loaded. It completes even when it fails.
class PreloadingDressUpItems final : public LoadingOperation {
public:
    /// Takes the wardrobe packs that are on the device now.
    PreloadingDressUpItems() { Init(); }

    std::vector<Ref<DressUpGamePack>> loadedPacks;
    /// What every load has brought, kept across a retry, so that items in use stay loaded meanwhile.
    std::vector<Ref<Asset>> hooks;

    /// Adds the manager's wardrobe packs that are on the device, whether or not it has them already.
    void Init();
    float GetProgress() const override { return handle_.Progress(); }
    void StartOperation(Callback<> callback = {}, Callback<> fallback = {}) override;
    /// Its listeners stay.
    void Release() override { handle_.Release(); }
    std::vector<std::string> GetKeys() const override;
    /// Loads all its packs again; its listeners stay.
    void Retry() override;

private:
    void OnLoadEnded(const AssetLoad<Asset>& load);

    AssetLoad<Asset> handle_;
};

/// The whole game's download as one: nothing makes it, and only its progress is there.
class FullGameDownloadOperation final : public LoadingOperation {
public:
    Ref<LoadingOperation> DressUpLoading;
    std::vector<Ref<LoadingOperation>> orderedOperations;

    void Init() {}
    /// The mean of all of them, the wardrobe's included.
    float GetProgress() const override;
    void StartOperation(Callback<> callback = {}, Callback<> fallback = {}) override;
    void Release() override;
    std::vector<std::string> GetKeys() const override;
};

/// A scene's load as an operation: nothing makes it, and none of it is there.
class LoadingSceneOperation final : public LoadingOperation {
public:
    float GetProgress() const override;
    void StartOperation(Callback<> callback = {}, Callback<> fallback = {}) override;
    void Release() override;
    std::vector<std::string> GetKeys() const override;
};

} // namespace wenla::AddressableLoading
