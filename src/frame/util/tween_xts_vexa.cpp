#include "frame/util/tween_xts_vexa.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

Tween TweenXtsVexa::DOChangeAlphas(const SceneObject& target, float alphaFrom, float alphaTo, float time,
                                   Callback<> completeCallback) {
    const TweenSequence sequence = Tweens::Sequence();
    const auto fade = [&](const auto& graphics) {
        for (const auto& graphic : graphics) {
            if (graphic->Owner().IsActiveInWorld()) {
                graphic->SetAlpha(alphaFrom);
                sequence.With(Tweens::Fade(*graphic, alphaTo, time).WithEase(Ease::Linear));
            }
        }
    };
    fade(target.FindAllBelow<SpriteRenderer>());
    fade(target.FindAllBelow<UiImage>());
    return sequence.LinkTo(target).OnComplete(std::move(completeCallback));
}

} // namespace wenla
