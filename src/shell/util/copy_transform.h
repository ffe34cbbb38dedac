/// Keeps its object at another's position in the world.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class CopyTransform final : public Component {
public:
    Ref<SceneObject> parent;

    static void Describe(TypeTable<CopyTransform>& type);

private:
    void OnUpdate() override;
};

} // namespace wenla
