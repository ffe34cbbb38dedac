/// Fades a wardrobe item in on a doll, without saving it as her outfit.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Doll;
class EquippableItem;

class DressUpItemEquipper final : public Component {
public:
    Ref<Doll> doll;
    std::vector<Ref<EquippableItem>> itemToEquip;

    /// Does nothing if she wears it already.
    void EquipItem(int itemInList);

    static void Describe(TypeTable<DressUpItemEquipper>& type);
};

} // namespace wenla
