/// How far the story has come: the record that is saved at the end of every chapter.
#pragma once

#include "engine/types/describe.h"
#include "story/engine/story_doll_stages.h"

namespace wenla {

struct ProgressData {
    static constexpr int kMainStory = -1;

    /// The main story, or the position of an expansion.
    int currentContentID = kMainStory;
    /// The chapter that a continue starts.
    std::string currentChapterID;
    std::string lastSavedLocation;
    bool shopAvailable = false;
    bool styleAvailable = false;
    bool modelShowAvailable = false;
    bool achievementsAvailable = false;
    /// The level of the competition; -1 before the first.
    int modelShowProgress = -1;
    StoryDollStages currentStoryDollProgress = StoryDollStages::Start;
    /// Which set of towers the map shows.
    int currentLocationSet = 0;
    /// Unused, but part of the saved format.
    std::vector<std::string> completeSalons;

    static std::string Serialize(const ProgressData& data);
    /// None for an empty or malformed text.
    static std::optional<ProgressData> Deserialize(std::string_view text);

    static void Describe(TypeTable<ProgressData>& type);
};

} // namespace wenla
