/// Shows the make-up of closed lids exactly while the lids themselves are shown.
#pragma once

#include "engine/scene/component.h"

namespace wenla::StoryDoll {

class DollMakeUpEyeTracker final : public Component {
public:
    std::vector<Ref<SceneObject>> closedEyesElements;
    Ref<SceneObject> anchorEyes;

    static void Describe(TypeTable<DollMakeUpEyeTracker>& type);

private:
    void OnLateUpdate() override;
};

} // namespace wenla::StoryDoll
