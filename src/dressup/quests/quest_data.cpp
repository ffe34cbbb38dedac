/*
 * Holds the quest lists and checks their content. Loading fills the available lists from the full
 * ones where none were given. Validation first checks the form of each available record in every
 * language, and only if all pass does it check that extras can be met and that quests can be
 * paired. Those later checks read the records through QuestSystem, so they follow the same parsing
 * and pairing rules as the draw.
 */
#include "dressup/quests/quest_data.h"

#include "dressup/quests/quest_system.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "dressup/wardrobe/equippable_item_group_list.h"
#include "engine/core/text_tools.h"
#include "engine/localization/localization.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

#include <algorithm>

namespace wenla {

namespace {

/// Whether, in every language, the record is that many texts, followed by the markers of the first language.
bool CheckForm(ContentCheck& check, const Term& term, int texts) {
    const std::string first =
        Localization::Find(term.key, Localization::Languages().front().code).value_or("");
    const std::size_t markersAt = first.find_first_of("#$");
    if (!check.Expect(markersAt != std::string::npos, "the quest {} names no style", term.key)) {
        return false;
    }
    // For "story/request/$_5/$_2" this is "/$_5/$_2". Cutting that length off the end leaves
    // "story/request", which splits into the two texts a quest needs.
    const std::string markers = QuestSystem::fieldSeperator + first.substr(markersAt);
    bool sound = true;
    for (const Language& language : Localization::Languages()) {
        const std::string record = Localization::Find(term.key, language.code).value_or("");
        // Min keeps the cut within a record shorter than the markers. The prose is then empty, and
        // the ends_with test below reports the record.
        const std::string prose = record.substr(0, record.size() - Min(record.size(), markers.size()));
        // `&=` evaluates the check even after a failure, so one run reports every faulty language.
        sound &= check.Expect(record.ends_with(markers) && prose.find_first_of("#$\n") == std::string::npos &&
                                  Count(Split(prose, QuestSystem::fieldSeperator)) == texts,
                              "the quest {} in {} must be {} text(s) without '/', '#' or '$', and then {}",
                              term.key, language.code, texts, markers);
    }
    // A number outside the style table is read as All, as is 8, so finding All here means that a
    // marker names no style.
    return sound && check.Expect(!Contains(QuestSystem::GetStylesFromRecord(first), StyleSlots::All),
                                 "the quest {} has a number that is no style; Passionate is $_9", term.key);
}

// Hidden items do not count, so a group whose only match is hidden gives false.
bool HasItemInStyle(const EquippableItemGroup& group, StyleSlots style) {
    return std::any_of(group.items.begin(), group.items.end(), [&](const Ref<EquippableItem>& item) {
        return !item->hidden && Contains(item->styleSlots, style);
    });
}

} // namespace

void QuestData::Describe(TypeTable<QuestData>& type) {
    type.Required("groupList", &QuestData::groupList)
        .Required("AllQuests", &QuestData::AllQuests)
        .Required("AllDopQuests", &QuestData::AllDopQuests)
        .Field("AvailableQuests", &QuestData::AvailableQuests)
        .Field("AvailableDopQuests", &QuestData::AvailableDopQuests)
        .Field("EmptyDopQuest", &QuestData::EmptyDopQuest);
}

// Each list is filled on its own, so a quest list given by hand can go with the full list of
// extras.
void QuestData::OnLoaded() {
    if (AvailableQuests.empty()) {
        AvailableQuests = AllQuests;
    }
    if (AvailableDopQuests.empty()) {
        AvailableDopQuests = AllDopQuests;
    }
}

void QuestData::Validate(ContentCheck& check) const {
    constexpr int kQuestTexts = 2;
    constexpr int kExtraTexts = 1;
    bool sound = true;
    for (const Term& quest : AvailableQuests) {
        sound &= CheckForm(check, quest, kQuestTexts);
    }
    for (const Term& extra : AvailableDopQuests) {
        sound &= CheckForm(check, extra, kExtraTexts);
    }
    if (sound) {
        CheckExtrasCanBeMet(check);
        CheckPairs(check);
    }
}

// Looks at the first category and first style of each extra. For "#_8/$_5" the Hats group must
// exist and hold an item that is not hidden and has the style Cute.
void QuestData::CheckExtrasCanBeMet(ContentCheck& check) const {
    for (const Term& extra : AvailableDopQuests) {
        const std::vector<Slot> slots = QuestSystem::GetGroupFromRecord(extra.Text());
        const std::vector<StyleSlots> styles = QuestSystem::GetStylesFromRecord(extra.Text());
        const Ref<EquippableItemGroup> group = slots.empty() ? nullptr : groupList->GroupFor(slots.front());
        if (!check.Expect(group && !styles.empty() && HasItemInStyle(*group, styles.front()),
                          "no item satisfies the extra quest {}", extra.key)) {
            continue;
        }
        // A mode in which nothing was drawn yet today starts with the first of each list.
        check.Expect(extra != AvailableDopQuests.front() || !group->closed,
                     "the first extra quest must name a category that is open from the start");
    }
}

// Tests the first quest against the first extra, then that each quest has at least one partner
// somewhere in the list.
void QuestData::CheckPairs(ContentCheck& check) const {
    check.Expect(QuestSystem::CanPair(AvailableQuests.front().Text(), AvailableDopQuests.front().Text()),
                 "the first quest and the first extra quest must share a style");
    for (const Term& quest : AvailableQuests) {
        const auto pairs = [&](const Term& extra) {
            return QuestSystem::CanPair(quest.Text(), extra.Text());
        };
        check.Expect(std::any_of(AvailableDopQuests.begin(), AvailableDopQuests.end(), pairs),
                     "no extra quest shares a style with {}", quest.key);
    }
}

} // namespace wenla
