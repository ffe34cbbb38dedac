/*
 * Draws, stores and reads the day's quest. GetQuest either draws a new pair or loads the stored
 * one; both ways turn the records into styles, categories and texts, and end in ShowResutlt. Prefs
 * keeps the day, the two list positions and a rest counter per position, while the members keep
 * the parsed result. The draw takes a quest that is not resting, then an extra that shares a style
 * with it, and falls back on all pairs after repeated failure. The record functions at the end do
 * the parsing for the whole class.
 */
#include "dressup/quests/quest_system.h"

#include "dressup/quests/quest_data.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "dressup/wardrobe/equippable_item_group_list.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text_tools.h"
#include "engine/types/type_table.h"
#include "shell/save/prefs.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

namespace {

constexpr char kStyleMark = '$';
constexpr char kGroupMark = '#';
/// How often the draw starts over before it stops minding which quests are resting.
constexpr int kMostDraws = 20;

// By the numbers that records use.
constexpr StyleSlots kStyles[] = {
    StyleSlots::All,  StyleSlots::Funny, StyleSlots::Casual,   StyleSlots::Simple, StyleSlots::Elegant,
    StyleSlots::Cute, StyleSlots::Bold,  StyleSlots::Business, StyleSlots::All,    StyleSlots::Passionate};
constexpr Slot kGroups[] = {Slot::NUM_OF, Slot::Glasses,     Slot::Piersing, Slot::Tatoo, Slot::Nails,
                            Slot::Earing, Slot::Necklace,    Slot::Braslets, Slot::Hats,  Slot::Scarves,
                            Slot::Glove,  Slot::Accessories, Slot::Shoes};

/// The first entry stands for every number that the table lacks.
template <class T, int size>
T ByNumber(const T (&table)[size], int number) {
    return table[number >= 0 && number < size ? number : 0];
}

// Reads "story/request/$_5/$_2" with the mark '$' as {Cute, Casual}, in the order of the record.
// An empty record gives one entry for number 0, but a record with text and no such mark gives an
// empty list, so callers must not assume a first entry. A marked field without digits throws.
template <class T>
std::vector<T> ReadMarks(std::string_view record, char mark, T (*fromNumber)(int)) {
    if (record.empty()) {
        return {fromNumber(0)};
    }
    std::vector<T> marked;
    for (const std::string& field : Split(record, QuestSystem::fieldSeperator)) {
        if (field.find(mark) != std::string::npos) {
            marked.push_back(fromNumber(QuestSystem::GetNumberFromString(field)));
        }
    }
    return marked;
}

// A text of fewer than three characters counts as not written, and the draw passes it over.
bool IsWritten(const Term& quest) {
    constexpr std::size_t kShortest = 3;
    return ToCharacters(quest.Text()).size() >= kShortest;
}

int Today() {
    return Time::WallClock().Split().day;
}

// Rest counters are stored under the position as text, 3 as "3", so a rest belongs to a place in
// the list and not to the quest's own key.
std::string KeyOf(int index) {
    return std::to_string(index);
}

} // namespace

void QuestSystem::Describe(TypeTable<QuestSystem>& type) {
    type.Base<WindowsManager>()
        .Required("questsData", &QuestSystem::questsData)
        .Field("frequencyQuest", &QuestSystem::frequencyQuest)
        .Field("frequencyDopQuest", &QuestSystem::frequencyDopQuest)
        .State("questStyles", &QuestSystem::questStyles)
        .State("questGroups", &QuestSystem::questGroups)
        .State("questGroupsStyles", &QuestSystem::questGroupsStyles);
}

// The quest that is held.

void QuestSystem::GetQuest(bool reset) {
    // A quest that is already held goes to LoadQuest even with `reset`, which matters only while
    // none is held.
    if (choosenQuest.empty() && (reset || Prefs::DayQuestGetted() != Today())) {
        GenerateQuest();
    } else {
        LoadQuest();
    }
}

