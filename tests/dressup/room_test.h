/// The real room in free dress-up, with no window in the way.
#pragma once

#include "dressup/doll/doll.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/wardrobe/equippable_item.h"
#include "dressup/wardrobe/equippable_item_group_list.h"
#include "support/game_test.h"

namespace wenla {

// Each helper starts from GameDressUp::Instance anew, so after another EnterRoom it follows the
// new room. None of them may be used before a room is loaded.
class RoomTest : public GameTest {
protected:
    // Done in the constructor, so the story counts as completed before any test body loads the
    // room.
    RoomTest() { Play("setting StoryCompleted 1"); }

    void EnterRoom() { Play("load HouseYonnaGameDressUp"); }
    static GameDressUp& Room() { return *GameDressUp::Instance; }
    static Doll& Wenla() { return *Room().DollInGame(); }
    static Ref<EquippableItem> Item(std::string_view name) { return Wenla().dollGroups->FindItem(name); }
    static bool Wears(std::string_view name) { return Wenla().HasItemEquipped(Item(name)); }
};

} // namespace wenla
