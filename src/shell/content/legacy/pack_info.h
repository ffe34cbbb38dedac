/// One pack of the older download mechanism, and how far its download has come.
#pragma once

#include "engine/localization/term.h"
#include "shell/content/legacy/pack_bundle.h"

namespace wenla {

class PackInfo;

class IPackInfoConfirmable {
public:
    virtual ~IPackInfoConfirmable() = default;
    virtual void ConfirmAboutChanges(PackInfo& pack) = 0;
};

class PackInfo final : public Asset {
public:
    Term dispName;
    std::string androidUri;
    std::string iosUri;
    /// Of the bundle. Needed unless the address is HTTPS.
    std::string sha256;
    std::string bundleName;
    std::string size;
    int actualCachedVersion = -1;
    /// Above 0, and no other pack's.
    int saveCode = -1;
    Ref<Sprite> buttonSprite;

    /// None until it is loaded.
    Ref<PackBundle> assetBundle;

    const std::string& bundleUri() const { return androidUri; }
    BundleSource Source() const;
    /// 1 only when the bundle is loaded.
    float GetDownloadProgress() const;
    void Download();

    Ref<Sprite> GetSpriteTex(std::string_view path) const;
    Ref<SoundClip> GetAudioClip(std::string_view path) const;

    void AddListener(Ref<IPackInfoConfirmable> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveListener(const Ref<IPackInfoConfirmable>& listener);
    void ConfirmAboutChanges();

    static void Describe(TypeTable<PackInfo>& type);

private:
    void SetProgress(float progress);
    void OnResponse(Ref<PackBundle> bundle);

    std::vector<Ref<IPackInfoConfirmable>> listeners_;
    float downloadProgess_ = 0;
};

} // namespace wenla
