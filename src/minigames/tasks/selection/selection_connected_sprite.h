/// A sprite or image that follows the choice in one slot.
#pragma once

#include "dressup/choices/selection_group_item.h"

namespace wenla {

using StoryDoll::SelectionGroupItem;

class Sprite;

class SelectionConnectedSprite final : public SelectionGroupItem {
public:
    struct AvailableSprite {
        Ref<Sprite> sp;
        int ID = 0;

        static void Describe(TypeTable<AvailableSprite>& type);
    };

    std::vector<AvailableSprite> sprites;

    /// An id without a sprite changes nothing.
    void ChangeSprite(int id);

    static void Describe(TypeTable<SelectionConnectedSprite>& type);

private:
    void OnStart() override;
};

} // namespace wenla
