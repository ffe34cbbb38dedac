/// The tutorial's quest window. Its quest is always the same, and replaces the day's while the scene lasts.
#pragma once

#include "dressup/quests/panel_style_show.h"
#include "engine/localization/term.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

class QuestSystem;
class UiImage;
class UiText;

/// Without `panelStyleShow` it shows nothing, and only hands its quest over: that is how the show uses it.
class FakeQuestSystem final : public WindowsManager {
public:
    /// Stands on both sides of the word that the extra quest stresses.
    static constexpr char specialWordFieldSeperator = '%';

    Ref<QuestSystem> questSystem;
    /// Records, as a quest system reads them.
    Term fakeQuests;
    Term fakeDopQuests;

    Ref<PanelStyleShow> panelStyleShow;
    Ref<UiText> storyText;
    Ref<UiText> styleText;
    Ref<UiText> dopStoryText;
    std::optional<Style> dopQuestStyle;
    Ref<UiImage> groupImage;
    Ref<UiText> groupText;
    /// Shown at the start of its lesson, and at the end.
    Ref<SceneObject> lines;
    Ref<SceneObject> exitButton;
    /// How fast the stressed word changes its size, a second.
    float speed = 40;

    void Initialize(bool OnlyFackeQuest);
    void PressButtonFackeStyle();
    void PressButtonCloseFackePanel() { Hide(); }
    static std::string ShowRedSpecialWordInDopquest(std::string_view dopText, int size,
                                                    std::string_view color);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<FakeQuestSystem>& type);

private:
    void OnStart() override { Initialize(false); }
    void ShowGroup() const;
    Routine Teach();
    /// From and to that much above the label's own size.
    Routine ResizeSpecialWord(float from, float to);

    std::string dopQuestText_;
};

} // namespace wenla