void QuestSystem::LoadQuest() {
    if (choosenQuest.empty() || choosenDopQuest.empty()) {
        const int quest = Prefs::QuestNumber();
        const int extra = Prefs::DopQuestNumber();
        // Stored positions may not fit the present lists. The quest needs a valid one, while the
        // extra may also be kNoQuest, which stands for the empty record. A failed test leads to a
        // new draw, which also replaces the stored numbers.
        if (!HasIndex(questsData->AvailableQuests, quest) ||
            (extra != kNoQuest && !HasIndex(questsData->AvailableDopQuests, extra))) {
            GenerateQuest();
            return;
        }
        HoldQuest(questsData->AvailableQuests[quest].Text());
        HoldDopQuest(GetDopQuest(extra));
    }
    Present();
}

void QuestSystem::GenerateQuest() {
    Pair pair = DrawPair();
    HoldQuest(pair.quest == kNoQuest ? std::string() : questsData->AvailableQuests.at(pair.quest).Text());
    Prefs::SetDayQuestGetted(Today());
    Prefs::SetQuestNumber(pair.quest);

    const std::vector<Slot> slots = GetGroupFromRecord(GetDopQuest(pair.extra));
    const Ref<EquippableItemGroup> group = slots.empty() ? nullptr : GetGroupBySlot(slots.front());
    // In story mode an extra whose category fails the locking check is dropped for the empty one.
    // This happens before SetDopQuest, so the stored number is already the final one.
    if (StoryModController::InStoryMod() && group && Prefs::CheckGroupLocking(*group)) {
        pair.extra = kNoQuest;
    }
    SetDopQuest(pair.extra);
    Present();
}

std::string QuestSystem::SetDopQuest(int questNum) {
    HoldDopQuest(GetDopQuest(questNum));
    Prefs::SetDopQuestNumber(questNum);
    return choosenDopQuest;
}

// A position outside the list throws, so LoadQuest tests the stored number before it calls this.
std::string QuestSystem::GetDopQuest(int questNum) const {
    return questNum == kNoQuest ? emptyDopQuest : questsData->AvailableDopQuests.at(questNum).Text();
}

// Sets the parsed members directly and writes nothing to Prefs. The texts are not rebuilt here;
// with both records filled, a later GetQuest goes through LoadQuest straight to Present.
void QuestSystem::FillQuestFakeData(std::string quest, std::string_view dopQuest,
                                    std::vector<StyleSlots> styles, std::vector<Slot> groups,
                                    std::vector<StyleSlots> groupsStyles) {
    choosenQuest = std::move(quest);
    choosenDopQuest = ReplaceAll(dopQuest, "%", "");
    questStyles = std::move(styles);
    questGroups = std::move(groups);
    questGroupsStyles = std::move(groupsStyles);
}

// The record is parsed before it is moved from. An empty one gives {All}, so `questStyles` is
// filled even when no quest could be drawn.
void QuestSystem::HoldQuest(std::string record) {
    questStyles = GetStylesFromRecord(record);
    choosenQuest = std::move(record);
}

void QuestSystem::HoldDopQuest(std::string record) {
    questGroups = GetGroupFromRecord(record);
    questGroupsStyles = GetStylesFromRecord(record);
    choosenDopQuest = std::move(record);
}

void QuestSystem::Present() {
    // Joined, "story/request/$_5/$_2" and "request/#_8/$_5" give three texts: the story, the
    // request for styles and the request for an item.
    choosenQuestTexts = GetStoryTextFromRecord(choosenQuest + fieldSeperator + choosenDopQuest);
    ShowResutlt();
}

const std::vector<StyleSlots>& QuestSystem::GetQuestStyles() {
    if (questStyles.empty()) {
        GetQuest();
    }
    return questStyles;
}

StyleSlots QuestSystem::GetQuestGroupsStyle() const {
    return questGroupsStyles.empty() ? StyleSlots::All : questGroupsStyles.front();
}

// `questGroups` and `questGroupsStyles` are matched by position. A style that is not found falls
// back to position 0, and without any category the result is NUM_OF.
Slot QuestSystem::GetQuestGroups(StyleSlots style) const {
    const int index = Max(0, IndexOf(questGroupsStyles, style));
    return HasIndex(questGroups, index) ? questGroups[index] : Slot::NUM_OF;
}

std::vector<StyleSlots> QuestSystem::StylesWantedIn(Slot slot) {
    // First, since this is what loads the extra quest too.
    const std::vector<StyleSlots>& styles = GetQuestStyles();
    // With the quest "$_5/$_2" and the extra "#_8/$_5", Hats gives {Cute} and Shoes gives {Cute,
    // Casual}.
    return Contains(questGroups, slot) ? std::vector{GetQuestGroupsStyle()} : styles;
}

