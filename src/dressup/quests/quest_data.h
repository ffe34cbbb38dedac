/// The quests that can be drawn.
#pragma once

#include "engine/assets/asset.h"
#include "engine/localization/term.h"
#include "engine/types/describe.h"

namespace wenla {

class EquippableItemGroupList;

/// A quest's text is "story/request/$_5/$_2", and an extra quest's "request/#_8/$_5": see `QuestSystem`.
class QuestData final : public Asset {
public:
    Ref<EquippableItemGroupList> groupList;
    std::vector<Term> AllQuests;
    std::vector<Term> AllDopQuests;
    /// Saves refer to these by position. Left out, they are all of the above.
    std::vector<Term> AvailableQuests;
    std::vector<Term> AvailableDopQuests;
    /// The extra quest of a day without one; the game itself uses the fixed empty record.
    Term EmptyDopQuest;

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<QuestData>& type);

private:
    void CheckExtrasCanBeMet(ContentCheck& check) const;
    void CheckPairs(ContentCheck& check) const;
};

} // namespace wenla
