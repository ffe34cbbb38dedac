/*
 * Ties objects to stages by comparing their stage id with the table's current one, and offers
 * authoring tools the ids to choose from. The two comparisons go through the table's single
 * instance, so they need a table to exist.
 */
#include "minigames/frame/table/sequence_drop_list.h"

#include "engine/core/value.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

bool SequenceDropList::IsCurrent() const {
    return id == MiniGamesWithTable::inst()->currentSequenceID;
}

std::vector<std::string> SequenceDropList::GetVariants() const {
    if (!currentMiniGame) {
        currentMiniGame = MiniGamesWithTable::inst();
    }
    // Looked up again at each call, so a change of the table's settings shows. GetDataVariants
    // reads what is stored here and returns no rows until this has run.
    settings = currentMiniGame ? currentMiniGame->sequenceSettings : nullptr;
    return settings ? settings->GetOptions() : std::vector<std::string>{"Empty"};
}

std::vector<SequenceSettings::SequenceData> SequenceDropList::GetDataVariants() const {
    return settings ? settings->GetData() : std::vector<SequenceSettings::SequenceData>{};
}

void Codec<SequenceDropList>::Read(const Value& value, SequenceDropList& target, ReadContext&) {
    target.id = value.AsText();
}

Value Codec<SequenceDropList>::Write(const SequenceDropList& source, WriteStyle) {
    return source.id;
}

bool ISequenceCorresponding::IsOfCurrentStage() const {
    return SequenceID() == MiniGamesWithTable::inst()->currentSequenceID;
}

} // namespace wenla
