/// The steps that start a tutorial, or point something out at home.
#pragma once

#include "story/steps/story_action.h"
#include "story/tutorial/tutor_name.h"

namespace wenla {

/// Holds the story until the tutorial ends.
class TutorAction : public StoryAction {
public:
    TutorName startingStateOfTutor = TutorName::DressUp;

    void OnConditionComplete() override;

    static void Describe(TypeTable<TutorAction>& type);

protected:
    void PlayTutor(TutorName tutor);
};

/// Introduces the map's button to the reward room.
class CollegeButtonIntroduction final : public TutorAction {
public:
    void OnConditionComplete() override;
};

/// Waits for a tutorial in her room, leaving her free to act.
class DressUpTutorAction final : public StoryAction {
public:
    TutorName tutorToPlay = TutorName::DressUp;

    void OnConditionComplete() override;
    void CompleteAction() override;

    static void Describe(TypeTable<DressUpTutorAction>& type);
};

/// Starts a tutorial on the map and goes straight on, so that the tutorial can ask for a tower's tap.
class RoadMapTutorStoryAction final : public StoryAction {
public:
    TutorName tutorName = TutorName::MoveToModelShowHome;

    void OnConditionComplete() override;

    static void Describe(TypeTable<RoadMapTutorStoryAction>& type);
};

/// Slides the wardrobe's categories in.
class DressUpStoryAction final : public StoryAction {
public:
    void OnConditionComplete() override;
};

/// Points at the way out to the city.
class InHomeHelperAction final : public StoryAction {
public:
    void OnConditionComplete() override;
};

} // namespace wenla
