/// Shows a whole texture, such as a picture that a camera took, over its object's rectangle.
#pragma once

#include "engine/ui/graphics/ui_graphic.h"

namespace wenla {

class Texture;

class UiTexture final : public UiGraphic {
public:
    /// Nothing shows without one.
    Ref<Texture> texture;
    bool keepAspect = true;

    std::optional<Vec2> NaturalSize(std::optional<float> width, std::optional<float> height) const override;
    void Draw(DrawList& list, const UiView& view) const override;
    static void Describe(TypeTable<UiTexture>& type);
};

} // namespace wenla
