#include "shell/content/sprites/dynamic_addressable_sprite.h"

#include "engine/content/catalogue.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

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

void DynamicAddressableSprite::OnWake() {
    if (!Catalogue::IsOnDevice(spriteRef)) {
        Log::Error("Bad Sprite (if tattoo then its holder): {}", Name());
        return;
    }
    Get<SpriteRenderer>()->sprite = Catalogue::LoadNow(spriteRef);
    isLoaded = true;
}

void DynamicAddressableSprite::OnDestroyed() {
    Assets::Sweep();
}

void DynamicAddressableSprite::OnPackDownloadComplete(const LoadHandle& handle) const {
    Log::Info("{} complete status{}", spriteRef.key, handle.Status());
}

} // namespace wenla
