/*
 * Puts an item's icon into an image, at once if it has no iconRef, otherwise through a load that
 * is held until the next Show or Release.
 */
#include "dressup/room/item_icon.h"

#include "dressup/wardrobe/equippable_item.h"
#include "engine/content/catalogue.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

bool ItemIcon::Show(const EquippableItem& item, UiImage& image) {
    Release();
    image.sprite = {};
    if (!item.iconRef) {
        item.GetIcon(image.sprite, image.color);
        return false;
    }
    // An earlier item shown through GetIcon may have left its own colour on the image.
    image.color = Color::White();
    load_ = item.LoadIconAsync({image, [&image](Ref<Sprite> icon) { image.sprite = std::move(icon); }});
    return true;
}

} // namespace wenla
