#include "frame/util/tween_xts_vexa.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

Tween TweenXtsVexa::DOChangeAlphas(const SceneObject& target, float alphaFrom, float alphaTo, float time,
                                   Callback<> completeCallback) {
    const TweenSequence sequence = Tweens::Sequence();
    const auto fade = [&](auto& graphic) {
        graphic.SetAlpha(alphaFrom);
        sequence.With(Tweens::Fade(graphic, alphaTo, time).WithEase(Ease::Linear));
    };
    Ref<SceneObject> lastSprite;
    for (const Ref<SpriteRenderer>& sprite : target.FindAllBelow<SpriteRenderer>()) {
        if (sprite->Owner().IsActiveInWorld()) {
            fade(*sprite);
            lastSprite = sprite->Owner();
        }
    }
    for (const Ref<UiImage>& image : target.FindAllBelow<UiImage>()) {
        if (image->Owner().IsActiveInWorld()) {
            fade(*image);
        }
    }
    // Each sprite takes the link over from the one before, so the fade lives as long as the last of them,
    // whatever becomes of the objects above it; with no sprite it is bound to nothing.
    if (lastSprite) {
        sequence.LinkTo(*lastSprite);
    }
    return sequence.OnComplete(std::move(completeCallback));
}

} // namespace wenla
