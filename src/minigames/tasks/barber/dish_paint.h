/// The dish of hair dye: one press fills it, the next mixes it, and then the brush is ready.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

class Animator;
class SoundEmitter;
class UiImage;

class DishPaint final : public Component, public IPressHandler, public IDragHandler {
public:
    Ref<SceneObject> brush;
    /// With the triggers "Fill" and "Mix", whose clips end with `OnEndFillEvent` and `OnEndMixEvent`.
    Ref<Animator> anim;
    /// The index of its stage, outside which `myImages` catch no presses.
    int myNumberInGame = 0;
    std::vector<Ref<UiImage>> myImages;
    Ref<SoundEmitter> mixSoundLoop;

    /// An animation is running.
    bool pressed = false;
    /// How many steps are done.
    int quere = 0;

    void OnPressed();
    void OnEndFillEvent();
    void OnEndMixEvent();
    void StopSoundEvent();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<DishPaint>& type);

private:
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent&) override { OnPressed(); }
    void OnDrag(const PointerEvent&) override { OnPressed(); }
};

} // namespace wenla
