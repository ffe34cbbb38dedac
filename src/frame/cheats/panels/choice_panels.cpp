/*
 * Offers one button for each id and passes the tapped id to the panel's own handler. The three
 * panels share `OfferEach` and `DescribeChoices`, and differ in where the ids come from and which
 * service acts on the choice. Each handler also closes its panel.
 */
#include "frame/cheats/panels/choice_panels.h"

#include "engine/types/type_table.h"
#include "frame/localization/i_localization_service.h"
#include "frame/popups/i_popup_service.h"
#include "frame/scenes/scene_serivce.h"

namespace wenla {

namespace {

// `Panel` needs a `referenceButton` whose `Init` takes the id and a callback. With no ids, only
// the hidden reference remains.
template <class Panel, class Id>
void OfferEach(Panel& panel, const std::vector<Id>& ids, void (Panel::*choose)(const Id&)) {
    for (const Id& id : ids) {
        auto& button = CopyBeside(*panel.referenceButton);
        button.Owner().SetName(Format("{}", id));
        button.Init(id, {panel, choose});
    }
    panel.referenceButton->Owner().SetActive(false);
}

template <class Panel>
void DescribeChoices(TypeTable<Panel>& type) {
    // The `template` keyword is needed because `type` depends on `Panel`; without it the `<` would
    // be read as less-than.
    type.template Base<BaseCheatPanel>()
        .Required("referenceButton", &Panel::referenceButton)
        .Inject(&Panel::Construct);
}

} // namespace

void LangCheatPanel::Describe(TypeTable<LangCheatPanel>& type) {
    DescribeChoices(type);
}

void LangCheatPanel::OnStart() {
    OfferEach(*this, localizationService_->GetAllLanguages(), &LangCheatPanel::LangCheatButtonClickHandler);
}

void LangCheatPanel::LangCheatButtonClickHandler(const std::string& langId) {
    localizationService_->SetLanguageAndCode(langId, localizationService_->GetLanguageCode(langId));
    Close();
}

void ScenesCheatPanel::Describe(TypeTable<ScenesCheatPanel>& type) {
    DescribeChoices(type);
}

void ScenesCheatPanel::OnStart() {
    std::vector<SceneId> scenes = SceneSerivce::TotalScenes();
    // Works on a local copy, so taking out `None` doesn't alter the service's own list.
    std::erase(scenes, SceneId::None);
    OfferEach(*this, scenes, &ScenesCheatPanel::LoadScene);
}

void ScenesCheatPanel::LoadScene(const SceneId& sceneId) {
    Close();
    sceneSerivce_->LoadScene(sceneId, true);
}

void PopupsCheatPanel::Describe(TypeTable<PopupsCheatPanel>& type) {
    DescribeChoices(type);
}

void PopupsCheatPanel::OnStart() {
    // Offers the enum's values unfiltered, unlike the scenes, where `None` is taken out.
    OfferEach(*this, EnumValues<PopupId>(), &PopupsCheatPanel::OpenPopup);
}

void PopupsCheatPanel::OpenPopup(const PopupId& popupId) {
    Close();
    popupService_->Open(popupId);
}

} // namespace wenla
