/*
 * Draws one texture as a single rectangle, tinted by its own colour and the view's, and reports
 * the texture's size, scaled to a given width or height, as its natural size.
 */
#include "engine/ui/graphics/ui_texture.h"

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/texture.h"
#include "engine/types/type_table.h"

namespace wenla {

void UiTexture::Describe(TypeTable<UiTexture>& type) {
    type.Base<UiGraphic>().Field("texture", &UiTexture::texture).Field("keepAspect", &UiTexture::keepAspect);
}

std::optional<Vec2> UiTexture::NaturalSize(std::optional<float> width, std::optional<float> height) const {
    return texture ? std::optional(ScaledTo(texture->Size(), width, height)) : std::nullopt;
}

void UiTexture::Draw(DrawList& list, const UiView& view) const {
    if (!texture || view.area.IsEmpty()) {
        return;
    }
    Paint paint;
    paint.texture = texture.Get();
    // The texture coordinates cover the whole picture, so without keepAspect it stretches to the
    // area.
    list.AddRect(paint, keepAspect ? FittedIn(view.area, texture->Size()) : view.area, {{0, 0}, {1, 1}},
                 color * view.tint);
}

} // namespace wenla
