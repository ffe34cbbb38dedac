#include "shell/content/sprites/dynamic_addressable_sprite.h"

#include "engine/content/catalogue.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "shell/content/download_manager.h"

namespace wenla {

void DynamicAddressableSprite::Describe(TypeTable<DynamicAddressableSprite>& type) {
    // Early, so that whatever else wakes with it finds the sprite in place.
    type.Required("spriteRef", &DynamicAddressableSprite::spriteRef)
        .State("isLoaded", &DynamicAddressableSprite::isLoaded)
        .Field("spr", &DynamicAddressableSprite::spr)
        .Field("labelRef", &DynamicAddressableSprite::labelRef)
        .Field("originalAssetPath", &DynamicAddressableSprite::originalAssetPath)
        .Field("remoteAssetPath", &DynamicAddressableSprite::remoteAssetPath)
        .Order(-1);
}

void DynamicAddressableSprite::Validate(ContentCheck& check) const {
    check.Expect(static_cast<bool>(Get<SpriteRenderer>()), "needs a SpriteRenderer beside it");
}

// At wake, not at start: the picture studio photographs a copy that it keeps out of the running world, where
// nothing starts, and a copy is read as soon as it is made.
void DynamicAddressableSprite::OnWake() {
    if (!Catalogue::IsOnDevice(spriteRef)) {
        Log::Error("Bad Sprite (if tattoo then its holder): {}", Name());
        return;
    }
    const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>();
    if (destroyed_) {
        return;
    }
    loaded_ = Catalogue::LoadNow(spriteRef);
    renderer->sprite = loaded_;
    isLoaded = true;
}

// One sweep at the end of the frame, however many go in it.
void DynamicAddressableSprite::OnDestroyed() {
    destroyed_ = true;
    loaded_ = nullptr;
    if (AddressableLoading::DownloadManager::Instance) {
        AddressableLoading::DownloadManager::Instance->needToUnloadResoures = true;
    }
}

void DynamicAddressableSprite::OnPackDownloadComplete(const LoadHandle& handle) const {
    Log::Info("{} complete status{}", spriteRef.key, handle.Status());
}

} // namespace wenla
