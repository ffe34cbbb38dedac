/*
 * Feeds small YAML entries, each breaking a rule of the wardrobe content, to Assets::Check and
 * looks for a given phrase in the errors. The fixture puts two shared documents in the store, and
 * an entry then goes into a document of its own that refers to them, so one mistake can't spoil
 * the next case. A correct quest list is checked first, to show that the shared content itself
 * gives no errors.
 */
#include "engine/assets/assets.h"
#include "game/game_types.h"
#include "support/engine_test.h"

namespace wenla {

namespace {

class WardrobeRulesTest : public EngineTest {
protected:
    WardrobeRulesTest() {
        RegisterAllTypes();
        // The slash in "y/o" splits the Spanish text of slashed into four parts where the English
        // has three.
        store.AddYaml("words.yaml", R"(
Words:
  asset: TermTable
  address: Terms/words
  terms:
    LanguageName: {en: English, es: Español}
    cute: {en: Story/Ask/$_5, es: Cuento/Pide/$_5}
    bold: {en: Story/Ask/$_6, es: Cuento/Pide/$_6}
    slashed: {en: Story/Ask/$_5, es: Cuento y/o fábula/Pide/$_5}
    eighth: {en: Story/Ask/$_8, es: Cuento/Pide/$_8}
    cute_hat: {en: "Hat/#_8/$_5", es: "Gorro/#_8/$_5"}
    bold_hat: {en: "Hat/#_8/$_6", es: "Gorro/#_8/$_6"})");
        // The hood takes Hair as well as Hats; the cases on mixed slots, on the first slot and on
        // empty Hair rely on that.
        store.AddYaml("kit.yaml", R"(
cap: {BoxCollider: {}, EquippableItem: {neededSlots: [Hats], styleSlots: [Cute], hartsWeight: 1}}
hood: {BoxCollider: {}, EquippableItem: {neededSlots: [Hats, Hair], styleSlots: [All]}}
Hats: {EquippableItemGroup: {groupSlot: Hats, items: ["#cap"]}}
Hoods: {EquippableItemGroup: {groupSlot: Hats, items: ["#hood"]}}
Caps: {EquippableItemGroupList: {groups: ["#Hats"]}}
Hooded: {EquippableItemGroupList: {groups: ["#Hoods"]}})");
    }
};

TEST_F(WardrobeRulesTest, EachMistakeInTheContentIsNamed) {
    // Doubled braces are literal ones to Format. The arguments land inside YAML lists, so "cute,
    // bold" makes two quests.
    const auto quests = [](std::string_view main, std::string_view extras) {
        return Format("{{asset: QuestData, groupList: kit#Caps, AllQuests: [{}], AllDopQuests: [{}]}}", main,
                      extras);
    };
    // Left open after "kit#", so that a case completes the reference and closes the braces.
    const std::string doll = "{Doll: {id: A, head: ., slotsThatCantBeEmpty: [Hair], dollGroups: kit#";
    const std::pair<std::string, const char*> cases[] = {
        {"{EquippableItem: {neededSlots: [Hats], styleSlots: [All]}}", "needs a collider"},
        {"{BoxCollider: {}, EquippableItem: {neededSlots: [Hats]}}", "a neutral item is [All]"},
        {"{BoxCollider: {}, EquippableItem: {neededSlots: [Hats], styleSlots: [Cute]}}",
         "at least one heart"},
        {"{EquippableItemGroup: {groupSlot: Hair, items: [kit#hood]}}",
         "the first slot of hood must be Hair"},
        {"{EquippableItemGroup: {groupSlot: Hats, items: [kit#cap, kit#hood]}}", "must fill the same slots"},
        {"{EquippableItemGroupList: {groups: [kit#Hats, kit#Hats]}}", "two items are named cap"},
        {doll + "Caps}}", "Lips must be among"},
        {doll + "Caps}}", "top level in the style Cute"},
        {doll + "Hooded}}", "could leave Hair empty"},
        {quests("slashed", "cute_hat"), "slashed in es"},
        {quests("eighth", "cute_hat"), "Passionate is $_9"},
        {quests("cute", "cute_hat, bold_hat"), "no item satisfies the extra quest bold_hat"},
        {quests("bold", "cute_hat"), "the first quest and the first extra quest"},
        {quests("cute, bold", "cute_hat"), "no extra quest shares a style with bold"},
    };
    int number = 0;
    const auto errorsOf = [&](const std::string& entry) {
        // The number grows before it is used, so no two entries share a file: the correct quests
        // are case1 and the first faulty entry is case2.
        store.AddYaml(Format("case{}.yaml", ++number), "It: " + entry);
        return Join(Assets::Check(Format("case{}#It", number)), "\n");
    };
    EXPECT_EQ(errorsOf(quests("cute", "cute_hat")), "");
    for (const auto& [entry, complaint] : cases) {
        EXPECT_THAT(errorsOf(entry), testing::HasSubstr(complaint)) << entry;
    }
}

} // namespace

} // namespace wenla
