/// One entry of a choice panel.
#pragma once

#include "engine/core/ref.h"
#include "engine/types/describe.h"

#include <string>

namespace wenla {

namespace StoryDoll {
class SelectableItem;
} // namespace StoryDoll
using StoryDoll::SelectableItem;

class EquippableItem;
class Sprite;

struct ChoosePanelItemInfo {
    std::string name;
    Ref<Sprite> iconSprite;
    /// The variant on the client; none for an entry that is only a number.
    Ref<SelectableItem> itemOnScene;
    Ref<EquippableItem> corrEquippableItem;
    bool locked = false;

    bool JustPass() const { return !itemOnScene; }
    bool CheckLock();

    static void Describe(TypeTable<ChoosePanelItemInfo>& type);
};

} // namespace wenla
