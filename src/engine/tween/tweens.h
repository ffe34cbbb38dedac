/// Starts tweens: `Tweens::Scale(Owner(), 1, 0.3f).WithEase(Ease::OutBack).OnComplete(*this, &Door::Opened);`
#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/tween/tween.h"

namespace wenla {

class SceneObject;
class Tinted;

/// A tween reads its start value when it begins (after its delay), runs in game time even on an inactive
/// target, ends with its target, and never cancels another. The ease is `OutQuad` unless said otherwise.
class Tweens {
public:
    /// In the world.
    static Tween Move(SceneObject& target, Vec2 to, float seconds);
    static Tween MoveLocal(SceneObject& target, Vec2 to, float seconds);
    static Tween MoveAnchored(SceneObject& target, Vec2 to, float seconds);
    static Tween Scale(SceneObject& target, Vec2 to, float seconds);
    static Tween Scale(SceneObject& target, float to, float seconds) {
        return Scale(target, Vec2::All(to), seconds);
    }
    /// Its local rotation, by the numbers as they stand: 720 is two turns.
    static Tween Rotate(SceneObject& target, float toDegrees, float seconds);
    /// The alpha alone, of a sprite, image or label.
    static Tween Fade(Tinted& target, float toAlpha, float seconds);
    static Tween Tint(Tinted& target, Color to, float seconds);

    /// To a world position in arcs of that height. Linear.
    static Tween Jump(SceneObject& target, Vec2 to, float height, int hops, float seconds);
    /// Out by `punch` and springing back, `vibrato` swings a second. With `elasticity` 0 it never swings
    /// past where it started; with 1, fully. Punches and shakes that overlap come to rest in the same place.
    static Tween PunchScale(SceneObject& target, Vec2 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchPosition(SceneObject& target, Vec2 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    /// At random, fading out.
    static Tween ShakeScale(SceneObject& target, float strength, float seconds, int vibrato = 10);
    static Tween ShakeRotation(SceneObject& target, float degrees, float seconds, int vibrato = 10);

    /// Any number, vector or colour: `Tweens::To(*group, &Group::alpha, 0, 1)`.
    template <class Target, class Class, class V>
        requires(!std::is_function_v<V>)
    static Tween To(Target& target, V Class::*field, std::type_identity_t<V> to, float seconds) {
        return Between<V>(
            target, [&target, field] { return target.*field; },
            [&target, field](V value) { target.*field = value; }, to, seconds);
    }
    /// The same through a getter and a setter: `Tweens::To(*this, &Lamp::Glow, &Lamp::SetGlow, 1, 0.5f)`.
    template <class Target, class Class, class V, class Setter>
    static Tween To(Target& target, V (Class::*get)() const, Setter set, std::type_identity_t<V> to,
                    float seconds) {
        return Between<V>(
            target, [&target, get] { return (target.*get)(); },
            [&target, set](V value) { (target.*set)(value); }, to, seconds);
    }
    /// Gives each step's number to a lambda or member function of `owner`, with which it ends.
    template <class Owner, class Function>
    static Tween Number(Owner& owner, float from, float to, float seconds, Function function) {
        return Between<float>(
            owner, [from] { return from; }, Callback<float>(owner, std::move(function)), to, seconds);
    }
    /// Changes nothing: a wait that is paused, completed and killed with the other tweens.
    static Tween Timer(const Object& owner, float seconds);
    /// Linear, so that its members keep their own timing.
    static TweenSequence Sequence();

    // These may be called from a hook, and concern only the tweens that exist at the call.
    /// Those whose target it is, outside sequences.
    static void KillAllOf(const Object& target);
    static void KillAll();
    static void CompleteAll();
    static void SetAllPaused(bool paused);
    static int ActiveCount();
    /// A scale, punch or shake of its size, short of an endless one, is running on it or in a sequence.
    static bool IsResizing(const SceneObject& target);

    /// For the engine's frame.
    static void Update();

    /// Shows an eased progress, which runs from 0 to 1.
    using Step = std::function<void(float progress)>;
    /// What every kind is made from. `begin` reads the start values; neither it nor the step it returns is
    /// called once `target` is destroyed.
    static Tween Start(const Object& target, float seconds, std::function<Step()> begin);

private:
    static Tween Resizing(const Tween& tween);

    template <class V, class Get, class Set>
    static Tween Between(const Object& target, Get get, Set set, V to, float seconds) {
        return Start(target, seconds, [=]() -> Step {
            return [=, from = get()](float progress) { set(LerpUnclamped<V>(from, to, progress)); };
        });
    }
};

} // namespace wenla
