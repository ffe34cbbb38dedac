/// What the baker asks of a wardrobe, given the doll that wears it.
#pragma once

#include "dressup/wardrobe/slot.h"
#include "engine/core/ref.h"

#include <vector>

namespace wenla {

class EquippableItem;
class EquippableItemGroupList;

/// Her face is always whole, and each style can reach the top level.
void CheckWardrobeOfDoll(ContentCheck& check, const EquippableItemGroupList& wardrobe,
                         const std::vector<Slot>& slotsThatCantBeEmpty,
                         const std::vector<Ref<EquippableItem>>& defaults);

} // namespace wenla
