/// Lets a scene hide one of its canvases for a cut scene. It comes back by itself when the cut scene ends.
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
