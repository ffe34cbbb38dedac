/*
 * Keeps one background standing in the room and marks the buttons that offer the others. Initiate
 * and ButtonBG both go through ChangeBG, which marks the choice at once and puts its template up,
 * either straight away or when its load ends. chosen_ holds the latest choice, so a late load can
 * tell whether it is still wanted. The list has to follow the order of BackgroundName, because a
 * name serves as the index into it.
 */
#include "dressup/panels/background_selector.h"

#include "engine/content/catalogue.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "shell/save/prefs.h"

namespace wenla {

void Background::Describe(TypeTable<Background>& type) {
    type.Required("name", &Background::name)
        .Required("backSelf", &Background::backSelf)
        .Required("block", &Background::block)
        .Required("selected", &Background::selected);
}

bool Background::Open() const {
    // HomeFirst is open without a look at the save, so even a new save has one open background.
    return name == BackgroundName::HomeFirst || Prefs::CheckBackgroundUnlock(name);
}

void BackgroundSelector::Describe(TypeTable<BackgroundSelector>& type) {
    type.Base<WindowsManager>()
        .Required("backgrounds", &BackgroundSelector::backgrounds)
        .Required("parentBG", &BackgroundSelector::parentBG)
        .Required("panelChooseBg", &BackgroundSelector::panelChooseBg)
        .Field("onBackgroundPanelOpen", &BackgroundSelector::onBackgroundPanelOpen)
        .Operation("PressButtonChooseBG", &BackgroundSelector::PressButtonChooseBG)
        .Operation("PressButtonCloseChooseBg", &BackgroundSelector::PressButtonCloseChooseBg);
}

void BackgroundSelector::Validate(ContentCheck& check) const {
    WindowsManager::Validate(check);
    for (int index = 0; index < static_cast<int>(BackgroundName::NUM_OF); ++index) {
        const auto name = static_cast<BackgroundName>(index);
        // HasIndex comes first, so a list that is too short gives a message instead of a read past
        // its end.
        check.Expect(HasIndex(backgrounds, index) && backgrounds[index].name == name,
                     "background {} must be {}", index, name);
    }
}

void BackgroundSelector::Initiate(BackgroundName startedBG) {
    panelChooseBg->SetActive(false);
    ChangeBG(startedBG);
    InitBackgroundButtons();
}

void BackgroundSelector::ChangeBG(BackgroundName newBg) {
    const Background& chosen = backgrounds.at(static_cast<std::size_t>(newBg));
    for (const Background& background : backgrounds) {
        // Entries are compared by address, so the loop must take them by reference; a copy would
        // never match.
        background.selected->SetActive(&background == &chosen);
    }
    chosen_ = newBg;
    if (const Ref<SceneObject> backdrop = Catalogue::LoadNow(chosen.backSelf)) {
        PutUp(*backdrop);
        return;
    }
    // Another choice can be made before the load ends. If HomePinck is asked for and then
    // HomeFlowers, HomePinck's load finds chosen_ changed and puts nothing up. A load without a
    // result leaves the old background standing.
    coming_ =
        Catalogue::Load(chosen.backSelf).Then({*this, [this, newBg](const AssetLoad<SceneObject>& load) {
                                                   if (load.Result() && newBg == chosen_) {
                                                       PutUp(*load.Result());
                                                   }
                                               }});
}

void BackgroundSelector::PutUp(const SceneObject& backdrop) {
    if (activeBg) {
        activeBg->Destroy();
    }
    activeBg = World::Instantiate(backdrop, parentBG);
}

// Initiate runs this once; after a later unlock it has to run again before the block marks change.
void BackgroundSelector::InitBackgroundButtons() const {
    for (const Background& background : backgrounds) {
        background.block->SetActive(!background.Open());
    }
}

void BackgroundSelector::ShowPanelChooseBg(bool flag) {
    ShowWindow(flag, panelChooseBg, false);
    onBackgroundPanelOpen.Raise();
}

void ButtonBG::Describe(TypeTable<ButtonBG>& type) {
    type.Required("myBG", &ButtonBG::myBG)
        .Required("backgroundSelector", &ButtonBG::backgroundSelector)
        .Operation("ButtonClick", &ButtonBG::ButtonClick);
}

} // namespace wenla
