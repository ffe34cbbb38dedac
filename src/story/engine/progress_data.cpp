/*
 * Converts the progress record to and from JSON text, with Describe naming the fields that take
 * part.
 */
#include "story/engine/progress_data.h"

#include "engine/types/json_record.h"

namespace wenla {

// These names are part of the saved format: a renamed one no longer matches older saves, and a new
// member that is not listed here is not written.
void ProgressData::Describe(TypeTable<ProgressData>& type) {
    type.Field("currentContentID", &ProgressData::currentContentID)
        .Field("currentChapterID", &ProgressData::currentChapterID)
        .Field("lastSavedLocation", &ProgressData::lastSavedLocation)
        .Field("shopAvailable", &ProgressData::shopAvailable)
        .Field("styleAvailable", &ProgressData::styleAvailable)
        .Field("modelShowAvailable", &ProgressData::modelShowAvailable)
        .Field("achievementsAvailable", &ProgressData::achievementsAvailable)
        .Field("modelShowProgress", &ProgressData::modelShowProgress)
        .Field("currentStoryDollProgress", &ProgressData::currentStoryDollProgress)
        .Field("currentLocationSet", &ProgressData::currentLocationSet)
        .Field("completeSalons", &ProgressData::completeSalons);
}

std::string ProgressData::Serialize(const ProgressData& data) {
    return ToJson(data);
}

// Callers have to handle an empty result, as they would for a player without a save.
std::optional<ProgressData> ProgressData::Deserialize(std::string_view text) {
    return FromJson<ProgressData>(text);
}

} // namespace wenla
