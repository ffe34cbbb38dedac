/*
 * Sends pieces from one point to another in two ways. The canvas methods hand the flight to a
 * stream through Fly, which counts it in flights_ so that Landed can wait for zero. The ShowStar
 * methods run StartStar instead, a routine that shakes a shine and then lets one star jump; these
 * jumps are not counted, so Landed does not wait for them. Both ways share shineParticles_, and
 * whichever ends first destroys all the shines in it.
 */
#include "dressup/show/stage/star_fly_from_point_to_point.h"

#include "dressup/camera_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "frame/coins/coins_stream.h"

namespace wenla {
namespace {

using Self = StarFlyFromPointToPoint;

constexpr float kShineShake = 0.01f;

} // namespace

void StarFlyFromPointToPoint::Describe(TypeTable<Self>& type) {
    type.Field("starStream", &Self::starStream)
        .Field("hatrsStream", &Self::hatrsStream)
        .Field("coinsStream", &Self::coinsStream)
        .Field("canvasParticleShine", &Self::canvasParticleShine)
        .Field("canvas", &Self::canvas)
        .Field("particleShine", &Self::particleShine)
        .Field("stars", &Self::stars)
        .Field("speed", &Self::speed)
        .Field("startPoint", &Self::startPoint)
        .Field("endPoint", &Self::endPoint)
        .Operation("test", &Self::test)
        .State("shineParticles", &Self::shineParticles_);
}

void StarFlyFromPointToPoint::ShowStarOnCanvas(Vec2 startPoint, Vec2 endPoint, Callback<> OnFinish,
                                               Callback<> OnEnd) {
    // The one-element vector picks the overload that only makes shines.
    ShowStarOnCanvas(std::vector{startPoint});
    Fly(*starStream, startPoint, endPoint, std::move(OnFinish), std::move(OnEnd));
}

void StarFlyFromPointToPoint::ShowHartsOnCanvas(Vec2 startPoint, Vec2 endPoint, Callback<> OnFinish,
                                                Callback<> OnEnd) {
    ShowStarOnCanvas(std::vector{startPoint});
    Fly(*hatrsStream, startPoint, endPoint, std::move(OnFinish), std::move(OnEnd));
}

void StarFlyFromPointToPoint::ShowCoinsOnCanvas(Vec2 startPoint, Vec2 endPoint, Callback<> OnFinish,
                                                Callback<> OnEnd) {
    // No shine is made at the start, but the landing still clears those already there.
    Fly(*coinsStream, startPoint, endPoint, std::move(OnFinish), std::move(OnEnd));
}

void StarFlyFromPointToPoint::ShowStarOnCanvas(const std::vector<Vec2>& points) {
    for (const Vec2 point : points) {
        shineParticles_.emplace_back(World::InstantiateAt(*canvasParticleShine, point, canvas));
    }
}

Wait StarFlyFromPointToPoint::Landed() const {
    return Until([self = Ref<const Self>(this)] { return self->flights_ == 0; });
}

void StarFlyFromPointToPoint::Fly(CoinsStream& stream, Vec2 from, Vec2 to, Callback<> onFinish,
                                  Callback<> onEach) {
    ++flights_;
    // The count drops before onFinish runs, so a flight started by onFinish is counted on its own,
    // and Landed already sees this one as over.
    const auto land = [this, onFinish = std::move(onFinish)] {
        --flights_;
        onFinish();
        DestroyShines();
    };
    stream.Play(from, to, {*this, land}, std::move(onEach));
}

void StarFlyFromPointToPoint::DestroyShines() {
    for (const Ref<SceneObject>& shine : std::exchange(shineParticles_, {})) {
        if (shine) {
            shine->Destroy();
        }
    }
}

void StarFlyFromPointToPoint::ShowStar(Vec2 startPoint, Vec2 endPoint, Callback<> OnFinish, float nspeed,
                                       int numberParticle, float delay) {
    // Only the end is converted from the screen, as the start is already in the world. The extra
    // `true` picks the overload that takes both points as they are.
    ShowStar(startPoint, CameraManager::Cam()->ScreenToWorld(endPoint), true, std::move(OnFinish), nspeed,
             numberParticle, delay);
}

void StarFlyFromPointToPoint::ShowStar(Vec2 startPoint, Vec2 endPoint, bool /*world*/, Callback<> OnFinish,
                                       float nspeed, int numberParticle, float delay) {
    // nspeed is a time and not a velocity: a larger value makes a slower jump.
    StartRoutine(StartStar(startPoint, endPoint, std::move(OnFinish), nspeed == 0 ? speed : nspeed,
                           numberParticle, delay));
}

void StarFlyFromPointToPoint::test() {
    ShowStar(startPoint->Position(), endPoint->Position(), {}, 1, 0);
}

Routine StarFlyFromPointToPoint::StartStar(Vec2 startPoint, Vec2 endPoint, Callback<> OnFinish, float nspeed,
                                           int numberParticle, float /*delay*/) {
    shineParticles_.emplace_back(World::InstantiateAt(*particleShine, startPoint));
    // The shake takes half of the speed field, 1 second at the default 2, even when nspeed
    // differs.
    co_await Tweens::ShakeScale(*shineParticles_.back(), kShineShake, speed / 2).Ended();
    const Ref<SceneObject> star = World::InstantiateAt(*stars.at(numberParticle), startPoint);
    // The jump grows with the distance: from (0, 0) to (6, 8) the way is 10 long, and 5 is passed.
    co_await Tweens::Jump(*star, endPoint, (endPoint - startPoint).Length() / 2, 1, nspeed).Ended();
    star->Destroy();
    OnFinish();
    DestroyShines();
}

} // namespace wenla
