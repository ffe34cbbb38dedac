/*
 * Fills the quest window from the quest held in the QuestSystem base and opens or closes that
 * window. ShowResutlt writes the chosen texts, the first group's picture and the styles into the
 * controls; PressButtonStyle calls GetQuest before it shows the window, and PressButtonClosePanel
 * hides it. A new quest takes another path: the room's own quest system generates it, and the
 * room's style markers are then rebuilt.
 */
#include "dressup/quests/quest_system_ui_controller.h"

#include "dressup/quests/style_tracking_panel.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/room/group_icon_getter.h"
#include "engine/render/sprite.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {

void QuestSystemUIController::Describe(TypeTable<QuestSystemUIController>& type) {
    using Self = QuestSystemUIController;
    type.Base<QuestSystem>()
        .Required("panelQuest", &Self::panelQuest)
        .Field("rewardIco", &Self::rewardIco)
        .Required("storyTExt", &Self::storyTExt)
        .Required("styleText", &Self::styleText)
        .Required("dopStoryText", &Self::dopStoryText)
        .Required("panelStyleShow", &Self::panelStyleShow)
        .Required("dopQuestStylePanel", &Self::dopQuestStylePanel)
        .Required("groupImage", &Self::groupImage)
        .Required("dopQuestStyle", &Self::dopQuestStyle)
        .Field("groupText", &Self::groupText)
        .Field("styleTrackingPanel", &Self::styleTrackingPanel)
        .Operation("PressButtonStyle", &Self::PressButtonStyle)
        .Operation("PressButtonClosePanel", &Self::PressButtonClosePanel)
        .Operation("ChangeQuestButton", &Self::ChangeQuestButton);
}

void QuestSystemUIController::ShowResutlt() {
    int index = 0;
    // The labels take the texts by position: storyTExt gets index 0, styleText 1 and dopStoryText
    // 2. With two texts chosen, the third label is blanked, so no text of an earlier quest stays
    // on it.
    for (const Ref<UiText>& label : {storyTExt, styleText, dopStoryText}) {
        label->SetText(HasIndex(choosenQuestTexts, index) ? choosenQuestTexts[index] : std::string());
        ++index;
    }
    // Just the first group counts. With none, NUM_OF stands in for it and the extra style panel is
    // hidden below.
    const Slot slot = questGroups.empty() ? Slot::NUM_OF : questGroups.front();
    const GroupGetter* category = GameDressUp::Instance->groupIconGetter->GetGroupInfoFromSlot(slot);
    groupImage->sprite = category ? category->sprite : nullptr;
    if (slot != Slot::NUM_OF) {
        dopQuestStyle.slot = GetQuestGroupsStyle();
        dopQuestStyle.Activate(false);
    }
    dopQuestStylePanel->SetActive(slot != Slot::NUM_OF);
    panelStyleShow->ActivatePanel(questStyles);
    if (rewardIco) {
        rewardIco->SetActive(false);
    }
}

void QuestSystemUIController::PressButtonStyle() {
    GetQuest();
    ShowWindow(true, panelQuest);
}

void QuestSystemUIController::PressButtonClosePanel() {
    ShowWindow(false, panelQuest);
}

void QuestSystemUIController::UpdateQuest() {
    GameDressUp::Instance->questSystem->GenerateQuest();
    // The markers are built from the quest's styles, so they are remade after the new quest
    // exists.
    GameDressUp::Instance->styleTrackPanel->SetupStyleMarkers();
}

} // namespace wenla
