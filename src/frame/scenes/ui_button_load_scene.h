/// A button that switches scene through the scene service.
#pragma once

#include "frame/scenes/scene_id.h"
#include "frame/util/tap_action.h"

namespace wenla {

class SceneSerivce;

class UiButtonLoadScene final : public TapAction {
public:
    SceneId sceneId = SceneId::None;
    bool withLoadScreen = false;

    void Click() override;

    static void Describe(TypeTable<UiButtonLoadScene>& type);

private:
    Ref<SceneSerivce> sceneSerivce_;
};

} // namespace wenla
