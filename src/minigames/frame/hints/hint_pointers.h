/// The hands that hints show.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace wenla {

class GameItemOnScroll;
class HintInterruptZone;
class SpriteRenderer;

class HintPointer : public Component {
public:
    /// Seconds before a hint first shows, and before it shows again after a touch.
    float startDelay = 0;
    float showDelay = 0;
    /// Nothing reads it: each hint looks for the zones that interrupt it.
    Ref<HintInterruptZone> interruptZone;

    static void Describe(TypeTable<HintPointer>& type);
};

/// Walks along way points, fades, and starts over.
class MovingHintPointer : public HintPointer {
public:
    Ref<SceneObject> wayPointsParent;
    float movementSpeed = 1;
    /// Nothing reads it: the fade takes its own time.
    float fadeOutSpeed = 0;
    /// What moves. It has a sprite on or below it.
    Ref<SceneObject> pointer;
    Ref<SceneObject> target;

    static void Describe(TypeTable<MovingHintPointer>& type);

protected:
    /// Puts the pointer at its start.
    virtual void ResetPath();
    /// One frame's move; false once it has arrived.
    virtual bool Advance();

private:
    void OnWake() override;
    void OnEnabled() override { StartRoutine(Demonstrate()); }
    void OnDisabled() override { StopRoutines(); }
    Routine Demonstrate();
    Routine FadeOutPointer();

    std::vector<Ref<SceneObject>> path_;
    Ref<SpriteRenderer> pointerSr_;
    Color defaultColor_;
};

/// Goes from a tool's button to where the tool is needed.
class HintPointerForGameItem final : public MovingHintPointer {
public:
    Ref<GameItemOnScroll> gameItemTransform;

private:
    void ResetPath() override;
    bool Advance() override;

    bool convertTarget_ = false;
};

/// Circles round its place.
class RoundHintPointer final : public HintPointer {
public:
    float radius = 0.5f;
    /// Seconds a turn.
    float speed = 1;
    Ref<SceneObject> finger;

    static void Describe(TypeTable<RoundHintPointer>& type);

private:
    void OnUpdate() override;

    float circlePosition_ = 0;
};

} // namespace wenla
