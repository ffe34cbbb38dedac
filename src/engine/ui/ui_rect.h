/// Gives an interface object a rectangle, hung from its parent's.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

#include <array>
#include <optional>

namespace wenla {

/// The object's position is the rectangle's pivot, and its anchored position is measured from the anchors:
/// anchored position, local position, size and offsets are views of one state.
///
/// A width or height that is neither given nor stretched follows the content: the children of a layout,
/// the lines of a text, the sprite of an image.
class UiRect final : public Component {
public:
    /// Leaves the object where it is when its parent has a layout.
    bool ignoreLayout = false;

    /// The rectangle of any interface object, in its own space. Without a `UiRect` it is that of the
    /// screen for a canvas, that of the sprite for an image, and otherwise the parent's.
    static Rect AreaOf(const SceneObject& object);
    /// Moves everything below `object` to its anchors, after that object's rectangle changed.
    static void AnchorChildren(const SceneObject& object);

    /// In its own space.
    Rect Area() const;
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;

    Vec2 AnchoredPosition() const { return Owner().AnchoredPosition(); }
    void SetAnchoredPosition(Vec2 position) { Owner().SetAnchoredPosition(position); }

    /// Changing the anchors or the pivot keeps the anchored position and the size delta.
    Anchors GetAnchors() const { return anchors_; }
    void SetAnchors(Anchors anchors);
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    /// How much larger it is than the span of its anchors: its size, unless it stretches.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta);
    /// Its bottom left corner from the lower anchor, and its top right corner from the upper one.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Moves this object alone to its anchors.
    void Anchor();

    void OnLoaded() override;
    static void Describe(TypeTable<UiRect>& type);

private:
    void OnWake() override;
    void OnParentChanged(Keep keep) override;

    /// The anchors in the parent's space.
    Rect AnchorArea() const;
    Vec2 AnchorSpan() const;
    // The field `size`: a plain pair, so that clips can animate it, with not-a-number for "not given".
    Vec2 GivenSize() const;
    void GiveSize(Vec2 size);
    void Changed();

    Anchors anchors_;
    Margins margin_;
    std::optional<Spot> pivot_;
    // The size delta.
    std::optional<float> width_;
    std::optional<float> height_;
    // As of the last `Anchor`, so that a change of parent can keep the size.
    Vec2 anchorSpan_;
};

} // namespace wenla
