/// Small things that react to tools and to being shown.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace wenla {

class GameItemOnScroll;

/// Carries no state and no behaviour: a scene may hold one, and nothing reads it.
class ScalableOnItemTake final : public Component {};

/// Holds nothing and does nothing.
class FaceConstructor {};

/// Lights a tool's slot for as long as that tool is the one to take.
class ToolSpotlight final : public Component {
public:
    Ref<GameItemOnScroll> tool;
    Ref<SceneObject> light;

    static void Describe(TypeTable<ToolSpotlight>& type);

private:
    void OnUpdate() override;
};

/// Scales its object while a tool is in hand. Of nested ones only the outermost acts.
class ScaleHandler final : public Component {
public:
    float scalePercent = 1;

    void ZoomIn() { Owner().SetLocalScale(Owner().LocalScale() * scalePercent); }
    void ZoomOut() { Owner().SetLocalScale(Owner().LocalScale() / scalePercent); }

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ScaleHandler>& type);

private:
    void OnStart() override;
};

class OnEanbleDesableCustomEvent final : public Component {
public:
    Event<> OnEnableEvent;
    Event<> OnDisableEvent;

    static void Describe(TypeTable<OnEanbleDesableCustomEvent>& type);

private:
    void OnEnabled() override { OnEnableEvent.Raise(); }
    void OnDisabled() override { OnDisableEvent.Raise(); }
};

} // namespace wenla
