/// Shows the scene's one hint: after a pause, and only while the screen is left alone.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace wenla {

class HintPointer;
class HintableSceneObject;
class MovingHintPointer;

class HintProvider final : public Component {
public:
    /// `Pointing` and `Path` use the provider's pointers; the others bring their own.
    WENLA_NESTED_ENUM(HintType, Pointing, Path, OnScene, Click)

    /// None in a scene without hints.
    static inline Ref<HintProvider> Instance;

    bool checkScreen = true;
    Ref<HintPointer> defaultPointer;
    Ref<MovingHintPointer> pathMovingHintPointer;
    /// A pointer on the interface, which a scene may keep beside the others; no hint uses it.
    Ref<HintPointer> hintPointerUI;

    Ref<HintableSceneObject> activeCall;
    Ref<HintableSceneObject> lastCall;
    Ref<HintPointer> currentHintPointer;

    /// Replaces the active hint; none is ignored.
    void RegisterHint(Ref<HintableSceneObject> hint);
    void RegisterHint(const SceneObject& object);
    void RegisterLastHint() { RegisterHint(lastCall); }
    void UnregisterHint();
    /// Only if it is the active one.
    void UnregisterHint(const Ref<HintableSceneObject>& hint);
    /// `UnregisterHint` on the scene's provider, if it has one.
    static void DropHint();

    bool IsActive() const { return static_cast<bool>(activeCall); }
    bool CheckIsActive() const;
    void Show(float delay);
    void Hide();

    static void Describe(TypeTable<HintProvider>& type);

private:
    void OnWake() override;
    void OnUpdate() override;
    Routine ActivatePointer(float delay);

    TaskHandle activatePointerCor_;
    float currentDelay_ = 0;
    bool pointerShown_ = false;
};

} // namespace wenla
