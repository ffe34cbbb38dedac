/// The boot's bar, which fills with time and with the loading of the main menu, and with the first downloads
/// where they have to come over the network.
#pragma once

#include "engine/scene/component.h"

#include <optional>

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

    float LoadShare() const;

    float timer_ = 0;
    bool isWaiting_ = true;
    std::optional<bool> downloadsFirst_;
};

} // namespace wenla
