/*
 * Connects the settings window's controls to the sound manager, the road map and the loading
 * screen. The sliders take their first values from the saved preferences, and later movements go
 * the other way, to the sound manager.
 */
#include "shell/windows/settings_panel.h"

#include "engine/types/type_table.h"
#include "engine/ui/controls/slider.h"
#include "shell/save/prefs.h"
#include "shell/sound/sound_manager.h"
#include "shell/transitions/loading_screen.h"
#include "story/map/road_map_manager.h"

namespace wenla {

void SettingsPanel::Describe(TypeTable<SettingsPanel>& type) {
    type.Base<WindowsManager>()
        .Required("musicSlider", &SettingsPanel::musicSlider)
        .Required("soundSlider", &SettingsPanel::soundSlider)
        .Required("window", &SettingsPanel::window)
        .Operation("ShowWindow", [](SettingsPanel& panel) { panel.ShowWindow(); })
        .Operation("ShowOnRoadMap", &SettingsPanel::ShowOnRoadMap)
        .Operation("OnButtonClose", &SettingsPanel::OnButtonClose)
        .Operation("GoToMenu", &SettingsPanel::GoToMenu)
        .Operation("OnSliderMusickValueChenged", &SettingsPanel::OnSliderMusickValueChenged)
        .Operation("OnSliderSoundValueChenged", &SettingsPanel::OnSliderSoundValueChenged);
}

void SettingsPanel::OnStart() {
    // The saved volumes are read only at the start, so a later change made elsewhere does not move
    // the sliders.
    soundSlider->SetValue(Prefs::GetSoundVolume());
    musicSlider->SetValue(Prefs::GetMusuckVolume());
}

void SettingsPanel::ShowOnRoadMap() {
    // Does nothing when there is no road map, or when the map does not accept clicks at the
    // moment. The first test must precede the second, which uses the instance.
    if (RoadMapManager::inst && RoadMapManager::inst->CanClickUI()) {
        ShowWindow();
    }
}

void SettingsPanel::GoToMenu() {
    // The defaults apply: a black cover, 0.2 seconds and nothing shown before the load.
    LoadingScreen::Instance->LoadNewScene("MainMenu");
}

void SettingsPanel::OnSliderMusickValueChenged(float value) {
    SoundManager::Instance->SetMusicVolume(value);
}

void SettingsPanel::OnSliderSoundValueChenged(float value) {
    SoundManager::Instance->SetSoundVolume(value);
}

} // namespace wenla
