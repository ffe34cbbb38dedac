/// A run of story steps. Progress is saved between chapters, so a continue replays one from its start.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class StoryAction;

struct Chapter {
    /// Saves name it, so it must not change between versions.
    std::string chapterID;
    std::vector<Ref<StoryAction>> actions;
    /// Stops the story when this chapter ends; the next one starts with the next continue.
    bool waitBeforeStart = false;
    int currentActionNumber = 0;

    Ref<StoryAction> currentAction() const;
    /// False when there is no such step.
    bool StartChapter(int startFrom);
    /// Completes the current step and arms the next. True when the chapter is over.
    bool NextAction();
    void ResetActions() const;
    void CompleteActionsDebug() const;
    std::vector<std::string> GetChapterScenes() const;

    static void Describe(TypeTable<Chapter>& type);

private:
    // Content can name the object that holds the steps instead of listing them.
    Ref<SceneObject> ActionsUnder() const { return actionsUnder_; }
    void SetActionsUnder(Ref<SceneObject> parent);

    Ref<SceneObject> actionsUnder_;
};

/// A block of chapters that follows the main story.
class DLCExpansion final : public Component {
public:
    /// Equals its position in the story's list of expansions.
    int id = 0;
    std::vector<Chapter> Chapters;

    static void Describe(TypeTable<DLCExpansion>& type);
};

} // namespace wenla
