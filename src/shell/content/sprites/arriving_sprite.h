/// Gives its renderer a sprite that may still be on its way: a part of a picture that is seen only later,
/// such as the far end of the city, need not hold up the first load.
#pragma once

#include "engine/assets/address.h"
#include "engine/content/load_handle.h"
#include "engine/scene/component.h"

namespace wenla {

class Sprite;

/// As it wakes it places the sprite, or asks for its pack and places it once that has come. Until then the
/// renderer shows nothing; a failed download leaves it so until the next time the object wakes.
class ArrivingSprite final : public Component {
public:
    Address<Sprite> sprite;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ArrivingSprite>& type);

private:
    void OnWake() override;
    void OnDestroyed() override { load_.Release(); }

    AssetLoad<Sprite> load_;
};

} // namespace wenla
