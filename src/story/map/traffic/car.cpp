/*
 * Moves a car along a Bezier path frame by frame and shows the one of eight drawings that fits its
 * direction. `Drive` does the moving, and starting or stopping the engine starts or stops that
 * routine. `InitCar` has to come first, because `Drive` reads the path at once. A second routine
 * holds the car at a red light and then starts `Drive` again.
 */
#include "story/map/traffic/car.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/physics/bezier_path.h"
#include "engine/types/type_table.h"
#include "frame/util/list_extensions.h"
#include "shell/sound/sound_manager.h"
#include "story/map/traffic/way_point.h"

namespace wenla {

namespace {

constexpr float kBeepVolume = 0.7f;
constexpr float kArrived = 0.08f;

/// Each reaches up to its angle, from the one before; beyond the last it is `Up` again.
constexpr std::pair<float, Car::position> kSectors[] = {
    {-147.5f, Car::position::Up},       {-112.5f, Car::position::UpRight}, {-67.5f, Car::position::Right},
    {-30.5f, Car::position::DownRight}, {30.5f, Car::position::Down},      {67.5f, Car::position::DownLeft},
    {112.5f, Car::position::Left},      {147.5f, Car::position::UpLeft}};

/// In the order of `Car::position`.
constexpr Ref<SceneObject> Car::*kDrawings[] = {&Car::up,    &Car::down,   &Car::right, &Car::left,
                                                &Car::dLeft, &Car::dright, &Car::uleft, &Car::uright};

} // namespace

void Car::Describe(TypeTable<Car>& type) {
    type.Required("up", &Car::up)
        .Required("down", &Car::down)
        .Required("right", &Car::right)
        .Required("left", &Car::left)
        .Required("dLeft", &Car::dLeft)
        .Required("dright", &Car::dright)
        .Required("uleft", &Car::uleft)
        .Required("uright", &Car::uright)
        .Field("speed", &Car::speed)
        .Field("beeps", &Car::beeps)
        .Field("myTarget", &Car::myTarget)
        .State("nowPosition", &Car::nowPosition)
        .State("spawn", &Car::spawn);
}

void Car::InitCar(BezierPath& road, float fraction) {
    path = road;
    // `fraction` is a share of the road's length: 0.25 on a road 80 long puts the car at distance
    // 20.
    SetPosition(road.PointAtDistance(fraction * road.Length()));
}

void Car::StartEngine() {
    move = true;
    // Ends a drive still under way, so that two routines never move the same car.
    driving_.Stop();
    driving_ = StartRoutine(Drive());
}

void Car::StopEngine() {
    move = false;
    // `Stop` has no entry in `kDrawings`, so it is set here directly and the last drawing stays
    // visible.
    nowPosition = position::Stop;
    driving_.Stop();
}

Routine Car::Drive() {
    // Starts from the nearest point of the road, not from its beginning, so a car that was stopped
    // goes on from where it stands.
    float travelled = path->ClosestDistance(Position());
    SetPosition(path->PointAtDistance(travelled));
    while (travelled <= path->Length()) {
        travelled += Time::Delta() * speed;
        SetPosition(path->PointAtDistance(travelled));
        // The target lies just ahead along the road, so the angle depends on the direction of
        // travel alone.
        ChooseCarSprite(Position() + path->DirectionAtDistance(travelled));
        co_await NextFrame();
    }
    // Has to stay last: `RoadMapTraffic` answers this event by destroying the car.
    onCarFinished.Raise(*this);
}

float Car::GetAngleCar(Vec2 target) const {
    // Measures from the backward direction to the owner's up axis. Unrotated and heading right,
    // backward is (-1, 0) and the angle is -90.
    return SignedAngle(Position() - target, Vec2{0, 1}.Rotated(Owner().Rotation()));
}

Car::position Car::HeadingFor(float angle) {
    for (const auto& [end, heading] : kSectors) {
        // The first end above the angle wins: -90 gives `Right`, 45 gives `DownLeft`, and 160
        // passes them all and gives `Up`.
        if (angle < end) {
            return heading;
        }
    }
    return position::Up;
}

void Car::ChooseCarSprite(Vec2 target) {
    nowPosition = HeadingFor(GetAngleCar(target));
    const auto shown = kDrawings[static_cast<int>(nowPosition)];
    for (const auto drawing : kDrawings) {
        (this->*drawing)->SetActive(drawing == shown);
    }
}

void Car::PlayBeep() const {
    const Ref<SoundEmitter> horn = Get<SoundEmitter>();
    if (!horn) {
        SoundManager::Instance->PlayAudioClip(ListExtensions::GetRandomItem(beeps), kBeepVolume);
    } else if (!horn->IsPlaying()) {
        // With its own emitter a car finishes one beep before it starts another.
        SoundManager::Instance->PlayAudioClip(ListExtensions::GetRandomItem(beeps), horn);
    }
}

void Car::OnStart() {
    saveSpeed = speed;
    StartEngine();
}

bool Car::ReachedTheGoal() {
    if (Distance(Position(), myTarget->Position()) >= kArrived) {
        return false;
    }
    // Has to be asked before `myLastTarget` changes, since the choice avoids the point the car
    // came from.
    const Ref<WayPoint> next = myTarget->GetWay(myLastTarget);
    spawn = false;
    myLastTarget = std::exchange(myTarget, next);
    move = move && myTarget;
    if (myLastTarget->stopSign) {
        waiting_.Stop();
        waiting_ = StartRoutine(WaitForGreen());
    }
    return true;
}

Routine Car::WaitForGreen() {
    StopEngine();
    // `myLastTarget` is by now the point just reached, so this watches the light there.
    co_await While([this] { return myLastTarget->stopSign; });
    StartEngine();
}

} // namespace wenla
