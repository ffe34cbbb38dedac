/// Shows and hides together the objects that belong to the item list's shop.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class ShopDressUpController final : public Component {
public:
    std::vector<Ref<SceneObject>> shopItems;

    void ActivateShop(bool activate) const;

    static void Describe(TypeTable<ShopDressUpController>& type);
};

} // namespace wenla
