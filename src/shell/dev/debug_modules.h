/// The developers' switches. They are stored, and off until a developer turns them on.
#pragma once

#include "shell/save/stored_flag.h"

namespace wenla {

class DebugModules {
public:
    static constexpr std::string_view DEBUG_STORY_PREFS = "debug.story";
    static constexpr std::string_view DEBUG_PHOTOALBUM_PREFS = "debug.photo";
    static constexpr std::string_view DEBUG_X10SPEED_PREFS = "debug.x10Speed";
    static constexpr std::string_view DEBUG_DAILY_PREFS = "debug.dailyEvents";
    static constexpr std::string_view DEBUG_RATING_PREFS = "debug.rating";
    static constexpr std::string_view DEBUG_COLLECTION_PREFS = "debug.collection";

    /// Shows the chapter chooser and the salons' finish button.
    static bool StoryModDebug() { return ReadFlag(DEBUG_STORY_PREFS); }
    static void SetStoryModDebug(bool on) { WriteFlag(DEBUG_STORY_PREFS, on); }
    /// Shows the salons' test objects, and leads from a salon to the list of test scenes.
    static bool SaloonOnly() { return ReadFlag(DEBUG_PHOTOALBUM_PREFS); }
    static void SetSaloonOnly(bool on) { WriteFlag(DEBUG_PHOTOALBUM_PREFS, on); }
    /// From the next main menu on, the game runs ten times as fast.
    static bool X10SpeedDebug() { return ReadFlag(DEBUG_X10SPEED_PREFS); }
    static void SetX10SpeedDebug(bool on) { WriteFlag(DEBUG_X10SPEED_PREFS, on); }
    /// The daily reward window offers a test reward.
    static bool DailyEventDebug() { return ReadFlag(DEBUG_DAILY_PREFS); }
    static void SetDailyEventDebug(bool on) { WriteFlag(DEBUG_DAILY_PREFS, on); }
    static bool RatingDebug() { return ReadFlag(DEBUG_RATING_PREFS); }
    static void SetRatingDebug(bool on) { WriteFlag(DEBUG_RATING_PREFS, on); }
    static bool CollectionDebug() { return ReadFlag(DEBUG_COLLECTION_PREFS); }
    static void SetCollectionDebug(bool on) { WriteFlag(DEBUG_COLLECTION_PREFS, on); }
};

} // namespace wenla
