/// A transfer tattoo under a damp napkin, which a finger peels off down and to the right.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;
class Collider;
class WaitTaskCure;

class Tattoo final : public Component {
public:
    Ref<WaitTaskCure> myCure;
    /// One for each choice.
    std::vector<Ref<SceneObject>> tattoo;
    /// Scrubs "Blend".
    Ref<Animator> NapkinAnimator;
    /// Where a peel may begin. Its object is the hint.
    Ref<Collider> napkinCollider;
    Ref<Collider> dragZone;
    /// Seconds for the napkin to come off whole.
    float takeOffSpeed = 1;
    /// Past this share the rest comes off by itself.
    float completionPercent = 0.7f;

    int chosenTattoo = -1;
    bool readyToDrag = false;
    /// How far the finger has peeled, and how far the napkin has followed.
    float targetState = 0;
    float currentState = 0;

    /// The one that the player chose.
    void ChooseTattoo();
    void ChooseTattoo(int index);
    void SetTattoo();
    void DisableTouchesListener() { listening_ = false; }

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Tattoo>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTouchDown(Vec2 position);
    void OnTouchUp(Vec2) { dragging_ = false; }
    void OnDraggingZone(Vec2 direction, Vec2 position);

    float distance_ = 0;
    float leastDistance_ = 0;
    Vec2 touchPosition_;
    bool dragging_ = false;
    bool listening_ = true;
};

} // namespace wenla
