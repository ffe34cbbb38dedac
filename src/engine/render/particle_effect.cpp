/*
 * Ages, emits and removes particles on a clock that advances once per late update, and draws
 * whatever is alive. Begin arms an effect, Advance moves its clock and lets EmitBetween add the
 * births due in that step, and Finish ends the run once this effect and those the search below
 * finds are all idle. Emit makes the random choices; Placement and ColorOf then work from a
 * particle's age alone, so no motion builds up from frame to frame. emitting_ ends before playing_
 * does, since particles already born must live out their time first.
 */
#include "engine/render/particle_effect.h"

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/ramp.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

#include <cmath>

namespace wenla {
namespace {

// Caps the living particles in Emit and also how many ticks EmitBetween goes through in one step.
constexpr int kMostParticles = 500;
constexpr float kFullTurn = 360;
constexpr float kSwaysPerSecond = 0.6f;
/// How much of its alpha a twinkling particle loses at its dimmest.
constexpr float kTwinkleDepth = 0.7f;

/// Decoration draws from streams of its own, so that adding a sparkle never changes what the game rolls.
struct Seeds {
    RandomStream stream;
};

// One turn is a whole period: 0 gives 0, 0.25 gives 1 and 0.75 gives -1.
float Wave(float turns) {
    return std::sin(turns * 2 * kPi);
}

} // namespace

template <>
struct Codec<Spread> {
    static void Read(const Value& value, Spread& target, ReadContext&) {
        if (!value.IsList()) {
            // A lone 3 becomes low 3 and high 3, so each pick gives exactly 3.
            target.low = target.high = value.AsFloat();
        } else if (value.Items().size() == 2) {
            target = {value.Items()[0].AsFloat(), value.Items()[1].AsFloat()};
        } else {
            value.Fail("expected a number or [low, high]");
        }
    }
    static Value Write(const Spread& source, WriteStyle) { return Value::List({source.low, source.high}); }
};

void ParticleEffect::Play() {
    for (const Ref<ParticleEffect>& effect : Owner().FindAllBelow<ParticleEffect>()) {
        effect->Begin();
    }
}

void ParticleEffect::Stop() {
    for (const Ref<ParticleEffect>& effect : Owner().FindAllBelow<ParticleEffect>()) {
        // playing_ stays set, so a later late update still reaches Finish and raises onStopped.
        effect->emitting_ = false;
    }
}

void ParticleEffect::Clear() {
    for (const Ref<ParticleEffect>& effect : Owner().FindAllBelow<ParticleEffect>()) {
        effect->emitting_ = false;
        effect->particles_.clear();
    }
}

void ParticleEffect::OnWake() {
    // One draw from the shared stream seeds this effect; its later choices do not depend on how
    // often others draw.
    random_ = RandomStream(PerRun<Seeds>().stream.Bits());
    OnParentChanged(Keep::LocalPlace);
}

void ParticleEffect::OnEnabled() {
    if (playOnEnable) {
        Begin();
    }
}

void ParticleEffect::OnDisabled() {
    // Unlike Stop, this ends the run without onStopped, because OnLateUpdate returns early once
    // playing_ is false. warmUpDue_ may be left as it is, since Begin sets it afresh.
    playing_ = emitting_ = false;
    particles_.clear();
}

void ParticleEffect::OnParentChanged(Keep) {
    // Worked out anew each time, so leaving a canvas clears it. The walk starts at the owner
    // itself, and one drawable with a canvas role at any level is enough.
    underCanvas_ = false;
    for (const SceneObject* above = &Owner(); above; above = above->Parent()) {
        for (const Ref<Drawable>& drawable : above->GetAll<Drawable>()) {
            underCanvas_ = underCanvas_ || drawable->GetCanvasRole() != CanvasRole::None;
        }
    }
}

void ParticleEffect::Begin() {
    // Not IsRunning: a component that wakes before this one may already ask it to play.
    if (emitting_ || !IsEnabled() || !Owner().IsActiveInWorld()) {
        return;
    }
    playing_ = emitting_ = true;
    warmUpDue_ = loop && prewarm;
    // With a delay of 2 the clock starts at -2. EmitBetween counts births from 0 on, so nothing
    // appears until then.
    clock_ = -delay;
}

// Nothing is emitted before the late update, so a copy can still be moved into place after it is made.
void ParticleEffect::OnLateUpdate() {
    if (!playing_) {
        return;
    }
    if (std::exchange(warmUpDue_, false)) {
        // Skips the delay and one longest lifetime, enough to fill the loop. With a delay of 1 and
        // lifetimes up to 3 the clock goes from -1 to 3.
        Advance(delay + lifetime.high);
    }
    Advance(Time::Delta());
    // While effects below are still busy Finish returns early, and this asks again at the next
    // late update.
    if (!emitting_ && particles_.empty()) {
        Finish();
    }
}

void ParticleEffect::Advance(float seconds) {
    // Ageing comes before emission, because newborns are given their age at the end of this step.
    for (Particle& particle : particles_) {
        particle.age += seconds;
    }
    if (emitting_) {
        EmitBetween(clock_, clock_ + seconds);
        clock_ += seconds;
        // Without a rate, emission ends once the clock has passed 0 and the burst is out. At
        // exactly 0 the burst is not yet born, so the comparison must include equality.
        emitting_ = loop || clock_ <= (rate > 0 ? duration : 0);
    }
    // Coming after emission, this also drops newborns that a long step has already outlived, and
    // keeps age / lifetime below 1 for drawing.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEffect::EmitBetween(float from, float to) {
    const Affine frame = Frame();
    // Each is as old as it would be had it been born on time, which keeps a stream even at any frame rate.
    const auto emitEvery = [&](float interval, float until, int count) {
        // Births lie at multiples of the interval, from `from` up to but not including `to`, so
        // adjoining steps never share one. At an interval of 0.25, a step from 0.3 to 0.9 takes
        // ticks 2 and 3, aged 0.4 and 0.15.
        const int end = CeilToInt(Min(to, until) / interval);
        // After a long step only the newest ticks are visited; otherwise the oldest would fill the
        // cap first.
        for (int tick = Max(CeilToInt(Max(from, 0.0f) / interval), end - kMostParticles); tick < end;
             ++tick) {
            for (int i = 0; i < count; ++i) {
                Emit(frame, Max(to - static_cast<float>(tick) * interval, 0.0f));
            }
        }
    };
    const float until = loop ? to : duration;
    if (burst > 0) {
        // With the duration as interval, a single run has only tick 0 and so one burst; a loop of
        // duration 2 bursts at 0, 2 and 4.
        emitEvery(duration, until, burst);
    }
    if (rate > 0) {
        emitEvery(1 / rate, until, 1);
    }
}

void ParticleEffect::Emit(const Affine& frame, float age) {
    if (ParticleCount() >= kMostParticles) {
        return;
    }
    const auto pick = [this](const Spread& spread) { return Lerp(spread.low, spread.high, random_.Float()); };
    Particle particle;
    particle.frame = frame;
    particle.start = PickStart();
    // A particle starting exactly at the centre has no outward heading, so it takes a random one.
    const bool outward = cone >= kFullTurn && particle.start != Vec2{};
    const float heading = outward ? particle.start.Angle() : direction + pick({-cone / 2, cone / 2});
    particle.velocity = Vec2::FromAngle(heading) * pick(speed);
    particle.color = colors.empty() ? Color::White() : colors[random_.Bits() % colors.size()];
    particle.age = age;
    particle.lifetime = pick(lifetime);
    particle.size = pick(size);
    particle.rotation = pick(rotation);
    particle.spin = pick(spin);
    particle.phase = random_.Float();
    // Kept raw and reduced by the sprite count when drawn, so a particle keeps its sprite while
    // the list is unchanged.
    particle.look = random_.Bits();
    particles_.push_back(particle);
}

Vec2 ParticleEffect::PickStart() {
    switch (area) {
    case Area::Ring:
        // areaSize is the full extent: {4, 2} reaches 2 to either side and 1 up and down.
        return Vec2::FromAngle(random_.Float(0, kFullTurn)) * areaSize / 2;
    case Area::Box:
        return Vec2{random_.Float(-1, 1), random_.Float(-1, 1)} * areaSize / 2;
    case Area::Ellipse:
        break;
    }
    return random_.InUnitCircle() * areaSize / 2;
}

void ParticleEffect::Finish() {
    for (const Ref<ParticleEffect>& effect : Owner().FindAllBelow<ParticleEffect>()) {
        if (effect->emitting_ || !effect->particles_.empty()) {
            return;
        }
    }
    // Cleared before the event, so that a handler can call Play again.
    playing_ = false;
    onStopped.Raise();
    // A handler may have destroyed or restarted the effect; its ending must not be applied then.
    if (!IsAlive() || playing_) {
        return;
    }
    if (whenStopped == Ending::Deactivate) {
        Owner().SetActive(false);
    } else if (whenStopped == Ending::Destroy) {
        Owner().Destroy();
    }
}

Affine ParticleEffect::Frame() const {
    return Owner().WorldMatrix() * Affine::From({}, 0, Vec2::All(underCanvas_ ? Sprite::kPixelsPerUnit : 1));
}

/// From a square of side 1 about the origin to the world.
Affine ParticleEffect::Placement(const Particle& particle, const Affine& frame) const {
    const float age = particle.age;
    // Motion against a drag proportional to speed, solved rather than stepped.
    const float coasted = drag > 0 ? -std::expm1(-drag * age) / drag : age;
    // The distance fallen from rest per unit of gravity, under the same drag. At drag 2 and age 1,
    // coasted is about 0.43 and this about 0.28, against 0.5 without drag.
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    // Subtracting the wave at birth makes the sway 0 at age 0, so each particle begins at its
    // start.
    const float swayed = sway * (Wave(particle.phase + age * kSwaysPerSecond) - Wave(particle.phase));
    // One factor for an uneven scale: 2 by 8 gives 4. Gravity and sway take only this, not the
    // frame's rotation.
    const float scale = std::sqrt(Abs(frame.Determinant()));
    const Vec2 position = frame.Apply(particle.start + particle.velocity * coasted) +
                          (gravity * fallen + Vec2{swayed, 0}) * scale;

    const float side = particle.size * scale * AlongRamp(sizeOverLife, age / particle.lifetime, 1.0f);
    // Runs between 1 and -1, flattening the sprite and then mirroring it.
    const float facing = flutter > 0 ? Wave(particle.phase + age * flutter) : 1;
    return Affine::From(position, particle.rotation + particle.spin * age, {side, side * facing});
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    Color result = color * particle.color * AlongRamp(colorOverLife, life, Color::White());
    result.a *= AlongRamp(alphaOverLife, life, 1.0f);
    if (twinkle > 0) {
        // Alpha swings between its full value, at a wave of -1, and 0.3 of it, at a wave of 1.
        result.a *= 1 - kTwinkleDepth * (1 + Wave(particle.phase + particle.age * twinkle)) / 2;
    }
    return result;
}

void ParticleEffect::OnDraw(DrawList& list, const DrawView& view) {
    if (particles_.empty()) {
        return;
    }
    const Affine frame = Frame();
    // One figure from the largest size, not each particle's own, so particles sharing a sprite ask
    // for the same reduction and can share a batch.
    const float largestOnTarget = size.high * (view.toTarget * frame).yAxis.Length();
    for (const Particle& particle : particles_) {
        const Sprite& sprite =
            sprites.empty() ? StockSprite(shape) : *sprites[particle.look % sprites.size()];
        // Scales the longer side to 1: a sprite of 200 by 100 is drawn as 1 by 0.5 before
        // Placement.
        const float longerSide = Max(sprite.PixelSize().x, sprite.PixelSize().y);
        list.SetTransform(view.toTarget * Placement(particle, attached ? frame : particle.frame));
        list.AddSprite(sprite, Rect::Around({}, sprite.PixelSize() / longerSide), ColorOf(particle),
                       {.glow = glow, .density = largestOnTarget / longerSide});
    }
}

std::optional<Rect> ParticleEffect::WorldBounds() const {
    if (particles_.empty()) {
        return Rect::Around(Owner().Position(), {});
    }
    const Affine frame = Frame();
    std::optional<Rect> bounds;
    for (const Particle& particle : particles_) {
        // The full unit square holds a sprite of any proportions, so narrow sprites get a looser
        // box.
        const Rect each =
            Placement(particle, attached ? frame : particle.frame).Apply(Rect::Around({}, Vec2::All(1)));
        bounds = bounds ? bounds->Union(each) : each;
    }
    return bounds;
}

void ParticleEffect::Validate(ContentCheck& check) const {
    check.Expect(burst > 0 || rate > 0, "a particle effect needs a burst or a rate");
    // Duration is the interval between bursts, and lifetime divides the age; both are divisors.
    check.Expect(duration > 0 && lifetime.low > 0,
                 "a particle effect's duration and lifetime must be above 0");
    // A burst of 20 with a rate of 30 and lifetimes up to 4 counts as 140.
    check.Expect(static_cast<float>(burst) + rate * lifetime.high <= kMostParticles,
                 "a particle effect may have at most {0} particles at a time", kMostParticles);
    for (const Ref<Sprite>& sprite : sprites) {
        check.Expect(static_cast<bool>(sprite), "a particle effect's sprites may not be empty");
    }
}

void ParticleEffect::Describe(TypeTable<ParticleEffect>& type) {
    using Self = ParticleEffect;
    type.Base<Drawable>()
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("loop", &Self::loop)
        .Field("prewarm", &Self::prewarm)
        .Field("delay", &Self::delay)
        .Field("duration", &Self::duration)
        .Field("burst", &Self::burst)
        .Field("rate", &Self::rate)
        .Field("lifetime", &Self::lifetime)
        .Field("area", &Self::area)
        .Field("areaSize", &Self::areaSize)
        .Field("direction", &Self::direction)
        .Field("cone", &Self::cone)
        .Field("speed", &Self::speed)
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag)
        .Field("sway", &Self::sway)
        .Field("attached", &Self::attached)
        .Field("sprites", &Self::sprites)
        .Field("shape", &Self::shape)
        .Field("colors", &Self::colors)
        .Field("color", &Self::color)
        .Field("glow", &Self::glow)
        .Field("size", &Self::size)
        .Field("rotation", &Self::rotation)
        .Field("spin", &Self::spin)
        .Field("flutter", &Self::flutter)
        .Field("twinkle", &Self::twinkle)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("alphaOverLife", &Self::alphaOverLife)
        .Field("colorOverLife", &Self::colorOverLife)
        .Field("whenStopped", &Self::whenStopped)
        .Field("onStopped", &Self::onStopped)
        .State("playing", &Self::IsPlaying)
        .State("particleCount", &Self::ParticleCount)
        .Operation("Play", &Self::Play)
        .Operation("Stop", &Self::Stop)
        .Operation("Clear", &Self::Clear);
}

} // namespace wenla
