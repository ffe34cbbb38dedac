/// A canvas of the scene that is hidden while a cut scene plays, since it would be drawn over the characters.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Canvas;

class CutSceneFollowActivation final : public Component {
public:
    Ref<Canvas> canvas;

    void HideObject();
    void ShowObject();

    static void Describe(TypeTable<CutSceneFollowActivation>& type);

private:
    void OnStart() override;
};

} // namespace wenla
