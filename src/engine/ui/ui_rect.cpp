/*
 * Works out where an interface object hangs and how large it is. Each area is computed on demand
 * from the parent's, up to a screen-filling canvas or another object with a size of its own.
 * `width_` and `height_` are not sizes but additions to the span between the anchors, and unset
 * means that the anchors or the content decide. Setters that alter the rectangle end in `Changed`,
 * which gives this object and everything below it new anchor points.
 */
#include "engine/ui/ui_rect.h"

#include "engine/types/type_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/layout.h"

#include <cmath>

namespace wenla {
namespace {

/// For an object that has neither a size nor anything to take one from.
constexpr Vec2 kFallbackSize{100, 100};

// A layout on the object outranks its graphic. The graphic is told any side that is already known,
// and the fallback serves when it has no size to offer.
Vec2 NaturalSizeOf(const SceneObject& object, std::optional<float> width, std::optional<float> height) {
    if (const Ref<Layout> layout = object.Get<Layout>()) {
        return layout->Extent();
    }
    const Ref<UiGraphic> graphic = object.Get<UiGraphic>();
    return (graphic ? graphic->NaturalSize(width, height) : std::nullopt).value_or(kFallbackSize);
}

Rect ParentAreaOf(const SceneObject& object) {
    return object.Parent() ? UiRect::AreaOf(*object.Parent()) : Rect{};
}

} // namespace

void UiRect::Describe(TypeTable<UiRect>& type) {
    type.Field("anchor", &UiRect::anchors_)
        .Field("margin", &UiRect::margin_)
        .Field("pivot", &UiRect::pivot_)
        .Property("size", &UiRect::GivenSize, &UiRect::GiveSize)
        .Field("width", &UiRect::width_)
        .Field("height", &UiRect::height_)
        .Field("ignoreLayout", &UiRect::ignoreLayout)
        .State("area", &UiRect::Area);
}

// The object's own `UiRect` comes first, then a screen-filling canvas, then a sprite. An object
// with none of these passes on its parent's area.
Rect UiRect::AreaOf(const SceneObject& object) {
    if (const Ref<UiRect> rect = object.Get<UiRect>()) {
        return rect->Area();
    }
    if (const Ref<Canvas> canvas = object.Get<Canvas>(); canvas && canvas->FillsScreen()) {
        return Rect::Around({}, canvas->Size());
    }
    if (const Ref<UiImage> image = object.Get<UiImage>(); image && image->sprite) {
        return image->SpriteArea();
    }
    return ParentAreaOf(object);
}

void UiRect::AnchorChildren(const SceneObject& object) {
    for (const Hold<SceneObject>& child : object.ChildList()) {
        if (const Ref<UiRect> rect = child->Get<UiRect>()) {
            rect->Anchor();
        }
        // Goes on through children without a `UiRect` too, since the area they pass down may have
        // changed.
        AnchorChildren(*child);
    }
}

Rect UiRect::Area() const {
    const Vec2 size = Size();
    // The pivot lies at the object's origin: 100 by 40 with pivot (0.5, 0) runs from (-50, 0) to
    // (50, 40).
    return Rect::FromSize(-size * Pivot(), size);
}

Vec2 UiRect::Size() const {
    const Vec2 span = AnchorSpan();
    std::optional<float> width;
    std::optional<float> height;
    // With anchors 0 to 1 in a parent 400 wide, a stored width of -20 gives 380. Only an axis with
    // no stored value and no stretch is left for the natural size.
    if (width_ || anchors_.min.x != anchors_.max.x) {
        width = span.x + width_.value_or(0);
    }
    if (height_ || anchors_.min.y != anchors_.max.y) {
        height = span.y + height_.value_or(0);
    }
    if (width && height) {
        return {*width, *height};
    }

    const Vec2 natural = NaturalSizeOf(Owner(), width, height);
    return {width.value_or(natural.x), height.value_or(natural.y)};
}

void UiRect::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorSpan());
}

void UiRect::SetWidth(float width) {
    const float delta = width - AnchorSpan().x;
    // An unset width differs from any number, so the first call stores it and re-anchors even when
    // the delta is 0.
    if (std::exchange(width_, delta) != delta) {
        Changed();
    }
}

void UiRect::SetHeight(float height) {
    const float delta = height - AnchorSpan().y;
    if (std::exchange(height_, delta) != delta) {
        Changed();
    }
}

