// Punches and shakes: the tweens that swing about a value and come back to it.
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

#include <vector>

namespace wenla {
namespace {

enum class Channel { Position, Scale, Rotation };

// Rotation travels in `x` with `y` at zero, so the arithmetic below can treat the three channels
// alike; `Write` drops `y` again.
Vec2 Read(const SceneObject& target, Channel channel) {
    switch (channel) {
    case Channel::Position:
        return target.AnchoredPosition();
    case Channel::Scale:
        return target.LocalScale();
    case Channel::Rotation:
        break;
    }
    return {target.LocalRotation(), 0};
}

void Write(SceneObject& target, Channel channel, Vec2 value) {
    switch (channel) {
    case Channel::Position:
        return target.SetAnchoredPosition(value);
    case Channel::Scale:
        return target.SetLocalScale(value);
    case Channel::Rotation:
        return target.SetLocalRotation(value.x);
    }
}

struct Wobbles {
    struct Running {
        Tween tween;
        // Only compared by address in `Begin`, never followed, so an entry may outlast its object.
        const SceneObject* target;
        Channel channel;
        Vec2 rest;
    };

    std::vector<Running> running;
    RandomStream random;

    /// One that begins in the middle of another takes over its rest, or each tap would leave a button bigger.
    Vec2 Begin(const Tween& tween, const SceneObject& target, Channel channel) {
        // Finished tweens must go first, or their old rest would be handed to a wobble that begins
        // long after them.
        std::erase_if(running, [](const Running& other) { return !other.tween.IsActive(); });
        Vec2 rest = Read(target, channel);
        for (const Running& other : running) {
            // Active entries for one target and channel share one rest, since each took it from
            // those before, so it does not matter which match wins. A second punch on a button of
            // scale 1, caught at 1.2, gets 1 and not 1.2.
            if (other.target == &target && other.channel == channel) {
                rest = other.rest;
            }
        }
        running.push_back({tween, &target, channel, rest});
        return rest;
    }
};

/// Goes smoothly through `swings`, each weaker than the last, from the rest and back to it.
Tween Wobble(SceneObject& target, Channel channel, float seconds, std::vector<Vec2> swings) {
    const auto count = static_cast<float>(swings.size());
    std::vector<Vec2> offsets(1);
    for (const Vec2 swing : swings) {
        // `offsets` already holds the leading zero, so its size less one is the index of this
        // swing. Four swings are weighted 1, 0.75, 0.5 and 0.25.
        offsets.push_back(swing * (1 - static_cast<float>(offsets.size() - 1) / count));
    }
    // The closing zero brings the last leg back to the rest.
    offsets.emplace_back();

    // The setup function needs the handle that `Start` has yet to return, so it shares this box,
    // which is filled by the assignment. It has to run after that, or `Begin` would record an
    // empty tween.
    const auto self = std::make_shared<Tween>();
    *self = Tweens::Start(target, seconds, [=, &target]() -> Tweens::Step {
        return [=, &target, rest = PerRun<Wobbles>().Begin(*self, target, channel)](float progress) {
            // Four swings make six offsets and five legs: progress 0.5 gives place 2.5, halfway
            // between offsets 2 and 3.
            const float place = Clamp01(progress) * (count + 1);
            // At progress 1 the place is 5 and would need offset 6, past the end. Held at leg 4
            // with a share of 1, it lands on the closing zero.
            const size_t swing = Min(static_cast<size_t>(place), offsets.size() - 2);
            const float share = Eased(Ease::InOutSine, place - static_cast<float>(swing));
            Write(target, channel, rest + Lerp(offsets[swing], offsets[swing + 1], share));
        };
    });
    // Each leg is eased by itself above, so the tween as a whole must run evenly.
    return self->WithEase(Ease::Linear);
}

int SwingCount(float seconds, int vibrato) {
    // There is one more leg than swings, hence the one taken off: 0.5 seconds at a vibrato of 10
    // gives 4 swings in 5 legs. At least one swing remains however short the time.
    return Max(TruncateToInt(seconds * static_cast<float>(vibrato)) - 1, 1);
}

Tween Punch(SceneObject& target, Channel channel, Vec2 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec2> swings;
    for (int swing = 0; swing < SwingCount(seconds, vibrato); ++swing) {
        // With a punch of 0.2, elasticity 0.5 and four swings, `Wobble` weakens these to 0.2,
        // -0.075, 0.1 and -0.025. At elasticity 0 the odd swings stop at the rest.
        swings.push_back(swing % 2 == 0 ? punch : -punch * Clamp01(elasticity));
    }
    return Wobble(target, channel, seconds, std::move(swings));
}

Tween Shake(SceneObject& target, Channel channel, float strength, float seconds, int vibrato) {
    // Each swing goes roughly back the way the last one came.
    constexpr float kLeastTurn = 90;
    constexpr float kMostTurn = 270;
    std::vector<Vec2> swings;
    float degrees = 0;
    for (int swing = 0; swing < SwingCount(seconds, vibrato); ++swing) {
        degrees += PerRun<Wobbles>().random.Float(kLeastTurn, kMostTurn);
        swings.push_back(Vec2::FromAngle(degrees) * strength);
    }
    return Wobble(target, channel, seconds, std::move(swings));
}

} // namespace

Tween Tweens::PunchScale(SceneObject& target, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Resizing(Punch(target, Channel::Scale, punch, seconds, vibrato, elasticity));
}

Tween Tweens::PunchPosition(SceneObject& target, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, Channel::Position, punch, seconds, vibrato, elasticity);
}

Tween Tweens::ShakeScale(SceneObject& target, float strength, float seconds, int vibrato) {
    return Resizing(Shake(target, Channel::Scale, strength, seconds, vibrato));
}

Tween Tweens::ShakeRotation(SceneObject& target, float degrees, float seconds, int vibrato) {
    // Only the `x` of each random direction reaches the rotation, so a swing turns by at most
    // `degrees` and often by less.
    return Shake(target, Channel::Rotation, degrees, seconds, vibrato);
}

} // namespace wenla
