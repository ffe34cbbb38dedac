#include "engine/tween/ease.h"

#include "engine/core/maths.h"

#include <cmath>

namespace wenla {
namespace {

// Each family is given by its "in" curve; the "out" and "in-out" forms are made from it.

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

template <int kPower>
float Power(float t) {
    return std::pow(t, static_cast<float>(kPower));
}

float Back(float t) {
    // Draws back by a tenth of the way.
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kHalvings = 10;
    return std::exp2(kHalvings * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A dropped ball, run backwards: each hop takes half the time of the one before.
float Bounce(float t) {
    constexpr float kFallsInWhole = 2.75f;
    const float time = (1 - t) * kFallsInWhole;
    float top = 0;
    float halfHop = 1;
    while (time > top + halfHop && halfHop > 0.125f) {
        top += 1.5f * halfHop;
        halfHop /= 2;
    }
    return halfHop * halfHop - (time - top) * (time - top);
}

constexpr float (*kFamilies[])(float) = {Sine, Power<2>, Power<3>, Power<4>, Power<5>, Back, Elastic, Bounce};
enum Form { kIn, kOut, kInOut, kFormCount };

} // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0 : 1;
    }
    if (ease == Ease::Linear || ease == Ease::Step) {
        return ease == Ease::Linear ? progress : 0;
    }
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / kFormCount];
    switch (index % kFormCount) {
    case kIn:
        return in(progress);
    case kOut:
        return 1 - in(1 - progress);
    default:
        return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace wenla
