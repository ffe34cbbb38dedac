/*
 * Pointer tests, fading and sprite lookup as free functions without any state of their own. Both
 * pointer tests share one loop over touches and mouse, and differ only in whether a resting finger
 * counts.
 */
#include "minigames/tasks/task_helpers.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

namespace {

// Squared, so it stands for a distance of 0.00001 and no square root is needed.
constexpr float kStillSquaredDistance = 1e-10f;

bool IsOn(const Collider& area, Vec2 screenPoint) {
    return area.Contains(MiniGamesWithTable::inst()->ScreenToWorld(screenPoint));
}

bool IsPointerOn(const Collider& area, bool newTouchesOnly) {
    for (const Touch& touch : Input::Touches()) {
        // Colliders are tested in world space, so `IsOn` converts each screen point first. The
        // phase is checked before that, which spares the conversion for touches that do not count.
        if ((!newTouchesOnly || touch.phase == TouchPhase::Began) && IsOn(area, touch.position)) {
            return true;
        }
    }
    // The mouse is treated alike for taps and presses; `newTouchesOnly` has no effect on it.
    return Input::MousePressed() && IsOn(area, Input::MousePosition());
}

} // namespace

Layer PlayZoneLayer() {
    return Layer::Named("PlayZone");
}

bool HasMoved(Vec2 from, Vec2 to) {
    return (to - from).SquaredLength() >= kStillSquaredDistance;
}

bool IsTapOn(const Collider& area) {
    return IsPointerOn(area, true);
}

bool IsPressOn(const Collider& area) {
    return IsPointerOn(area, false);
}

void FadeTowards(const Ref<SpriteRenderer>& sprite, float alpha, float speed) {
    if (sprite) {
        // Stops at `alpha` without overshooting: at speed 2, a frame of 0.02 seconds changes it by
        // at most 0.04.
        sprite->SetAlpha(MoveTowards(sprite->Alpha(), alpha, speed * Time::Delta()));
    }
}

std::vector<Ref<SpriteRenderer>> SpritesOf(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<Ref<SpriteRenderer>> sprites;
    for (const Ref<SceneObject>& object : objects) {
        // Empty references and objects without a renderer are left out, so the result can be
        // shorter than `objects` and its indexes need not match.
        if (const Ref<SpriteRenderer> sprite = object ? object->Get<SpriteRenderer>() : nullptr) {
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

} // namespace wenla
