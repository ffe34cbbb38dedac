/// Flies stars, hearts and coins across the interface, and makes their starting places shine.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

namespace Zuno_common::Vexa::Mechanics::Coin {
class CoinsStream;
}
using Zuno_common::Vexa::Mechanics::Coin::CoinsStream;

/// A scene gives it only the streams and templates that it uses.
class StarFlyFromPointToPoint final : public Component {
public:
    Ref<CoinsStream> starStream;
    Ref<CoinsStream> hatrsStream;
    Ref<CoinsStream> coinsStream;
    /// A template, whose copies go below `canvas`.
    Ref<SceneObject> canvasParticleShine;
    Ref<SceneObject> canvas;

    // Templates for a single star in the world, and the usual seconds of its jump.
    Ref<SceneObject> particleShine;
    std::vector<Ref<SceneObject>> stars;
    float speed = 2;
    /// Where `test` jumps from and to.
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;

    // Streams, between points of the screen. `OnEnd` comes as each piece arrives, `OnFinish` after the last.
    void ShowStarOnCanvas(Vec2 startPoint, Vec2 endPoint, Callback<> OnFinish = {}, Callback<> OnEnd = {});
    void ShowHartsOnCanvas(Vec2 startPoint, Vec2 endPoint, Callback<> OnFinish = {}, Callback<> OnEnd = {});
    void ShowCoinsOnCanvas(Vec2 startPoint, Vec2 endPoint, Callback<> OnFinish = {}, Callback<> OnEnd = {});
    /// Only shines, which stay until the next flight has ended.
    void ShowStarOnCanvas(const std::vector<Vec2>& points);
    /// Goes on once no stream is flying.
    Wait Landed() const;

    /// One of `stars` jumps from a point of the world to a point of the screen. A zero `nspeed` is `speed`.
    /// `delay` is not waited for.
    void ShowStar(Vec2 startPoint, Vec2 endPoint, Callback<> OnFinish, float nspeed = 0,
                  int numberParticle = 0, float delay = 0);
    /// The same, to a point of the world; `world` is not read.
    void ShowStar(Vec2 startPoint, Vec2 endPoint, bool world, Callback<> OnFinish, float nspeed = 0,
                  int numberParticle = 0, float delay = 0);
    Routine StartStar(Vec2 startPoint, Vec2 endPoint, Callback<> OnFinish, float nspeed, int numberParticle,
                      float delay = 0);
    /// For trying a jump out: the first star, from `startPoint` to `endPoint`, in a second.
    void test();

    static void Describe(TypeTable<StarFlyFromPointToPoint>& type);

private:
    void Fly(CoinsStream& stream, Vec2 from, Vec2 to, Callback<> onFinish, Callback<> onEach);
    void DestroyShines();

    std::vector<Ref<SceneObject>> shineParticles_;
    int flights_ = 0;
};

} // namespace wenla
