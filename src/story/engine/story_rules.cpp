// What the baker checks in the story, so that no order of steps leaves a child with no way on.
#include "engine/core/lists.h"
#include "engine/types/content_check.h"
#include "story/engine/location.h"
#include "story/engine/story_mod_controller.h"
#include "story/steps/competition_actions.h"
#include "story/steps/salon_actions.h"

namespace wenla {

namespace {

void CheckStep(const StoryAction& step, const Ref<StoryAction>& before,
               const std::vector<Ref<Location>>& locations, ContentCheck& check) {
    const auto expect = [&](bool holds, std::string_view rule) {
        if (!holds) {
            check.FailAt(step.WrittenAt(), Format("the step {} {}", step.Name(), rule));
        }
    };
    for (const Ref<Location>& named : {step.location, step.forcingLocation, step.openingLocation}) {
        expect(!named || Contains(locations, named), "names a location that the story does not list");
    }
    expect(step.itemsToEquip.empty() || step.location != locations.front(),
           "dresses her at home, where the doll would save over it");
    if (dynamic_cast<const SalonGamePlayAction*>(&step)) {
        expect(before && before->location == step.location,
               "plays a salon, so the step before it in its chapter must be in that salon");
    }
    if (dynamic_cast<const CompetitionAction*>(&step)) {
        expect(!before.As<CompetitionAction>(),
               "follows another competition, whose show would complete it too");
    }
}

} // namespace

void StoryModController::Validate(ContentCheck& check) const {
    check.Expect(static_cast<bool>(locations.front()->scene),
                 "the first location is home, and needs a scene");
    check.Expect(Contains(locations, MapLocation), "the map is not among the locations");
    for (int position = 0; position < Count(DlCExpansions); ++position) {
        check.Expect(DlCExpansions[position]->id == position, "expansion {} must have that id", position);
    }

    std::vector<std::string> ids{std::string(EndOfContentID)};
    for (const Chapter* chapter : AllChapters()) {
        check.Expect(!Contains(ids, chapter->chapterID), "the chapter id '{}' is taken", chapter->chapterID);
        check.Expect(!chapter->actions.empty(), "the chapter '{}' has no steps", chapter->chapterID);
        ids.push_back(chapter->chapterID);
        Ref<StoryAction> before;
        for (const Ref<StoryAction>& step : chapter->actions) {
            CheckStep(*step, before, locations, check);
            before = step;
        }
    }
}

} // namespace wenla
