/// The registry of the older packs. The game downloads through `DownloadManager`; nothing starts this.
#pragma once

#include "engine/device/http.h"
#include "engine/scene/component.h"
#include "shell/content/legacy/pack_info.h"

namespace wenla {

class PackStorage {
public:
    using PackInfo = wenla::PackInfo;

    /// Makes the requests, and outlives scenes.
    class CoroutineRunner final : public Component {
    public:
        /// Gets none after any failure.
        using Response = Callback<Ref<PackBundle>>;

        static CoroutineRunner& Inst();

        Routine LoadAssetBundleFromServerWithCache(BundleSource source, Callback<float> progress,
                                                   Response response);
        /// Takes the version from the manifest that lies beside the bundle.
        Routine Orig_LoadAssetBundleFromServerWithCache(BundleSource source, Response response);
        /// Answers -1 when the server does not say.
        Routine GetConntentLength(std::string url, Callback<int> response);
        /// Loads each pack whose bundle is cached, one after another.
        Routine LoadCached(std::vector<Ref<PackInfo>> packs, Callback<> onFinish);
        /// Only the latest request.
        void AbortDownload() const;

    private:
        HttpHandle currDownload_;
    };

    static PackStorage& Inst();

    /// Registers the scene's pack and loads what is cached. `onFinish` is not called if a pack is set up
    /// wrongly.
    void Init(const Callback<>& onFinish);
    /// The packs need no protection of their own.
    void InitProtection() {}
    /// Logs every mistake.
    static bool IsPackSettingsValid(const std::vector<Ref<PackInfo>>& packs);

    /// Logs a miss.
    Ref<PackInfo> GetPack(const std::string& name) const;
    Ref<PackInfo> GetPack(int index) const;

    // `which` is a name or an index.
    float GetDownloadProgress(const auto& which) const {
        const Ref<PackInfo> pack = GetPack(which);
        return pack ? pack->GetDownloadProgress() : 0;
    }
    bool IsExists(const auto& which) const { return GetDownloadProgress(which) == 1; }
    Ref<Sprite> GetSpriteTexFromPack(const auto& which, std::string_view path) const {
        const Ref<PackInfo> pack = GetPack(which);
        return pack ? pack->GetSpriteTex(path) : nullptr;
    }
    Ref<SoundClip> GetAudioClipFromPack(const std::string& name, std::string_view path) const;

    /// The cached packs have been loaded; nothing reads it.
    bool isInited = false;

private:
    std::vector<Ref<PackInfo>> packs_;
};

} // namespace wenla
