/// The developer panels that offer one button for each language, scene or popup.
#pragma once

#include "frame/cheats/base_cheat_panel.h"
#include "frame/cheats/cheat_buttons.h"

namespace wenla {

class ILocalizationService;
class IPopupService;
class SceneSerivce;

// Chooses the game's language by id; the matching language code is looked up at the tap.
class LangCheatPanel final : public BaseCheatPanel {
public:
    Ref<LangCheatButton> referenceButton;

    // Has to run before `OnStart`, which asks this service for the languages.
    void Construct(Ref<ILocalizationService> service) { localizationService_ = std::move(service); }
    void LangCheatButtonClickHandler(const std::string& langId);

    static void Describe(TypeTable<LangCheatPanel>& type);

private:
    void OnStart() override;

    Ref<ILocalizationService> localizationService_;
};

// Loads the tapped scene after closing itself.
class ScenesCheatPanel final : public BaseCheatPanel {
public:
    Ref<ScenePanelBtn> referenceButton;

    // Needed only by the time of a tap, since `OnStart` gets its scenes from a static method.
    void Construct(Ref<SceneSerivce> service) { sceneSerivce_ = std::move(service); }
    void LoadScene(const SceneId& sceneId);

    static void Describe(TypeTable<ScenesCheatPanel>& type);

private:
    void OnStart() override;

    Ref<SceneSerivce> sceneSerivce_;
};

// Opens the tapped popup after closing itself.
class PopupsCheatPanel final : public BaseCheatPanel {
public:
    Ref<PopupPanelBtn> referenceButton;

    // Also needed only at a tap, because the buttons come from the `PopupId` enum.
    void Construct(Ref<IPopupService> service) { popupService_ = std::move(service); }
    void OpenPopup(const PopupId& popupId);

    static void Describe(TypeTable<PopupsCheatPanel>& type);

private:
    void OnStart() override;

    Ref<IPopupService> popupService_;
};

} // namespace wenla
