/*
 * Describes masks and the renderers that obey them, and brackets each subclass's AddQuads with the
 * mask it should be drawn through.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/pipeline/draw_list.h"
#include "engine/types/type_table.h"

namespace wenla {

void SpriteMask::Describe(TypeTable<SpriteMask>& type) {
    type.Field("sprite", &SpriteMask::sprite)
        .Field("cutoff", &SpriteMask::cutoff)
        .Field("softness", &SpriteMask::softness);
}

void MaskableRenderer::OnDraw(DrawList& list, const DrawView& view) {
    if (masking == Masking::None) {
        AddQuads(list, view);
        return;
    }
    // A mask that was set is used even if it is not running; the search upwards does not step in
    // for it.
    const Ref<SpriteMask> used = mask ? mask : Owner().FindAbove<SpriteMask>();
    if (used && used->IsRunning() && used->sprite) {
        // A clear pixel is never inside and a solid one never outside, whatever the cut-off.
        constexpr float kOneStep = 1.0f / 255;
        const float cutoff = Clamp(used->cutoff, kOneStep, 1 - kOneStep);
        // The fade reaches equally far to both sides of the cut-off, and the nearer end of the
        // alpha range limits it: 0.2 at full softness fades from 0 to 0.4.
        list.SetMask({used->sprite.Get(), view.toTarget * used->Owner().WorldMatrix(),
                      masking == Masking::Inside, cutoff, Min(cutoff, 1 - cutoff) * Clamp01(used->softness)});
        AddQuads(list, view);
        // Otherwise the mask would carry over to whatever is added to the list next.
        list.ClearMask();
    } else if (masking == Masking::Outside) {
        AddQuads(list, view);
    }
}

void MaskableRenderer::Describe(TypeTable<MaskableRenderer>& type) {
    type.Base<Drawable>()
        .Field("color", &MaskableRenderer::color)
        .Property("alpha", &Tinted::Alpha, &Tinted::SetAlpha)
        .Field("glow", &MaskableRenderer::glow)
        .Field("masking", &MaskableRenderer::masking)
        .Field("mask", &MaskableRenderer::mask);
}

} // namespace wenla
