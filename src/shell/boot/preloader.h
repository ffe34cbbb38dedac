/// The boot's bar, which fills with time and with the loading of the main menu.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class SceneLoader;
class UiImage;

class Preloader final : public Component {
public:
    float waitSeconds = 1;
    Ref<UiImage> fill;
    Ref<SceneLoader> sceneLoader;

    static void Describe(TypeTable<Preloader>& type);

private:
    void OnUpdate() override;

    float timer_ = 0;
    bool isWaiting_ = true;
};

} // namespace wenla
