/// On a tool: once it can be taken, a hand shows where to drag it.
#pragma once

#include "minigames/frame/hints/hintable_scene_object.h"

namespace wenla {

class GameItemOnScroll;

class HintableGameItem final : public HintableSceneObject {
public:
    /// Where the tool is used. Work in several places moves it on with `SetTargetTransform` as each is done.
    Ref<SceneObject> target;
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

    Ref<GameItemOnScroll> gameItem_;
    bool isActive_ = false;
};

} // namespace wenla
