/// Components that the authors of the story keep beside its chapters. The game never runs them.
#pragma once

#include "engine/scene/component.h"
#include "shell/util/string_drop_list.h"

namespace wenla {

class DLCExpansion;
class EquippableItem;
class EquippableItemGroup;
class Location;

/// Marks where the story's chapters are put together.
class StoryBuilder final : public Component {
public:
    static void Describe(TypeTable<StoryBuilder>& type);
};

/// What the chapters of the trophies are made from: a cut scene for each trophy's quest, at the place that
/// sends her to the prize hall.
class AchievementChaptersBuilder final : public Component {
public:
    std::vector<CutSceneDropList> availableQuestCutScenes;
    int achievementCount = 0;
    Ref<Location> assignLocation;
    Ref<Location> rewardRoomLocation;
    Ref<DLCExpansion> dlcExpToEdit;

    static void Describe(TypeTable<AchievementChaptersBuilder>& type);
};

/// Lays out the steps of a salon's chapter below itself: the invitation, the way in, the visit and the
/// pay. They still have to be put into a chapter's list by hand.
class ChapterPatternBuilder final : public Component {
public:
    Ref<Location> salonLocation;
    Ref<Location> exitLocation;
    CutSceneDropList startingCutScene;
    std::vector<Ref<EquippableItemGroup>> groupsToUnlock;
    std::vector<Ref<EquippableItem>> itemsToEquip;
    std::string chapterPrefix;
    /// The invitation's place stays open when the story is reset.
    bool keepOpen = false;

    /// The chapter's object, named after the salon.
    SceneObject& Build();

    static void Describe(TypeTable<ChapterPatternBuilder>& type);

private:
    template <class Step>
    Step& CreateAction(SceneObject& chapter, const std::string& name) const;
};

} // namespace wenla
