/// Types without behaviour of their own: they mark an object or a state for whoever reads the scene.
#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace wenla {

class ButtonClickSoundIniter final : public Component {};
class College final : public Component {};
class ControllersDebugInitter final : public Component {};
class DisableAnimatiionBihavior final : public Component {};
class FireBaseVersionChecker final : public Component {};
class MenuLoader final : public Component {};
class GlassAnimationBehavior final : public StateBehaviour {};

/// Two points.
class Line final : public Component {
public:
    Vec2 p0;
    Vec2 p1;

    static void Describe(TypeTable<Line>& type);
};

/// Lists the pieces that something breaks into.
class PieceDestroyAnimation final : public Component {
public:
    std::vector<Ref<SceneObject>> pieces;
    float speed = 1;
    float playTime = 1;

    void RunAnimation() {}

    static void Describe(TypeTable<PieceDestroyAnimation>& type);
};

} // namespace wenla
