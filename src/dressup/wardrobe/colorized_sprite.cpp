/*
 * Switches an item between its deafult object and a set of sprites that take a colour; where a
 * deafult exists, one hides the other. SetColorToSprites paints and then shows the sprites, while
 * SetDeafult paints a starting colour and hides them only if there is a deafult to take their
 * place. Paint sets colored_, so that OnStart leaves a colour given earlier alone.
 */
#include "dressup/wardrobe/colorized_sprite.h"

#include "dressup/wardrobe/equippable_item.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {

void ColorizedSprite::Describe(TypeTable<ColorizedSprite>& type) {
    type.Field("ownMaterial", &ColorizedSprite::ownMaterial)
        .Field("colorSprites", &ColorizedSprite::colorSprites)
        .Field("sprites", &ColorizedSprite::sprites)
        .Field("deafult", &ColorizedSprite::deafult);
}

void ColorizedSprite::OnLoaded() {
    if (sprites.empty()) {
        // The sprites may be inactive while the deafult is shown, so the search includes such
        // objects. A list that is already filled is used as it stands.
        sprites = Owner().FindAllBelow<SpriteRenderer>(Search::IncludeInactive);
        std::erase_if(sprites, [](const Ref<SpriteRenderer>& sprite) { return !sprite->colorShift; });
    }
    if (!ownMaterial && !sprites.empty()) {
        ownMaterial = sprites.front()->colorShift;
    }
}

void ColorizedSprite::Validate(ContentCheck& check) const {
    check.Expect(!sprites.empty(), "a colourable item needs a sprite with a colorShift");
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        check.Expect(sprite->colorShift == ownMaterial, "the colorShift of {} must be the item's ownMaterial",
                     sprite->Name());
    }
}

void ColorizedSprite::OnStart() {
    if (!colored_) {
        SetDeafult();
    }
}

Ref<EquippableItem> ColorizedSprite::item() const {
    return Get<EquippableItem>();
}

void ColorizedSprite::SetColorToSprites(Color color) {
    Paint(color);
    ShowSprites(true);
}

// More than a getter: it also hides the deafult and shows the sprites.
const std::vector<Ref<SpriteRenderer>>& ColorizedSprite::GetColorizedSprites() {
    ShowSprites(true);
    return sprites;
}

void ColorizedSprite::SetDeafult() {
    // A lightMultiplier of 0.25 gives a third component of 0.75; without a material it is 1.
    Paint({1, 1, 1 - (ownMaterial ? ownMaterial->lightMultiplier : 0), 1});
    if (deafult) {
        ShowSprites(false);
    }
}

void ColorizedSprite::Paint(Color color) {
    colored_ = true;
    colorSprites = color;
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        sprite->SetColor(color);
    }
}

void ColorizedSprite::ShowSprites(bool shown) const {
    if (deafult) {
        deafult->SetActive(!shown);
    }
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        sprite->Owner().SetActive(shown);
    }
}

} // namespace wenla
