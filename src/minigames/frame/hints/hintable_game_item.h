/// On a tool: once it can be taken, a hand shows where to drag it.
#pragma once

#include "minigames/frame/hints/hintable_scene_object.h"

namespace wenla {

class GameItemOnScroll;

class HintableGameItem final : public HintableSceneObject {
public:
    Ref<SceneObject> target;
    /// For work in several places: the next of these takes over when the target is gone or inactive.
    std::vector<Ref<SceneObject>> spareTargets;
    /// Nothing reads it.
    Ref<SceneObject> defaultPointerParent;

    bool IsAvailable() const override;
    void SetHintPointer() override;
    void SetTargetTransform(Ref<SceneObject> newTarget);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<HintableGameItem>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    bool HasLiveTarget() const { return target && target->IsActiveInWorld(); }

    Ref<GameItemOnScroll> gameItem_;
    bool isActive_ = false;
};

} // namespace wenla
