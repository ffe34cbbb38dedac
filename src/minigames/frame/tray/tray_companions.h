/// Small things that follow the tray and its stages.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Button;
class ScrollView;

/// Makes its button turn the tray to the next page.
class NextDoButton final : public Component {
public:
    Ref<Button> button;

    static void Describe(TypeTable<NextDoButton>& type);

private:
    void OnWake() override;
};

/// Keeps an object of the world in line with an interface element, as the tray scrolls.
class UISnap final : public Component {
public:
    Ref<SceneObject> UIAnchor;

    static void Describe(TypeTable<UISnap>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Align();

    /// The tray's, when it has one.
    Ref<ScrollView> scroll_;
};

} // namespace wenla
