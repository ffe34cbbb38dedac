/// The settings window: the two volumes, and the way back to the main menu.
#pragma once

#include "shell/windows/windows_manager.h"

namespace wenla {

class Slider;

class SettingsPanel final : public WindowsManager {
public:
    Ref<Slider> musicSlider;
    Ref<Slider> soundSlider;
    Ref<SceneObject> window;

    using WindowsManager::ShowWindow;
    void ShowWindow() { ShowWindow(true, window); }
    /// Only while the road map takes presses.
    void ShowOnRoadMap();
    void OnButtonClose() { ShowWindow(false, window); }
    void GoToMenu();
    void OnSliderMusickValueChenged(float value);
    void OnSliderSoundValueChenged(float value);

    static void Describe(TypeTable<SettingsPanel>& type);

private:
    void OnStart() override;
};

} // namespace wenla
