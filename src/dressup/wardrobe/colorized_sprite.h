/// The part of an item that the player can recolour.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace wenla {

class ColorShift;
class EquippableItem;
class SpriteRenderer;

class ColorizedSprite final : public Component {
public:
    /// Says what colour leaves `sprites` as they were drawn. Left out, it is their own colour shift.
    Ref<ColorShift> ownMaterial;
    /// Hue turn, saturation, value and alpha.
    Color colorSprites;
    /// Left out, they are the renderers below this object that have a colour shift.
    std::vector<Ref<SpriteRenderer>> sprites;
    /// Shown in place of `sprites` until a colour is chosen. May be none.
    Ref<SceneObject> deafult;

    Ref<EquippableItem> item() const;
    void SetColorToSprites(Color color);
    /// Also shows them, in place of the default look.
    const std::vector<Ref<SpriteRenderer>>& GetColorizedSprites();
    void SetDeafult();

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ColorizedSprite>& type);

private:
    void OnStart() override;
    void Paint(Color color);
    void ShowSprites(bool shown) const;

    bool colored_ = false;
};

} // namespace wenla
