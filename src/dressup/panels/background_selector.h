/// Lets the player choose the room's background. The choice lasts for one visit.
#pragma once

#include "dressup/panels/background_name.h"
#include "engine/assets/address.h"
#include "engine/content/load_handle.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

struct Background {
    BackgroundName name = BackgroundName::HomeFirst;
    /// The template of the background itself, which may have to be downloaded first.
    Address<SceneObject> backSelf;
    /// The marks on its button.
    Ref<SceneObject> block;
    Ref<SceneObject> selected;

    bool Open() const;

    static void Describe(TypeTable<Background>& type);
};

class BackgroundSelector final : public WindowsManager {
public:
    /// In the order of their names.
    std::vector<Background> backgrounds;
    Ref<SceneObject> parentBG;
    Ref<SceneObject> panelChooseBg;
    /// On opening, and on closing too.
    Event<> onBackgroundPanelOpen;

    Ref<SceneObject> activeBg;

    void Initiate(BackgroundName startedBG);
    void ChangeBG(BackgroundName newBg);
    void InitBackgroundButtons() const;
    void ShowPanelChooseBg(bool flag);
    void PressButtonChooseBG() { ShowPanelChooseBg(true); }
    void PressButtonCloseChooseBg() { ShowPanelChooseBg(false); }

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<BackgroundSelector>& type);

private:
    void PutUp(const SceneObject& backdrop);

    /// The one chosen last, which may still be on its way while the one before stays.
    BackgroundName chosen_ = BackgroundName::HomeFirst;
    AssetLoad<SceneObject> coming_;
};

class ButtonBG final : public Component {
public:
    BackgroundName myBG = BackgroundName::HomeFirst;
    Ref<BackgroundSelector> backgroundSelector;

    void ButtonClick() const { backgroundSelector->ChangeBG(myBG); }

    static void Describe(TypeTable<ButtonBG>& type);
};

} // namespace wenla
