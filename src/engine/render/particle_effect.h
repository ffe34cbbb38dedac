/// Sparkles, bubbles, confetti: many small sprites that are born, drift and fade.
#pragma once

#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/stock_sprites.h"
#include "engine/render/tinted.h"

namespace wenla {

/// A number drawn anew for each particle: `[low, high]`, or one number.
struct Spread {
    float low = 0;
    float high = 0;
};

/// Lengths are world units times its object's scale. Under a canvas a unit is 100 of the canvas's, so that
/// one template looks the same in both places.
class ParticleEffect final : public Drawable, public Tinted {
public:
    WENLA_NESTED_ENUM(Area, Ellipse, Ring, Box)
    WENLA_NESTED_ENUM(Ending, Stay, Deactivate, Destroy)

    // When particles are born.
    bool playOnEnable = true;
    bool loop = false;
    /// Starts a loop as if it had been running for a while.
    bool prewarm = false;
    float delay = 0;
    /// Of the emission, or of one round of a loop.
    float duration = 1;
    /// At the start of each round.
    int burst = 0;
    /// A second.
    float rate = 0;
    Spread lifetime{1, 1};

    // Where they go.
    Area area = Area::Ellipse;
    Vec2 areaSize;
    /// They leave within `cone` degrees about `direction`; a full cone points away from the centre.
    float direction = 90;
    float cone = 360;
    Spread speed;
    /// Along the world's axes, in units a second squared.
    Vec2 gravity;
    /// The higher, the sooner they lose their speed.
    float drag = 0;
    /// How far they wander from side to side.
    float sway = 0;
    /// Whether they move with the object after their birth, instead of trailing behind it.
    bool attached = false;

    // How they look.
    /// Each gets one of the sprites, or else the shape.
    std::vector<Ref<Sprite>> sprites;
    StockShape shape = StockShape::Sparkle;
    /// Each gets one of `colors`, times `colorOverLife`, times `color`.
    std::vector<Color> colors;
    Color color;
    /// 0 covers what is behind; 1 only adds light to it.
    float glow = 0;
    /// Of the longer side.
    Spread size{0.4f, 0.4f};
    Spread rotation;
    /// Degrees a second.
    Spread spin;
    /// Turns a second about their own middle, as paper tumbles.
    float flutter = 0;
    /// Flickers a second.
    float twinkle = 0;
    /// Factors, spread evenly from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{0, 1, 1, 1, 1, 1, 0.5f, 0};
    std::vector<Color> colorOverLife;

    /// What becomes of its object once it has stopped.
    Ending whenStopped = Ending::Stay;
    /// When the last particle is gone, those of the effects below included.
    Event<> onStopped;

    // These three also reach the effects below this object.

    /// Starts emitting, unless it is already; particles still in the air stay. On an inactive object it
    /// does nothing.
    void Play();
    /// Stops emitting, and lets the particles live out their time.
    void Stop();
    /// Stops, and removes the particles at once.
    void Clear();

    /// From `Play` until `onStopped`.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    /// Under a canvas, unless it has an order of its own.
    bool FollowsCanvas() const override { return order == 0 && underCanvas_; }
    /// Where its living particles are; while it has none, where its object is.
    std::optional<Rect> WorldBounds() const override;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ParticleEffect>& type);

private:
    /// All is settled at birth; where it is and how it looks follow from its age.
    struct Particle {
        /// From the effect's units to the world, at birth.
        Affine frame;
        Vec2 start;
        Vec2 velocity;
        Color color;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        /// In turns; keeps the swaying and flickering of neighbours out of step.
        float phase = 0;
        std::uint32_t look = 0;
    };

    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged(Keep) override;
    void OnLateUpdate() override;
    void OnDraw(DrawList& list, const DrawView& view) override;

    void Begin();
    void Advance(float seconds);
    void EmitBetween(float from, float to);
    void Emit(const Affine& frame, float age);
    Vec2 PickStart();
    void Finish();
    Affine Frame() const;
    Affine Placement(const Particle& particle, const Affine& frame) const;
    Color ColorOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    RandomStream random_;
    /// Since emission began; below 0 during the delay.
    float clock_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool warmUpDue_ = false;
    bool underCanvas_ = false;
};

} // namespace wenla
