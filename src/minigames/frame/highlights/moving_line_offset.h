/// Makes a line crawl along its path, and fades it in and out.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace wenla {

class BezierPath;
class LineRenderer;

class MovingLineOffset final : public Component {
public:
    /// `Default` leaves the line's points as they were written.
    WENLA_NESTED_ENUM(PathType, Default, WayPoints, Spline, PathComponent, Circle)

    PathType typeOfPath = PathType::Default;
    bool updatePathRunTime = false;
    /// Nothing reads it.
    Ref<SceneObject> pointsParent;
    /// The pattern moves by this many repeats in 50 seconds.
    float speed = 1;
    bool tileMaterial = false;
    /// Given to the line's `tiling` each frame with `tileMaterial`: repeats along it and strips across it.
    Vec2 tiling{1, 1};
    float radiusForCircle = 1;
    int segments = 32;
    Ref<SceneObject> wayPointParent;
    Ref<BezierPath> spline;
    int discrete = 32;
    Ref<BezierPath> pathComponent;
    /// Its own line when not set.
    Ref<LineRenderer> lr;

    /// Shown or fading in.
    bool active = false;
    /// The line's alpha as it was written, taken the first time that the line's alpha changes.
    float defaultAlpha = 0;

    void UpdateLinePath();
    /// Takes its own line and draws the path again, for an author's tools.
    void UpdatePathEditor();
    void SmoothActivate();
    void SmoothHide();
    void SetLrAlpha(float alpha);

    /// `count` + 1 points, from the start to the end.
    static std::vector<Vec2> GetDiscretePoints(const BezierPath& path, int count);

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<MovingLineOffset>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    std::vector<Vec2> CreateCircle() const;
    std::vector<Vec2> InWorld(std::vector<Vec2> localPoints) const;
    void TakeDefaultAlpha();
    /// Each ends by itself, untouched, once the line is hidden or shown again on the way.
    Routine SmoothShowing();
    Routine SmoothDisable();

    bool defaultAlphaTaken_ = false;
};

} // namespace wenla
