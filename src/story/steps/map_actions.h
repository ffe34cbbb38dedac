/// The steps that happen on the city map.
#pragma once

#include "story/steps/story_action.h"

namespace wenla {

/// Scrolls the map to a tower, and may lead her in.
class TravelAction final : public StoryAction {
public:
    /// Becomes `openingLocation` when the travel starts without one.
    Ref<Location> travelingLocation;
    bool forceEnter = false;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<TravelAction>& type);

private:
    void Begin() override;
    void Arrive(Location& destination);
};

/// Sweeps over the city, changing its towers for another set.
class UpdateLocationSetAction final : public StoryAction {
public:
    int locationSet = 0;

    void OnConditionComplete() override;
    void CompleteDebug() override;

    static void Describe(TypeTable<UpdateLocationSetAction>& type);
};

/// A scene at a tower, which begins a moment after she has reached it.
class VnStoryAction final : public StoryAction {
private:
    bool IsConditionMet(const Ref<Location>& loc) const override;
    void Begin() override;
};

/// Goes on wherever she is, once `InCollege` is set.
class CollegeAction final : public StoryAction {
public:
    bool InCollege = false;

    static void Describe(TypeTable<CollegeAction>& type);

private:
    bool IsConditionMet(const Ref<Location>&) const override { return InCollege; }
};

/// Opens the finale when it completes.
class FinalCutSceneAction final : public StoryAction {
public:
    void CompleteAction() override;
};

} // namespace wenla
