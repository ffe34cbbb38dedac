/*
 * Gives the renderer beside it a picture as the object wakes: straight away if the catalogue has
 * it on the device, otherwise from the callback of a load whose handle stays in `load_` until the
 * object is destroyed.
 */
#include "shell/content/sprites/arriving_sprite.h"

#include "engine/content/catalogue.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {

void ArrivingSprite::Describe(TypeTable<ArrivingSprite>& type) {
    type.Required("sprite", &ArrivingSprite::sprite);
}

void ArrivingSprite::Validate(ContentCheck& check) const {
    check.Expect(static_cast<bool>(Get<SpriteRenderer>()), "needs a SpriteRenderer beside it");
}

void ArrivingSprite::OnWake() {
    if (Catalogue::IsOnDevice(sprite)) {
        Get<SpriteRenderer>()->sprite = Catalogue::LoadNow(sprite);
        return;
    }
    // A sprite found on the device returns before this, so `load_` is filled here alone.
    load_ = Catalogue::Load(sprite);
    load_.Then({*this, [this](const AssetLoad<Sprite>& load) {
                    // A load without a result leaves the renderer's sprite untouched.
                    if (load.Result()) {
                        Get<SpriteRenderer>()->sprite = load.Result();
                    } else {
                        Log::Warning("{} came without its picture: {}", Name(), load.Error());
                    }
                }});
}

} // namespace wenla
