/// A sprite mask that is rubbed away wherever a tool passes.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

#include <set>
#include <utility>
#include <vector>

namespace wenla {

class Sprite;
class SpriteMask;
class SpriteRenderer;

/// It never judges whether the work is done: its owner does, and calls `RevealMask`.
class ErasingMask : public Component, public IDragHandler {
public:
    /// One dab of the brush.
    struct Puncture {
        /// In pixels of the mask's sprite.
        Vec2 position;
        /// In world units.
        float range = 0;
    };

    /// As a range, stands for `rad`.
    static constexpr float kOwnRange = -1;

    /// The one on this object when not set.
    Ref<SpriteMask> maskSprite;
    /// Shows the rubbed sprite itself.
    Ref<SpriteRenderer> sr;
    /// Seconds over which punctures are collected, to be uploaded together.
    float timer = 0.1f;
    /// Points of a line lie a range divided by this apart.
    float interpolationForce = 1;

    /// A finger on its own collider rubs it, with a brush of `radius`.
    bool dragWithHand = false;
    float radius = 1;
    /// The finger leaves a line rather than dabs.
    bool interpolation = false;

    float rad() const;
    // These two do nothing before the mask has started.
    void AddPoint(Vec2 worldPoint, float range = kOwnRange);
    void AddLine(std::vector<Vec2>& worldPoints, float maxRange);
    /// Makes it whole again.
    virtual void ResetTexture();
    /// Ends the masking.
    virtual void RevealMask();

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ErasingMask>& type);

protected:
    /// A pixel within a puncture.
    struct Spot {
        int x = 0;
        int y = 0;
        /// Where it lies among the mask's pixels.
        int index = 0;
        /// Counted from the bottom of the puncture.
        int row = 0;
        /// The square of its distance from the centre, which is 1 at the rim.
        float reach = 0;
    };

    void OnStart() override;
    virtual bool SkipsRepeatedCentres() const { return true; }
    /// Notes what the next batch does to that pixel.
    virtual void Touch(const Spot& spot) { areaBuffer_.push_back(spot.index); }
    /// Applies the batch, whose pixels all lie in `area`.
    virtual void PierceArea(const PixelRect& area);

private:
    void OnUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// Touches the puncture's pixels, and returns the rectangle that holds them.
    PixelRect GetArea(const Puncture& puncture);

    Ref<Sprite> defaultSprite_;
    std::vector<Puncture> pointBuffer_;
    std::set<std::pair<int, int>> pointed_;
    std::vector<int> areaBuffer_;
    Vec2 lastTouchedPoint_;
    float timeToPierce_ = 0;
    bool isInit_ = false;
};

/// Clears only a staggered pattern, so that it crumbles away over several passes.
class ShreddingMask final : public ErasingMask {
public:
    /// Rows left alone between two that are cleared.
    int shredPixelCount = 0;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ShreddingMask>& type);

private:
    void Touch(const Spot& spot) override;
};

/// Clears a solid core and a speckled rim.
class SprayErasingMask final : public ErasingMask {
public:
    /// The share of the brush's area that is solid.
    float shredThreshHold = 0;
    /// The chance of a pixel at the rim, and towards the middle.
    float minProbability = 0;
    float maxProbability = 0;

    static void Describe(TypeTable<SprayErasingMask>& type);

private:
    void Touch(const Spot& spot) override;
};

} // namespace wenla
