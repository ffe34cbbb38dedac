/// A car on the map: it follows its road, shows the drawing that suits its heading, and beeps when tapped.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace wenla {

class BezierPath;
class SoundClip;
class WayPoint;

class Car final : public Component {
public:
    WENLA_NESTED_ENUM(position, Up, Down, Right, Left, DownLeft, DownRight, UpLeft, UpRight, Stop)

    // Its eight drawings.
    Ref<SceneObject> up;
    Ref<SceneObject> down;
    Ref<SceneObject> right;
    Ref<SceneObject> left;
    Ref<SceneObject> dLeft;
    Ref<SceneObject> dright;
    Ref<SceneObject> uleft;
    Ref<SceneObject> uright;
    float speed = 10;
    /// Its speed as it started.
    float saveSpeed = 0;
    /// Until it reaches its first way point.
    bool spawn = true;
    std::vector<Ref<SoundClip>> beeps;

    Ref<BezierPath> path;
    /// It has passed the end of its road.
    Event<Ref<Car>> onCarFinished;
    position nowPosition = position::Down;
    bool move = true;

    // For driving from way point to way point.
    Ref<WayPoint> myTarget;
    Ref<WayPoint> myLastTarget;

    void InitCar(BezierPath& road, float fraction);
    void StartEngine();
    void StopEngine();
    void PlayBeep() const;

    void ChooseCarSprite(Vec2 target);
    /// 0 heading down, positive to the left and negative to the right.
    float GetAngleCar(Vec2 target) const;
    static position HeadingFor(float angle);

    /// At its way point it chooses the next, and waits if the light there is red.
    bool ReachedTheGoal();

    static void Describe(TypeTable<Car>& type);

private:
    void OnStart() override;
    Routine Drive();
    Routine WaitForGreen();

    TaskHandle driving_;
    TaskHandle waiting_;
};

} // namespace wenla
