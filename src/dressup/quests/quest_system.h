/// The day's style quest: the styles that the outfit should show, and one item to go with them.
#pragma once

#include "dressup/wardrobe/slot.h"
#include "dressup/wardrobe/style_slots.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

class EquippableItemGroup;
class QuestData;
struct Term;

/// A record is fields between "/". One with "$" names a style by its number, one with "#" a category, and
/// the others are texts.
class QuestSystem : public WindowsManager {
public:
    static constexpr char fieldSeperator = '/';
    static constexpr const char* emptyDopQuest = "empty / #_0/ $_0";
    static constexpr int kNoQuest = -1;

    Ref<QuestData> questsData;
    /// For how many draws a drawn quest rests.
    int frequencyQuest = 5;
    int frequencyDopQuest = 6;

    std::string choosenQuest;
    std::string choosenDopQuest;
    std::vector<StyleSlots> questStyles;
    /// The extra quest's categories, and its style for each.
    std::vector<Slot> questGroups;
    std::vector<StyleSlots> questGroupsStyles;
    /// The story, the request for styles and the request for an item.
    std::vector<std::string> choosenQuestTexts;

    /// Makes sure that a quest is held: today's if there is one, and otherwise a new one.
    void GetQuest(bool reset = false);
    void GenerateQuest();
    void LoadQuest();
    /// These two take `kNoQuest` for the empty extra quest, and give the record.
    std::string SetDopQuest(int questNum);
    std::string GetDopQuest(int questNum) const;
    /// A scripted quest, which is not stored.
    void FillQuestFakeData(std::string quest, std::string_view dopQuest, std::vector<StyleSlots> styles,
                           std::vector<Slot> groups, std::vector<StyleSlots> groupsStyles);
    /// Keeps available the authored quests that can be met.
    void BuildQuestData();

    const std::vector<StyleSlots>& GetQuestStyles();
    /// `All` while there is no extra quest.
    StyleSlots GetQuestGroupsStyle() const;
    const std::vector<Slot>& GetQuestGroups() const { return questGroups; }
    /// The category that goes with that style, else the first.
    Slot GetQuestGroups(StyleSlots style) const;
    /// What the quest asks of an item that fills `slot`: the extra quest's style, or the quest's own.
    std::vector<StyleSlots> StylesWantedIn(Slot slot);
    Ref<EquippableItemGroup> GetGroupBySlot(Slot slot) const;

    // Views of the quest data and of the day of the last draw.
    const std::vector<Term>& Quests() const;
    const std::vector<Term>& DopQuests() const;
    const Term& EmptyDopQuest() const;
    static int timeQuestGenerate();

    /// An index below `maxValue` that is not among `alreadyTryed`, or `kNoQuest`.
    static int GetRandomNumber(int maxValue, const std::vector<int>& alreadyTryed);
    static void DecreaseQuestfrequency(int length);
    static void DecreaseDopQuestfrequency(int length);

    static std::vector<StyleSlots> GetStylesFromRecord(std::string_view record);
    static std::vector<Slot> GetGroupFromRecord(std::string_view record);
    static std::vector<std::string> GetStoryTextFromRecord(std::string_view record);
    /// The first run of digits. Throws when there is none.
    static int GetNumberFromString(std::string_view text);
    static StyleSlots GetStyleFromIndex(int index);
    static Slot GetGroupFromIndex(int index);
    /// Whether the two records have a style in common.
    static bool CanPair(std::string_view quest, std::string_view dopQuest);

    /// Shows the quest that is held.
    virtual void ShowResutlt() {}

    static void Describe(TypeTable<QuestSystem>& type);

private:
    struct Pair {
        int quest = kNoQuest;
        int extra = kNoQuest;
    };

    Pair DrawPair() const;
    int DrawQuest() const;
    int DrawExtraFor(std::string_view quest) const;
    Pair AnyPair() const;
    bool IsUsable(const Term& quest, bool needsGroup) const;
    void HoldQuest(std::string record);
    void HoldDopQuest(std::string record);
    void Present();
};

} // namespace wenla
