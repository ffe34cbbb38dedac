/*
 * Gives a developer operations on the wardrobe's item templates and shortcuts through the running
 * room. The template operations walk groupOblects through ForEachColourable. SetSpritesToColorized
 * settles which renderers a part colours, and ChangeMaterial then gives a colour shift to exactly
 * those, so the first should run before the second. The shortcuts act on the game's own objects,
 * and nextGroup_ carries the progress of OpenClosedGroup from call to call.
 */
#include "shell/dev/authoring/auto_fill_prefabs_group_with_table.h"

#include "dressup/panels/background_selector.h"
#include "dressup/room/button_group.h"
#include "dressup/room/buttons_groups_manager.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/wardrobe/colorized_sprite.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group.h"
#include "engine/assets/basic_assets.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"
#include "shell/coins/gold_counter.h"

#include <algorithm>

namespace wenla {

namespace {

constexpr int kGiftCoins = 2000;

} // namespace

void AutoFillPrefabsGroupWithTable::Describe(TypeTable<AutoFillPrefabsGroupWithTable>& type) {
    using Tool = AutoFillPrefabsGroupWithTable;
    type.Field("config", &Tool::config)
        .Field("groupOblects", &Tool::groupOblects)
        .Field("HsvMaterial", &Tool::HsvMaterial)
        .Field("NonColorizableNameInclusions", &Tool::NonColorizableNameInclusions)
        .Field("groupindex", &Tool::groupindex)
        .Field("bgs", &Tool::bgs)
        .Operation("ChangeMaterial", &Tool::ChangeMaterial)
        .Operation("SetSpritesToColorized", &Tool::SetSpritesToColorized)
        .Operation("OpenClosedGroup", &Tool::OpenClosedGroup)
        .Operation("OpenClosedBack", &Tool::OpenClosedBack)
        .Operation("GiveMoney", &Tool::GiveMoney);
}

// Items without a ColorizedSprite are passed over. An item listed in two groups is visited twice,
// which changes nothing here, because both visitors reach the same result again.
void AutoFillPrefabsGroupWithTable::ForEachColourable(
    const std::function<void(EquippableItem&, ColorizedSprite&)>& visit) const {
    for (const Ref<EquippableItemGroup>& group : groupOblects) {
        for (const Ref<EquippableItem>& item : group->items) {
            if (const Ref<ColorizedSprite> part = item->Get<ColorizedSprite>()) {
                visit(*item, *part);
            }
        }
    }
}

void AutoFillPrefabsGroupWithTable::ChangeMaterial() const {
    ForEachColourable([&](EquippableItem& item, ColorizedSprite& part) {
        item.colorizedSprite = part;
        for (const Ref<SpriteRenderer>& renderer : part.sprites) {
            // The part's own shift wins over the shared one. Renderers are used without a test,
            // and it is SetSpritesToColorized that clears empty entries from this list.
            renderer->colorShift = part.ownMaterial ? part.ownMaterial : HsvMaterial;
        }
    });
}

void AutoFillPrefabsGroupWithTable::SetSpritesToColorized() const {
    // With no inclusions listed, nothing is excluded.
    const auto isExcluded = [&](const Ref<SpriteRenderer>& renderer) {
        return std::any_of(
            NonColorizableNameInclusions.begin(), NonColorizableNameInclusions.end(),
            [&](const std::string& part) { return Contains(ToLower(renderer->Name()), ToLower(part)); });
    };
    ForEachColourable([&](EquippableItem&, ColorizedSprite& part) {
        // Empty references must go first: a list of nothing else then counts as empty and is
        // refilled below, and isExcluded can read the name of every renderer that is left.
        std::erase(part.sprites, Ref<SpriteRenderer>());
        if (part.sprites.empty()) {
            // Only an empty list is filled from the children, so a list chosen by hand is kept.
            // Inactive children count, or hidden sprites would be left out.
            part.sprites = part.Owner().FindAllBelow<SpriteRenderer>(Search::IncludeInactive);
        }
        // Runs last so that it covers found and hand-picked sprites alike.
        std::erase_if(part.sprites, isExcluded);
    });
}

void AutoFillPrefabsGroupWithTable::LogItem(const std::string& group, int itemNumber, int j,
                                            const std::vector<StyleSlots>& styles, int hartsCount, int price,
                                            int countReward, bool saloon) const {
    const char line = lineSeperater;
    // With two styles the row has seven lines: this heading, one for each style, and four for the
    // figures.
    std::string row = Format("Group = {} Number = {} {}", group, itemNumber, j) + line;
    for (const StyleSlots style : styles) {
        row += EnumName(style) + line;
    }
    row += Format("Harts = {}", hartsCount) + line + Format("Price = {}", price) + line +
           Format("RewardCount = {}", countReward) + line + Format("FromSaloon = {}", saloon) + line;
    Log::Info("{}", row);
}

StyleSlots AutoFillPrefabsGroupWithTable::GetStyleFromName(std::string_view name) {
    return ParseEnum<StyleSlots>(name).value_or(StyleSlots::All);
}

void AutoFillPrefabsGroupWithTable::OpenClosedGroup() {
    const std::vector<Ref<ButtonGroup>>& buttons = GameDressUp::Instance->bGM->GetButtons();
    // The count moves on only when a group is opened. With three groups, calls open 0, 1 and 2,
    // and a fourth does nothing.
    if (HasIndex(buttons, nextGroup_)) {
        buttons[nextGroup_++]->OpenGroup();
    }
}

// Every background is open, so there is only the first to show.
void AutoFillPrefabsGroupWithTable::OpenClosedBack() const {
    bgs->Initiate(BackgroundName::HomeFirst);
}

void AutoFillPrefabsGroupWithTable::GiveMoney() const {
    GoldCounter::Inst().AddCoins(kGiftCoins);
}

} // namespace wenla