Ref<EquippableItemGroup> QuestSystem::GetGroupBySlot(Slot slot) const {
    return questsData->groupList->GroupFor(slot);
}

const std::vector<Term>& QuestSystem::Quests() const {
    return questsData->AvailableQuests;
}

const std::vector<Term>& QuestSystem::DopQuests() const {
    return questsData->AvailableDopQuests;
}

const Term& QuestSystem::EmptyDopQuest() const {
    return questsData->EmptyDopQuest;
}

int QuestSystem::timeQuestGenerate() {
    return Prefs::DayQuestGetted();
}

// The draw.

QuestSystem::Pair QuestSystem::DrawPair() const {
    // Each round may change the stored rest counters, even when it finds no pair, so a later round
    // can meet entries that have finished resting.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const int quest = DrawQuest();
        const int extra =
            quest == kNoQuest ? kNoQuest : DrawExtraFor(questsData->AvailableQuests.at(quest).Text());
        if (extra != kNoQuest) {
            return {quest, extra};
        }
    }
    return AnyPair();
}

// Makes as many random tries as there are quests. Tries can repeat, so it may return kNoQuest
// although some quest is free.
int QuestSystem::DrawQuest() const {
    const std::vector<Term>& quests = questsData->AvailableQuests;
    for (int attempt = 0; attempt < Count(quests); ++attempt) {
        const int index = GetRandomNumber(Count(quests), {});
        if (Prefs::GetQuestfrequency(KeyOf(index)) == 0 && IsWritten(quests[index])) {
            // All counters go down before the chosen one is set, so the new rest starts at its
            // full length. With 5, the quest is passed over in the next five successful draws.
            DecreaseQuestfrequency(Count(quests));
            Prefs::SetQuestfrequency(KeyOf(index), frequencyQuest);
            return index;
        }
    }
    return kNoQuest;
}

int QuestSystem::DrawExtraFor(std::string_view quest) const {
    const std::vector<Term>& extras = questsData->AvailableDopQuests;
    std::vector<int> tried;
    // `attempts` counts picks of resting extras since the last one tested, and `tried` keeps a
    // tested one from being picked again. The loop ends when either runs out.
    for (int attempts = 0; attempts < Count(extras);) {
        const int index = GetRandomNumber(Count(extras), tried);
        if (index == kNoQuest) {
            break;
        }
        if (Prefs::GetDopQuestfrequency(KeyOf(index)) != 0) {
            ++attempts;
            continue;
        }
        // One that turns out not to fit rests all the same.
        tried.push_back(index);
        DecreaseDopQuestfrequency(Count(extras));
        Prefs::SetDopQuestfrequency(KeyOf(index), frequencyDopQuest);
        if (CanPair(quest, extras[index].Text())) {
            return index;
        }
        attempts = 0;
    }
    return kNoQuest;
}

// Ignores the rest counters and leaves them as they are. Each fitting pair is one choice, so a
// quest with three fitting extras is three times as likely as a quest with one. Without any pair a
// written quest goes alone, and without any quest both numbers are kNoQuest.
QuestSystem::Pair QuestSystem::AnyPair() const {
    const std::vector<Term>& quests = questsData->AvailableQuests;
    const std::vector<Term>& extras = questsData->AvailableDopQuests;
    std::vector<Pair> pairs;
    std::vector<Pair> singles;
    for (int quest = 0; quest < Count(quests); ++quest) {
        if (!IsWritten(quests[quest])) {
            continue;
        }
        singles.push_back({quest, kNoQuest});
        for (int extra = 0; extra < Count(extras); ++extra) {
            if (CanPair(quests[quest].Text(), extras[extra].Text())) {
                pairs.push_back({quest, extra});
            }
        }
    }
    const std::vector<Pair>& choices = pairs.empty() ? singles : pairs;
    return choices.empty() ? Pair{} : choices[Random::Int(0, Count(choices))];
}

int QuestSystem::GetRandomNumber(int maxValue, const std::vector<int>& alreadyTryed) {
    std::vector<int> untried;
    for (int index = 0; index < maxValue; ++index) {
        if (!Contains(alreadyTryed, index)) {
            untried.push_back(index);
        }
    }
    return untried.empty() ? kNoQuest : untried[Random::Int(0, Count(untried))];
}

