/*
 * Rubs holes into a private copy of a mask's sprite, in batches. Points from a tool or a finger
 * are turned into pixel positions and queued; when the timer runs out, the frame update expands
 * each into a disc, passes its pixels to `Touch`, and has `PierceArea` apply them all in one edit.
 * Subclasses change what a touched pixel means by overriding those two hooks. Nothing is queued
 * until `ResetTexture` has made the copy.
 */
#include "minigames/tasks/masks/erasing_mask.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {

namespace {

/// A point this close to the end of its stroke adds nothing.
constexpr float kSamePoint = 1e-5f;

} // namespace

void ErasingMask::Describe(TypeTable<ErasingMask>& type) {
    type.Field("maskSprite", &ErasingMask::maskSprite)
        .Field("sr", &ErasingMask::sr)
        .Field("timer", &ErasingMask::timer)
        .Field("interpolationForce", &ErasingMask::interpolationForce)
        .Field("dragWithHand", &ErasingMask::dragWithHand)
        .Field("radius", &ErasingMask::radius)
        .Field("interpolation", &ErasingMask::interpolation)
        .Operation("ResetTexture", &ErasingMask::ResetTexture)
        .Operation("RevealMask", &ErasingMask::RevealMask);
}

void ErasingMask::OnLoaded() {
    if (!maskSprite) {
        maskSprite = Get<SpriteMask>();
    }
}

void ErasingMask::Validate(ContentCheck& check) const {
    check.Expect(static_cast<bool>(maskSprite), "needs a SpriteMask");
    check.Expect(interpolationForce > 0, "interpolationForce must be above 0");
    check.Expect(!dragWithHand || Owner().FindBelow<Collider>(Search::IncludeInactive),
                 "dragWithHand needs a collider to catch the finger");
}

void ErasingMask::OnStart() {
    ResetTexture();
}

void ErasingMask::ResetTexture() {
    // The first sprite is kept once, because from then on the mask holds a rubbed copy. Later
    // resets copy the whole original again, and the edits never reach it.
    if (!defaultSprite_) {
        defaultSprite_ = maskSprite->sprite;
    }
    maskSprite->sprite = defaultSprite_->EditableCopy();
    maskSprite->sprite->SetName("MaskCopyTexture");
    if (sr) {
        sr->sprite = maskSprite->sprite;
    }
    isInit_ = true;
}

void ErasingMask::RevealMask() {
    maskSprite->SetEnabled(false);
    SetEnabled(false);
}

float ErasingMask::rad() const {
    return radius / maskSprite->Owner().WorldScale().x;
}

void ErasingMask::AddPoint(Vec2 worldPoint, float range) {
    if (isInit_) {
        pointBuffer_.push_back({maskSprite->PixelAt(worldPoint), range == kOwnRange ? rad() : range});
    }
}

// Fills the caller's own list in place, then dabs every point. Each inserted point becomes the
// next `from`, so a gap is walked in steps: with a range of 0.5 and a force of 2 the step is 0.25,
// and points at 0 and 1 gain 0.25, 0.5 and 0.75.
void ErasingMask::AddLine(std::vector<Vec2>& worldPoints, float maxRange) {
    if (!isInit_) {
        return;
    }
    const float step = maxRange / interpolationForce;
    // A step of zero would insert the same point without end, so only the given points are dabbed
    // then.
    for (std::size_t index = 1; step > 0 && index < worldPoints.size(); ++index) {
        const Vec2 from = worldPoints[index - 1];
        const Vec2 to = worldPoints[index];
        if (Distance(from, to) > step) {
            if (const Vec2 between = MoveTowards(from, to, step); Distance(between, to) >= kSamePoint) {
                worldPoints.insert(worldPoints.begin() + static_cast<std::ptrdiff_t>(index), between);
            }
        }
    }
    for (const Vec2 point : worldPoints) {
        AddPoint(point, maxRange);
    }
}

void ErasingMask::OnBeginDrag(const PointerEvent& event) {
    // Without this, the first line of a new stroke would start where the last stroke ended.
    lastTouchedPoint_ = Owner().ToWorld(event.PositionIn(Owner()));
}

void ErasingMask::OnDrag(const PointerEvent& event) {
    if (!dragWithHand) {
        return;
    }
    const Vec2 point = Owner().ToWorld(event.PositionIn(Owner()));
    if (interpolation) {
        std::vector<Vec2> line{lastTouchedPoint_, point};
        AddLine(line, rad());
    } else {
        AddPoint(point, rad());
    }
    lastTouchedPoint_ = point;
}

