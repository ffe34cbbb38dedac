/*
 * Describes the fields of the stage id list and extracts the names that SequenceDropList offers as
 * variants.
 */
#include "minigames/frame/table/sequence_settings.h"

#include "engine/types/type_table.h"

namespace wenla {

void SequenceSettings::SequenceData::Describe(TypeTable<SequenceData>& type) {
    type.Field("name", &SequenceData::name).Field("ID", &SequenceData::ID);
}

void SequenceSettings::Describe(TypeTable<SequenceSettings>& type) {
    type.Field("sequenceDatas", &SequenceSettings::sequenceDatas).Field("lastId", &SequenceSettings::lastId);
}

// Blank and repeated names are kept, so option 2 belongs to row 2 of GetData.
std::vector<std::string> SequenceSettings::GetOptions() const {
    std::vector<std::string> options;
    for (const SequenceData& row : sequenceDatas) {
        options.push_back(row.name);
    }
    return options;
}

} // namespace wenla
