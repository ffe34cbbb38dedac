#include "engine/physics/spring.h"

#include "engine/core/clock.h"
#include "engine/types/type_table.h"

namespace wenla {
namespace {

constexpr float kLongestStep = 1.f / 120;
constexpr float kLongestFrame = 0.1f;
/// Below this it stands still, so that the screen need not be drawn again.
constexpr float kUnnoticedDegrees = 0.02f;

} // namespace

void Spring::Describe(TypeTable<Spring>& type) {
    type.Field("direction", &Spring::direction)
        .Field("response", &Spring::response)
        .Field("swingsPerSecond", &Spring::swingsPerSecond)
        .Field("damping", &Spring::damping)
        .Field("maxAngle", &Spring::maxAngle);
}

void Spring::OnUpdate() {
    const float rate = 2 * kPi * swingsPerSecond;
    for (float left = Min(Time::Delta(), kLongestFrame); left > 0; left -= kLongestStep) {
        const float seconds = Min(left, kLongestStep);
        speed_ = (speed_ - rate * rate * angle_ * seconds) / (1 + damping * seconds);
        angle_ += speed_ * seconds;
        if (Abs(angle_) > maxAngle) {
            angle_ = Sign(angle_) * maxAngle;
            speed_ = 0;
        }
    }
    if (Abs(angle_) < kUnnoticedDegrees && Abs(speed_) < kUnnoticedDegrees * rate) {
        angle_ = speed_ = 0;
    }

    // Below a mirrored parent, as when a tool faces the other way, local angles run backwards.
    const bool mirrored = Owner().Parent() && Owner().Parent()->WorldMatrix().Determinant() < 0;
    const float swing = mirrored ? -angle_ : angle_;
    Owner().SetLocalRotation(Owner().LocalRotation() + swing - std::exchange(applied_, swing));
}

} // namespace wenla
