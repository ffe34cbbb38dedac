/*
 * Lays a line along a chosen path, shifts its texture each frame so that the pattern crawls, and
 * fades the whole line in or out. Path points come from child objects, curves or a computed
 * circle. The two fades are routines that share the active flag and check it every frame, so a
 * change of direction ends the one under way. Both measure against defaultAlpha, which must be
 * read before a fade first alters the line.
 */
#include "minigames/frame/highlights/moving_line_offset.h"

#include "engine/core/clock.h"
#include "engine/physics/bezier_path.h"
#include "engine/render/line_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"

#include <utility>

namespace wenla {

namespace {

// A line whose own alpha is 1 takes half a second to fade.
constexpr float kAlphaPerSecond = 2;
constexpr float kFullTurn = 360;

float ShareOf(int step, int count) {
    return static_cast<float>(step) / static_cast<float>(count);
}

} // namespace

void MovingLineOffset::Describe(TypeTable<MovingLineOffset>& type) {
    using Self = MovingLineOffset;
    type.Field("typeOfPath", &Self::typeOfPath)
        .Field("updatePathRunTime", &Self::updatePathRunTime)
        .Field("pointsParent", &Self::pointsParent)
        .Field("speed", &Self::speed)
        .Field("tileMaterial", &Self::tileMaterial)
        .Field("tiling", &Self::tiling)
        .Field("radiusForCircle", &Self::radiusForCircle)
        .Field("segments", &Self::segments)
        .Field("wayPointParent", &Self::wayPointParent)
        .Field("spline", &Self::spline)
        .Field("discrete", &Self::discrete)
        .Field("pathComponent", &Self::pathComponent)
        .Field("lr", &Self::lr)
        .State("active", &Self::active)
        .State("defaultAlpha", &Self::defaultAlpha)
        .Operation("UpdatePathEditor", &Self::UpdatePathEditor)
        .Operation("UpdateLinePath", &Self::UpdateLinePath)
        .Operation("SmoothActivate", &Self::SmoothActivate)
        .Operation("SmoothHide", &Self::SmoothHide);
}

void MovingLineOffset::OnLoaded() {
    if (!lr) {
        lr = Get<LineRenderer>();
    }
}

void MovingLineOffset::Validate(ContentCheck& check) const {
    check.Expect(static_cast<bool>(lr), "MovingLineOffset needs a LineRenderer");
    // Both are divisors in ShareOf, and CreateCircle also takes a remainder by segments, so
    // neither may be 0.
    check.Expect(segments > 0 && discrete > 0, "segments and discrete must be above 0");
    check.Expect(typeOfPath != PathType::WayPoints || wayPointParent, "this path needs a wayPointParent");
    check.Expect(typeOfPath != PathType::Spline || spline, "this path needs a spline");
    check.Expect(typeOfPath != PathType::PathComponent || pathComponent, "this path needs a pathComponent");
}

// Other paths are laid when they are authored, or each frame with `updatePathRunTime`.
void MovingLineOffset::OnStart() {
    if (typeOfPath == PathType::Circle) {
        UpdateLinePath();
    }
}

void MovingLineOffset::OnUpdate() {
    if (updatePathRunTime) {
        UpdateLinePath();
    }
    if (!lr) {
        return;
    }
    if (tileMaterial) {
        lr->tiling = tiling;
    }
    // Wrapped to stay below 1, as whole repeats look the same. With a fixed step of 0.02 and speed
    // 1, 75 seconds give 1.5 and so an offset of 0.5.
    lr->textureOffset = Repeat(static_cast<float>(Time::Now()) * Time::FixedStep() * speed, 1);
}

void MovingLineOffset::UpdatePathEditor() {
    lr = Get<LineRenderer>();
    UpdateLinePath();
}

void MovingLineOffset::UpdateLinePath() {
    if (!lr) {
        return;
    }
    switch (typeOfPath) {
    case PathType::Default:
        break;
    case PathType::WayPoints: {
        std::vector<Vec2> points;
        for (const Ref<SceneObject>& wayPoint : wayPointParent->Children()) {
            points.push_back(wayPoint->Position());
        }
        lr->SetWorldPoints(std::move(points));
        break;
    }
    case PathType::Spline:
        lr->SetWorldPoints(GetDiscretePoints(*spline, discrete));
        break;
    case PathType::PathComponent:
        // The path's local points are placed by this object's transform, not by the path's own.
        lr->SetWorldPoints(InWorld(pathComponent->LocalPoints()));
        break;
    case PathType::Circle:
        lr->SetWorldPoints(InWorld(CreateCircle()));
        break;
    }
}

std::vector<Vec2> MovingLineOffset::GetDiscretePoints(const BezierPath& path, int count) {
    std::vector<Vec2> points;
    for (int step = 0; step <= count; ++step) {
        points.push_back(path.PointAt(ShareOf(step, count)));
    }
    return points;
}

std::vector<Vec2> MovingLineOffset::CreateCircle() const {
    std::vector<Vec2> points;
    for (int step = 0; step <= segments; ++step) {
        // The last step wraps to angle 0, so the ring closes on exactly its first point. With 4
        // segments the angles are 0, 90, 180, 270 and 0.
        points.push_back(Vec2::FromAngle(kFullTurn * ShareOf(step % segments, segments)) * radiusForCircle);
    }
    return points;
}

std::vector<Vec2> MovingLineOffset::InWorld(std::vector<Vec2> localPoints) const {
    for (Vec2& point : localPoints) {
        point = Owner().ToWorld(point);
    }
    return localPoints;
}

void MovingLineOffset::SetLrAlpha(float alpha) {
    if (lr) {
        TakeDefaultAlpha();
        lr->SetAlpha(alpha);
    }
}

void MovingLineOffset::TakeDefaultAlpha() {
    // Taken once only: a later call could come in the middle of a fade and would store a
    // half-faded alpha as the default.
    if (lr && !std::exchange(defaultAlphaTaken_, true)) {
        defaultAlpha = lr->Alpha();
    }
}

void MovingLineOffset::SmoothActivate() {
    TakeDefaultAlpha();
    // Goes to 0 before the object is switched on, so the line does not flash at full alpha. The
    // active flag is set before the routine starts, because the routine stops when it finds it
    // false.
    SetLrAlpha(0);
    Owner().SetActive(true);
    active = true;
    MiniGamesWithTable::corRunner().StartRoutine(SmoothShowing());
}

void MovingLineOffset::SmoothHide() {
    TakeDefaultAlpha();
    active = false;
    MiniGamesWithTable::corRunner().StartRoutine(SmoothDisable());
}

// They run on the table's host, which outlives the line.
Routine MovingLineOffset::SmoothShowing() {
    for (float alpha = 0; alpha < defaultAlpha; co_await NextFrame()) {
        if (!IsAlive() || !active) {
            co_return;
        }
        SetLrAlpha(alpha);
        alpha += kAlphaPerSecond * Time::Delta();
    }
    // The loop ends without setting the full value. With a defaultAlpha of 1 and frames of 0.125
    // seconds it sets 0, 0.25, 0.5 and 0.75, and this step sets 1.
    if (IsAlive() && active) {
        SetLrAlpha(defaultAlpha);
    }
}

Routine MovingLineOffset::SmoothDisable() {
    for (float alpha = defaultAlpha; alpha > 0; co_await NextFrame()) {
        if (!IsAlive() || active) {
            co_return;
        }
        SetLrAlpha(alpha);
        alpha -= kAlphaPerSecond * Time::Delta();
    }
    // Tested again because a frame has passed since the last check: a line shown again in that
    // time must not be switched off.
    if (IsAlive() && !active) {
        SetLrAlpha(0);
        Owner().SetActive(false);
    }
}

} // namespace wenla
