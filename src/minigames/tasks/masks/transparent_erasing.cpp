/*
 * Fades pixels by degrees where the base mask clears them outright. `Touch` notes the strongest
 * pass on each pixel of a batch, and `PierceArea` turns it into a new alpha. The exact alphas are
 * kept as floats beside the texture, whose bytes are only their rounded image. The closing fade
 * works on the same floats, so it carries on from wherever the tool has got to.
 */
#include "minigames/tasks/masks/transparent_erasing.h"

#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/types/type_table.h"
#include "shell/util/scene_routine_host.h"

namespace wenla {

namespace {

constexpr float kOpaque = 255;
/// Halving never reaches nothing, so what is this faint counts as gone.
constexpr float kFaintest = 0.01f;

// Adding a half rounds to the nearest byte, so 0.5 becomes 128. The alpha must lie between 0 and
// 1.
std::uint8_t ToByte(float alpha) {
    return static_cast<std::uint8_t>(alpha * kOpaque + 0.5f);
}

} // namespace

void TransparentErasing::Describe(TypeTable<TransparentErasing>& type) {
    type.Base<ErasingMask>()
        .Field("erasing", &TransparentErasing::erasing)
        .Field("useSpriteRenderer", &TransparentErasing::useSpriteRenderer)
        .Field("alphaMultiplierPerTick", &TransparentErasing::alphaMultiplierPerTick)
        .Field("nearAlphaMulti", &TransparentErasing::nearAlphaMulti)
        .Field("farAlohaMulti", &TransparentErasing::farAlohaMulti)
        .Field("shredThreshHold", &TransparentErasing::shredThreshHold)
        .Field("revealTime", &TransparentErasing::revealTime)
        .Field("revealTimeOut", &TransparentErasing::revealTimeOut);
}

void TransparentErasing::OnLoaded() {
    maskSprite = Get<SpriteMask>();
    sr = Get<SpriteRenderer>();
}

void TransparentErasing::ResetTexture() {
    // This must precede the base call, which keeps the mask's sprite as the original on its first
    // run and then gives the renderer the copy.
    if (useSpriteRenderer && sr) {
        maskSprite->sprite = sr->sprite;
    }
    ErasingMask::ResetTexture();
    defaultAlphas_.clear();
    for (Pixel& pixel : maskSprite->sprite->texture->Edit()) {
        defaultAlphas_.push_back(pixel.a / kOpaque);
        if (!erasing) {
            pixel.a = 0;
        }
    }
    alphaPointBuffer_.assign(defaultAlphas_.size(), 0);
    // The pass buffer has just been zeroed, so it also serves as the empty start when the sprite
    // is to be brought in.
    alphas_ = erasing ? defaultAlphas_ : alphaPointBuffer_;
}

void TransparentErasing::Touch(const Spot& spot) {
    const float towardsRim = spot.reach < shredThreshHold ? 0 : InverseLerp(shredThreshHold, 1, spot.reach);
    float& strength = alphaPointBuffer_[spot.index];
    // Overlapping dabs in one batch count once, at their strongest. With a threshold of 0.2 and
    // default factors, a reach of 0.6 is halfway to the rim and gives 0.5 * 0.5 = 0.25.
    strength = Max(strength, alphaMultiplierPerTick * Lerp(nearAlphaMulti, farAlohaMulti, towardsRim));
}

float TransparentErasing::AlphaAfterPass(int index, float strength) const {
    const float alpha = alphas_[index];
    // Erasing takes a share of what is left, so at strength 0.5 an alpha of 0.8 goes to 0.4, then
    // 0.2. Bringing in adds a share of the full alpha, so at strength 0.25 four passes complete
    // it.
    if (erasing) {
        const float left = (1 - strength) * alpha;
        return left > kFaintest ? left : 0;
    }
    const float full = defaultAlphas_[index];
    return Min(full, alpha + strength * full);
}

void TransparentErasing::PierceArea(const PixelRect& area) {
    Bitmap& pixels = maskSprite->sprite->texture->Edit(area);
    for (int y = area.y; y < area.Top(); ++y) {
        for (int x = area.x; x < area.Right(); ++x) {
            const int index = x + pixels.Width() * y;
            // Taking the strength also zeroes it, or the next batch would apply this pass again.
            if (const float strength = std::exchange(alphaPointBuffer_[index], 0); strength > 0) {
                alphas_[index] = AlphaAfterPass(index, strength);
                pixels.At(x, y).a = ToByte(alphas_[index]);
            }
        }
    }
}

void TransparentErasing::RevealMask() {
    // A mask that has not started yet has no alphas to fade, so they are made here.
    if (alphas_.empty()) {
        ResetTexture();
    }
    SceneRoutineHost::Current().StartRoutine(FadeToEnd());
}

Routine TransparentErasing::FadeToEnd() {
    float untilUpload = revealTimeOut;
    for (float progress = 0; progress < 1; progress += Time::Delta() / revealTime) {
        untilUpload -= Time::Delta();
        if (untilUpload <= 0) {
            ShowFade(progress);
            untilUpload = revealTimeOut;
        }
        co_await NextFrame();
        // The routine runs on the scene's host and can outlast this object, so nothing of it may
        // be touched before this test.
        if (!IsAlive()) {
            co_return;
        }
    }
    // The loop may end between two uploads, so the final state is always drawn before masking is
    // switched off.
    ShowFade(1);
    ErasingMask::RevealMask();
}

void TransparentErasing::ShowFade(float progress) {
    Pixel* pixels = maskSprite->sprite->texture->Edit().Data();
    for (std::size_t index = 0; index < alphas_.size(); ++index) {
        float& alpha = alphas_[index];
        const float full = defaultAlphas_[index];
        // The limit only moves pixels onwards: halfway through an erasing fade, a full pixel drops
        // to 0.5, but one already rubbed down to 0.2 stays there.
        alpha = erasing ? Min(alpha, full * (1 - progress)) : Max(alpha, full * progress);
        pixels[index].a = ToByte(alpha);
    }
}

} // namespace wenla
