/// Lists scenes as buttons, so that a developer can go straight to any of them.
#pragma once

#include "engine/assets/address.h"
#include "engine/scene/component.h"

namespace wenla {

class Button;

class LoadTestScenes final : public Component {
public:
    std::vector<SceneAddress> scenes;
    /// With a text below it.
    Ref<Button> buttonTemplate;
    Ref<SceneObject> buttonContainer;

    void LoadScene(const std::string& name);

    static void Describe(TypeTable<LoadTestScenes>& type);

private:
    void OnStart() override;
};

} // namespace wenla
