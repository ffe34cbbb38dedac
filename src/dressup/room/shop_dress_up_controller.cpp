/*
 * Switches the listed objects on or off together, in list order; an empty list does nothing, but
 * each entry must be set.
 */
#include "dressup/room/shop_dress_up_controller.h"

#include "engine/types/type_table.h"

namespace wenla {

void ShopDressUpController::Describe(TypeTable<ShopDressUpController>& type) {
    type.Field("shopItems", &ShopDressUpController::shopItems);
}

void ShopDressUpController::ActivateShop(bool activate) const {
    for (const Ref<SceneObject>& item : shopItems) {
        item->SetActive(activate);
    }
}

} // namespace wenla
