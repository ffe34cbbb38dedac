/// Arrows that push a horizontal list along, and show only where there is more to see.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Button;
class ScrollView;

class ScrollWithArrows final : public Component {
public:
    Ref<ScrollView> scroll;
    Ref<Button> arrowPrev;
    Ref<Button> arrowNext;
    /// A shorter list has no arrows.
    int minContent = 4;
    float velocity = 500;

    void ResetContent(int count);

    static void Describe(TypeTable<ScrollWithArrows>& type);

private:
    void OnWake() override;
    void OnUpdate() override;
    void Push(float speed);

    int contentCount_ = 0;
};

} // namespace wenla
