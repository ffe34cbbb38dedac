/// The room's quest window.
#pragma once

#include "dressup/quests/panel_style_show.h"
#include "dressup/quests/quest_system.h"

namespace wenla {

class StyleTrackingPanel;
class UiImage;

class QuestSystemUIController final : public QuestSystem {
public:
    Ref<SceneObject> panelQuest;
    /// May be none.
    Ref<SceneObject> rewardIco;
    Ref<UiText> storyTExt;
    Ref<UiText> styleText;
    Ref<UiText> dopStoryText;
    Ref<PanelStyleShow> panelStyleShow;
    Ref<SceneObject> dopQuestStylePanel;
    Ref<UiImage> groupImage;
    Style dopQuestStyle;
    /// Both may be none, and the window reads neither: a new quest refreshes the room's own tracking row.
    Ref<UiText> groupText;
    Ref<StyleTrackingPanel> styleTrackingPanel;

    void ShowResutlt() override;
    void PressButtonStyle();
    void PressButtonClosePanel();
    void ChangeQuestButton() { UpdateQuest(); }
    void UpdateQuest();

    static void Describe(TypeTable<QuestSystemUIController>& type);
};

} // namespace wenla