void ErasingMask::OnUpdate() {
    // The batch runs in the frame after the countdown has dropped below zero: with a timer of 0.1
    // and frames of 0.04 seconds, three frames lead to -0.02 and the fourth pierces.
    if (timeToPierce_ >= 0) {
        timeToPierce_ -= Time::Delta();
        return;
    }
    PixelRect changed;
    for (const Puncture& puncture : pointBuffer_) {
        changed = changed.Union(GetArea(puncture));
    }
    if (!changed.IsEmpty()) {
        PierceArea(changed);
    }
    pointBuffer_.clear();
    timeToPierce_ = timer;
}

PixelRect ErasingMask::GetArea(const Puncture& puncture) {
    const Vec2 at = puncture.position;
    const int centreX = RoundToInt(at.x);
    const int centreY = RoundToInt(at.y);
    if (SkipsRepeatedCentres() && !pointed_.emplace(centreX, centreY).second) {
        return {};
    }
    const Sprite& sprite = *maskSprite->sprite;
    const float scale = Abs(maskSprite->Owner().WorldScale().x);
    if (scale == 0) {
        return {};
    }
    // World units become texture pixels: a range of 0.5 at scale 2 and 100 pixels per unit gives a
    // radius of 25.
    const float r = puncture.range / scale * sprite.pixelsPerUnit;
    const int left = RoundToInt(at.x - r);
    const int bottom = RoundToInt(at.y - r);
    const PixelRect square{left, bottom, RoundToInt(at.x + r) - left, RoundToInt(at.y + r) - bottom};
    // Clipping to the texture keeps every index below within its pixels.
    const PixelRect area = square.IsEmpty() ? PixelRect{} : square.Intersection(sprite.texture->Area());
    const int width = sprite.texture->Width();
    for (int y = area.y; y < area.Top(); ++y) {
        for (int x = area.x; x < area.Right(); ++x) {
            const auto squared =
                static_cast<float>((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY));
            if (squared <= r * r) {
                // The row counts from the unclipped bottom, so a puncture cut off by the texture's
                // edge keeps its pattern.
                Touch({x, y, x + width * y, y - bottom, squared / (r * r)});
            }
        }
    }
    return area;
}

void ErasingMask::PierceArea(const PixelRect& area) {
    Pixel* pixels = maskSprite->sprite->texture->Edit(area).Data();
    // The indices count through the whole texture, not through `area`. One that was noted twice
    // does no harm, as the alpha is simply zeroed again.
    for (const int index : areaBuffer_) {
        pixels[index].a = 0;
    }
    areaBuffer_.clear();
}

void ShreddingMask::Describe(TypeTable<ShreddingMask>& type) {
    type.Base<ErasingMask>().Field("shredPixelCount", &ShreddingMask::shredPixelCount);
}

void ShreddingMask::Validate(ContentCheck& check) const {
    ErasingMask::Validate(check);
    check.Expect(shredPixelCount >= 0, "shredPixelCount cannot be negative");
}

void ShreddingMask::Touch(const Spot& spot) {
    // Odd columns start a row later.
    const int row = spot.row - spot.x % 2;
    // With a `shredPixelCount` of 2, even columns clear rows 0, 3, 6 and odd ones 1, 4, 7. Rows
    // belong to the puncture, so a dab at another height can clear what an earlier one left.
    if (row >= 0 && row % (shredPixelCount + 1) == 0) {
        ErasingMask::Touch(spot);
    }
}

void SprayErasingMask::Describe(TypeTable<SprayErasingMask>& type) {
    type.Base<ErasingMask>()
        .Field("shredThreshHold", &SprayErasingMask::shredThreshHold)
        .Field("minProbability", &SprayErasingMask::minProbability)
        .Field("maxProbability", &SprayErasingMask::maxProbability);
}

void SprayErasingMask::Touch(const Spot& spot) {
    // Since `reach` is a squared distance, a threshold of 0.25 makes the core solid out to half
    // the radius. Beyond it the chance falls with `reach`: from a maximum of 0.8 to a minimum of
    // 0.2, it is 0.5 at a reach of 0.5.
    if (spot.reach <= shredThreshHold ||
        Random::Float() <= Lerp(maxProbability, minProbability, spot.reach)) {
        ErasingMask::Touch(spot);
    }
}

} // namespace wenla
