/// Where a scene object is: position, rotation and scale, within its parent and in the world.
#pragma once

#include "engine/core/geometry.h"

namespace wenla {

class Transform {
public:
    Vec2 LocalPosition() const { return anchorPoint_ + anchoredPosition_; }
    void SetLocalPosition(Vec2 position) { anchoredPosition_ = position - anchorPoint_; }
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return scale_; }
    /// Zero and negative scales are legal.
    void SetLocalScale(Vec2 scale) { scale_ = scale; }

    Vec2 Position() const { return ToWorld({}); }
    /// Does nothing below a parent that is scaled to nothing, where no position could reach it.
    void SetPosition(Vec2 position);
    /// The sum of the rotations from the root down, each reversed by a mirrored parent.
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales from the root down.
    Vec2 WorldScale() const;

    Affine LocalMatrix() const {
        return {direction_ * scale_.x, Vec2{-direction_.y, direction_.x} * scale_.y, LocalPosition()};
    }
    Affine WorldMatrix() const;
    Vec2 ToWorld(Vec2 localPoint) const;
    /// The origin when this object is scaled to nothing.
    Vec2 ToLocal(Vec2 worldPoint) const;

    /// The position measured from the anchor point, which is what content writes as `at`. The anchor
    /// point is the parent's origin unless an interface rectangle moves it.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    Vec2 AnchorPoint() const { return anchorPoint_; }
    void SetAnchorPoint(Vec2 point) { anchorPoint_ = point; }

protected:
    const Transform* ParentTransform() const { return parent_; }
    void SetParentTransform(const Transform* parent) { parent_ = parent; }

private:
    bool IsParentMirrored() const;

    const Transform* parent_ = nullptr;
    Vec2 anchorPoint_;
    Vec2 anchoredPosition_;
    Vec2 scale_{1, 1};
    Vec2 direction_{1, 0}; // Of the x axis: saves a sine and cosine in every matrix.
    float rotation_ = 0;
};

} // namespace wenla
