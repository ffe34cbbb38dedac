/*
 * Estimates the colour of an item under a shift without repainting its sprites. The constructor
 * boils the sampled pixels down to one colour and keeps its hue, saturation and value; With works
 * from these three numbers alone, so the pixels are read once.
 */
#include "dressup/wardrobe/dye_preview.h"

#include "dressup/wardrobe/colorized_sprite.h"
#include "engine/core/maths.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace wenla {

namespace {

constexpr float kSixths = 6;

float Brightest(Color color) {
    return Max(color.r, Max(color.g, color.b));
}

float Chroma(Color color) {
    return Brightest(color) - Min(color.r, Min(color.g, color.b));
}

float HueOf(Color color) {
    const float chroma = Chroma(color);
    // Grey has no hue, and its zero chroma must not become a divisor below.
    if (chroma == 0) {
        return 0;
    }
    // With red on top the hue can be negative, as -0.083 for (1, 0, 0.5); the Repeat in With wraps
    // it.
    if (Brightest(color) == color.r) {
        return (color.g - color.b) / chroma / kSixths;
    }
    if (Brightest(color) == color.g) {
        return ((color.b - color.r) / chroma + 2) / kSixths;
    }
    return ((color.r - color.g) / chroma + 4) / kSixths;
}

/// The more colourful a pixel, the more it counts: white lace does not change with the hue.
Color MainColorOf(const ColorizedSprite& part) {
    constexpr int kStride = 8;
    Color sum = Color::Clear();
    for (const Ref<SpriteRenderer>& renderer : part.sprites) {
        const Bitmap pixels = renderer->sprite ? renderer->sprite->ReadPixels() : Bitmap();
        for (int y = 0; y < pixels.Height(); y += kStride) {
            for (int x = 0; x < pixels.Width(); x += kStride) {
                const Pixel pixel = pixels.At(x, y);
                const Color color{pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, 1};
                // The colour's alpha is 1, so sum.a adds up the weights that the mean is divided
                // by. It stays 0 when each sample is grey or transparent.
                sum = sum + color * (Chroma(color) * pixel.a);
            }
        }
    }
    return sum.a > 0 ? sum * (1 / sum.a) : Color::White();
}

} // namespace

DyePreview::DyePreview(const ColorizedSprite& part) {
    const Color own = MainColorOf(part);
    hue_ = HueOf(own);
    saturation_ = Chroma(own) / Brightest(own);
    value_ = Brightest(own) / (1 - (part.ownMaterial ? part.ownMaterial->lightMultiplier : 0));
}

Color DyePreview::With(Color shift) const {
    const auto channel = [&](float primary) {
        // Distance round the hue circle, from 0 to 3 sixths. Hue 0 is 2 sixths from green at 1/3,
        // which takes off the full saturation; up to 1 sixth takes off nothing.
        const float sixthsAway = Abs(Repeat((hue_ + shift.r - primary) * kSixths + 3, kSixths) - 3);
        return Clamp01(value_ * shift.b * (1 - saturation_ * shift.g * Clamp01(sixthsAway - 1)));
    };
    return {channel(0), channel(1 / 3.f), channel(2 / 3.f), 1};
}

} // namespace wenla
