/// A mask that fades out, or in, a little more with each pass of the tool.
#pragma once

#include "minigames/tasks/masks/erasing_mask.h"

namespace wenla {

/// It works on the mask and the sprite renderer of its own object.
class TransparentErasing final : public ErasingMask {
public:
    /// Otherwise it starts empty, and passes bring the sprite in.
    bool erasing = true;
    /// The mask takes the renderer's sprite.
    bool useSpriteRenderer = true;
    /// The strength of one pass.
    float alphaMultiplierPerTick = 0.5f;
    /// Factors on that strength: in the core, whose share of the brush is `shredThreshHold`, and at the rim.
    float nearAlphaMulti = 1;
    float farAlohaMulti = 0;
    float shredThreshHold = 0;
    /// The closing fade takes `revealTime` seconds, and is shown anew every `revealTimeOut`.
    float revealTime = 1;
    float revealTimeOut = 1;

    void ResetTexture() override;
    void RevealMask() override;

    void OnLoaded() override;
    static void Describe(TypeTable<TransparentErasing>& type);

private:
    bool SkipsRepeatedCentres() const override { return false; }
    void Touch(const Spot& spot) override;
    void PierceArea(const PixelRect& area) override;
    float AlphaAfterPass(int index, float strength) const;
    Routine FadeToEnd();
    void ShowFade(float progress);

    // One for each pixel.
    std::vector<float> defaultAlphas_;
    std::vector<float> alphas_;
    /// The strongest pass of this batch.
    std::vector<float> alphaPointBuffer_;
};

} // namespace wenla
