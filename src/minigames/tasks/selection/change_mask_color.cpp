/*
 * Looks up the variant with the chosen id, copies its pictures into the renderers that are wired
 * up, and gives the tool its spoon as `templateForPointer`. Three renderers share the one mask
 * sprite, so the mask looks alike wherever it is drawn. An unknown id leaves the previous colour
 * in place.
 */
#include "minigames/tasks/selection/change_mask_color.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"

namespace wenla {

namespace {

void Show(const Ref<SpriteRenderer>& renderer, const Ref<Sprite>& sprite) {
    // A missing sprite is still assigned, so a variant without stains clears those of the variant
    // before.
    if (renderer) {
        renderer->sprite = sprite;
    }
}

} // namespace

void MaskVariants::Describe(TypeTable<MaskVariants>& type) {
    type.Required("id", &MaskVariants::id)
        .Field("coloredSpoon", &MaskVariants::coloredSpoon)
        .Field("coloredMask", &MaskVariants::coloredMask)
        .Field("maskStains", &MaskVariants::maskStains);
}

void ChangeMaskColor::Describe(TypeTable<ChangeMaskColor>& type) {
    using Self = ChangeMaskColor;
    type.Field("maskVariants", &Self::maskVariants)
        .Field("plaseForSprite", &Self::plaseForSprite)
        .Field("plaseforMaskStains", &Self::plaseforMaskStains)
        .Field("coloredMaskTakeOffMirror", &Self::coloredMaskTakeOffMirror)
        .Field("coloredMaskTackeOffSelf", &Self::coloredMaskTackeOffSelf)
        .Field("parentGIONS", &Self::parentGIONS)
        .Operation("SetMaskVariant", &Self::SetMaskVariant);
}

void ChangeMaskColor::SetMaskVariant(const std::string& id) {
    // The search goes on after a match, so of two variants with one id the later wins.
    for (const MaskVariants& variant : maskVariants) {
        if (variant.id != id) {
            continue;
        }
        Show(plaseForSprite, variant.coloredMask);
        Show(coloredMaskTackeOffSelf, variant.coloredMask);
        Show(coloredMaskTakeOffMirror, variant.coloredMask);
        Show(plaseforMaskStains, variant.maskStains);
        if (parentGIONS) {
            parentGIONS->templateForPointer = variant.coloredSpoon;
        }
    }
}

} // namespace wenla