void QuestSystem::DecreaseQuestfrequency(int length) {
    for (int index = 0; index < length; ++index) {
        Prefs::SetQuestfrequency(KeyOf(index), Prefs::GetQuestfrequency(KeyOf(index)) - 1);
    }
}

void QuestSystem::DecreaseDopQuestfrequency(int length) {
    for (int index = 0; index < length; ++index) {
        Prefs::SetDopQuestfrequency(KeyOf(index), Prefs::GetDopQuestfrequency(KeyOf(index)) - 1);
    }
}

void QuestSystem::BuildQuestData() {
    QuestData& data = *questsData;
    if (data.AllQuests.empty() || data.AllDopQuests.empty()) {
        Log::Error("QUestData no quests");
        return;
    }
    // Takes the list by value, so the All lists stay whole and a later call filters them from the
    // start.
    const auto usable = [&](std::vector<Term> terms, bool needsGroup) {
        std::erase_if(terms, [&](const Term& term) { return !IsUsable(term, needsGroup); });
        return terms;
    };
    data.AvailableDopQuests = usable(data.AllDopQuests, true);
    data.AvailableQuests = usable(data.AllQuests, false);
}

bool QuestSystem::IsUsable(const Term& quest, bool needsGroup) const {
    try {
        // at(0) throws when the record has no category mark, and a mark without digits throws too.
        // Both exceptions derive from std::logic_error, so the handler below catches them.
        if (!needsGroup || GetGroupBySlot(GetGroupFromRecord(quest.Text()).at(0))) {
            if (!Contains(GetStylesFromRecord(quest.Text()), StyleSlots::All)) {
                return true;
            }
            Log::Info("quest : {} contains ALl Styles that unavailable", quest.key);
            return false;
        }
    } catch (const std::logic_error&) {
        // A record that cannot be read is reported like one whose category is missing.
    }
    Log::Info("quest : {} not available", quest.key);
    return false;
}

// Records.

std::vector<StyleSlots> QuestSystem::GetStylesFromRecord(std::string_view record) {
    return ReadMarks(record, kStyleMark, &GetStyleFromIndex);
}

std::vector<Slot> QuestSystem::GetGroupFromRecord(std::string_view record) {
    return ReadMarks(record, kGroupMark, &GetGroupFromIndex);
}

std::vector<std::string> QuestSystem::GetStoryTextFromRecord(std::string_view record) {
    if (record.empty()) {
        return {"Empty"};
    }
    // A line break separates texts just as '/' does. Pieces of one character or none are dropped,
    // as are those that hold a mark.
    std::vector<std::string> texts = Split(ReplaceAll(record, "\n", {&fieldSeperator, 1}), fieldSeperator);
    std::erase_if(texts, [](const std::string& piece) {
        return ToCharacters(piece).size() <= 1 ||
               piece.find_first_of({kStyleMark, kGroupMark}) != std::string::npos;
    });
    return texts;
}

int QuestSystem::GetNumberFromString(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    // Without a digit, find_first_of gives npos. Min turns that into the end of the text, so
    // substr yields an empty view instead of throwing, and the exception below names the marker.
    const std::string_view rest = text.substr(Min(text.find_first_of(kDigits), text.size()));
    if (const std::optional<int> number = ParseInt(rest.substr(0, rest.find_first_not_of(kDigits)))) {
        return *number;
    }
    throw std::invalid_argument(Format("The quest marker \"{}\" has no number", text));
}

StyleSlots QuestSystem::GetStyleFromIndex(int index) {
    return ByNumber(kStyles, index);
}

Slot QuestSystem::GetGroupFromIndex(int index) {
    return ByNumber(kGroups, index);
}

// "$_5/$_2" and "#_8/$_5" pair through Cute. All is compared like the other styles and is no
// wildcard, so it pairs only with All.
bool QuestSystem::CanPair(std::string_view quest, std::string_view dopQuest) {
    const std::vector<StyleSlots> offered = GetStylesFromRecord(dopQuest);
    for (const StyleSlots style : GetStylesFromRecord(quest)) {
        if (Contains(offered, style)) {
            return true;
        }
    }
    return false;
}

} // namespace wenla