std::array<Vec2, 4> UiRect::WorldCorners() const {
    const Affine toWorld = Owner().WorldMatrix();
    const Rect area = Area();
    // In order: bottom left, top left, top right, bottom right.
    return {toWorld.Apply(area.min), toWorld.Apply(area.At({0, 1})), toWorld.Apply(area.max),
            toWorld.Apply(area.At({1, 0}))};
}

void UiRect::SetAnchors(Anchors anchors) {
    if (anchors.min == anchors_.min && anchors.max == anchors_.max) {
        return;
    }
    anchors_ = anchors;
    Changed();
}

Vec2 UiRect::Pivot() const {
    if (pivot_) {
        return pivot_->fraction;
    }
    // A strip along an edge rests on that edge. Anything else turns and grows about its middle.
    const Vec2 middle = Spot{}.fraction;
    if (anchors_.min == anchors_.max) {
        return middle;
    }
    // For 'bottom-edge', from (0, 0) to (1, 0), this gives (0.5, 0).
    return {anchors_.min.x == anchors_.max.x ? anchors_.min.x : middle.x,
            anchors_.min.y == anchors_.max.y ? anchors_.min.y : middle.y};
}

void UiRect::SetPivot(Vec2 pivot) {
    pivot_ = Spot{pivot};
    Changed();
}

Vec2 UiRect::SizeDelta() const {
    // An axis with nothing stored reports its actual size less the anchor span.
    return width_ && height_ ? Vec2{*width_, *height_} : Size() - AnchorSpan();
}

void UiRect::SetSizeDelta(Vec2 delta) {
    if (GivenSize() == delta) {
        return;
    }
    width_ = delta.x;
    height_ = delta.y;
    Changed();
}

Vec2 UiRect::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vec2 UiRect::OffsetMax() const {
    return OffsetMin() + SizeDelta();
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    // Inverse of `OffsetMin` and `OffsetMax`: with a middle pivot, (10, 20) and (-10, -20) give
    // position (0, 0) and delta (-20, -40).
    SetAnchoredPosition(min + (max - min) * Pivot());
    SetSizeDelta(max - min);
}

void UiRect::Anchor() {
    const Rect anchored = AnchorArea();
    // Remembered so that `OnParentChanged` can tell how far a new parent alters the span.
    anchorSpan_ = anchored.Size();
    Owner().SetAnchorPoint(anchored.At(Pivot()));
}

void UiRect::OnLoaded() {
    Anchor();
}

void UiRect::OnWake() {
    Anchor();
}

void UiRect::OnParentChanged(Keep keep) {
    // Read before `Anchor` and put back after it, so that the new anchor point does not change it.
    const Vec2 position = Owner().LocalPosition();
    const Vec2 oldSpan = anchorSpan_;
    Anchor();
    if (keep == Keep::WorldPlace) {
        Owner().SetLocalPosition(position);
        if (anchorSpan_.x != oldSpan.x) {
            // Makes up for the new span: from 400 to 300, a width of -20 becomes 80, and the size
            // stays 380. An axis whose span is the same keeps its value, set or unset.
            width_ = width_.value_or(0) + oldSpan.x - anchorSpan_.x;
        }
        if (anchorSpan_.y != oldSpan.y) {
            height_ = height_.value_or(0) + oldSpan.y - anchorSpan_.y;
        }
    }
}

Rect UiRect::AnchorArea() const {
    // Margins come off before the fractions apply: in a parent 400 wide with margins 10 left and
    // 30 right, anchor 0.5 lies 190 from the left edge.
    const Rect parent = margin_.Inside(ParentAreaOf(Owner()));
    return {parent.At(anchors_.min), parent.At(anchors_.max)};
}

Vec2 UiRect::AnchorSpan() const {
    // Anchors at a single point span nothing, so the climb through the parents is spared.
    return anchors_.min == anchors_.max ? Vec2{} : AnchorArea().Size();
}

Vec2 UiRect::GivenSize() const {
    // NaN stands for an unset axis, and `GiveSize` leaves an axis alone when it is given NaN.
    return {width_.value_or(NAN), height_.value_or(NAN)};
}

void UiRect::GiveSize(Vec2 size) {
    // No `Changed`: this runs while loading, and the frame's layout pass sees what an animation sets.
    width_ = std::isnan(size.x) ? width_ : size.x;
    height_ = std::isnan(size.y) ? height_ : size.y;
}

void UiRect::Changed() {
    Anchor();
    // The areas below may derive from this one, so their anchor points are renewed as well.
    AnchorChildren(Owner());
}

} // namespace wenla
