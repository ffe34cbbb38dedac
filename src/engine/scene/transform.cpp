/*
 * Works out world values by walking up the parents on each call; only the direction of the
 * object's own x axis is cached, so moving a parent leaves nothing to refresh below it.
 */
#include "engine/scene/transform.h"

namespace wenla {

void Transform::SetLocalRotation(float degrees) {
    rotation_ = degrees;
    direction_ = Vec2::FromAngle(degrees);
}

void Transform::SetPosition(Vec2 position) {
    if (const std::optional<Affine> toParent = parent_ ? parent_->WorldMatrix().Inverse() : Affine()) {
        SetLocalPosition(toParent->Apply(position));
    }
}

bool Transform::IsParentMirrored() const {
    const Vec2 scale = parent_ ? parent_->WorldScale() : Vec2::All(1);
    // Counts mirrors over all ancestors: a scale of (-1, 1) mirrors, while (-1, -1) is only a half
    // turn.
    return scale.x * scale.y < 0;
}

float Transform::Rotation() const {
    return (parent_ ? parent_->Rotation() : 0) + (IsParentMirrored() ? -rotation_ : rotation_);
}

void Transform::SetRotation(float degrees) {
    // Undoes `Rotation`. Under a mirrored parent turned by 30, asking for 50 stores -20, which
    // reads back as 30 + 20.
    const float turn = degrees - (parent_ ? parent_->Rotation() : 0);
    SetLocalRotation(IsParentMirrored() ? -turn : turn);
}

Vec2 Transform::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

Affine Transform::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec2 Transform::ToWorld(Vec2 localPoint) const {
    for (const Transform* step = this; step; step = step->parent_) {
        localPoint = step->LocalMatrix().Apply(localPoint);
    }
    return localPoint;
}

Vec2 Transform::ToLocal(Vec2 worldPoint) const {
    const std::optional<Affine> inverse = WorldMatrix().Inverse();
    return inverse ? inverse->Apply(worldPoint) : Vec2{};
}

} // namespace wenla
