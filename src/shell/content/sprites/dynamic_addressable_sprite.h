/// Gives its renderer a sprite from a pack that may have to be downloaded.
#pragma once

#include "engine/assets/address.h"
#include "engine/content/content_keys.h"
#include "engine/content/load_handle.h"
#include "engine/scene/component.h"

namespace wenla {

class Sprite;

/// It downloads nothing: whoever shows it has made sure that the pack is there. The sprite is placed as the
/// component wakes, so a fresh copy is never drawn or photographed without it.
class DynamicAddressableSprite final : public Component {
public:
    Address<Sprite> spriteRef;
    bool isLoaded = false;
    // Where the picture came from, kept with it; nothing reads them.
    Ref<Sprite> spr;
    ContentLabel labelRef;
    std::string originalAssetPath;
    std::string remoteAssetPath;

    /// Tells how a download of its pack ended.
    void OnPackDownloadComplete(const LoadHandle& handle) const;
    /// It loads no pack itself.
    void LoadBundle() {}

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<DynamicAddressableSprite>& type);

private:
    void OnWake() override;
    void OnDestroyed() override;

    /// Set once it is destroyed, so that nothing is placed any more.
    bool destroyed_ = false;
    Ref<Sprite> loaded_;
};

} // namespace wenla
