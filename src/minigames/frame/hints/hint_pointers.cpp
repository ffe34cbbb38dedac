/*
 * Animates the hands that hints show. MovingHintPointer repeats a round while enabled: ResetPath
 * places the pointer, Advance moves it a step each frame until it returns false, then it fades,
 * rests and begins again. A subclass changes the route by overriding those two and keeps the
 * timing. RoundHintPointer needs no routine and turns its finger in a circle on each update.
 */
#include "minigames/frame/hints/hint_pointers.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"
#include "minigames/frame/hints/hint_interrupt_zone.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"

namespace wenla {

namespace {

constexpr float kSetOffSeconds = 0.3f;
constexpr float kFadeSeconds = 1;
constexpr float kRestSeconds = 1;
constexpr float kArrivalDistance = 0.00001f;
constexpr float kPixelsPerUnit = 100;

/// False once it is there.
bool StepTowards(SceneObject& mover, Vec2 goal, float speed) {
    const Vec2 next = MoveTowards(mover.Position(), goal, speed * Time::Delta());
    mover.SetPosition(next);
    return Distance(next, goal) >= kArrivalDistance;
}

} // namespace

void HintPointer::Describe(TypeTable<HintPointer>& type) {
    type.Field("startDelay", &HintPointer::startDelay)
        .Field("showDelay", &HintPointer::showDelay)
        .Field("interruptZone", &HintPointer::interruptZone);
}

void MovingHintPointer::Describe(TypeTable<MovingHintPointer>& type) {
    type.Base<HintPointer>()
        .Field("wayPointsParent", &MovingHintPointer::wayPointsParent)
        .Field("movementSpeed", &MovingHintPointer::movementSpeed)
        .Field("fadeOutSpeed", &MovingHintPointer::fadeOutSpeed)
        .Required("pointer", &MovingHintPointer::pointer);
}

void MovingHintPointer::OnWake() {
    pointerSr_ = pointer->FindBelow<SpriteRenderer>(Search::IncludeInactive);
    defaultColor_ = pointerSr_->color;
}

Routine MovingHintPointer::Demonstrate() {
    // Has no end of its own: OnDisabled stops it, and enabling starts a new round with the colour
    // restored, even if the last was cut off in mid-fade.
    while (true) {
        ResetPath();
        pointerSr_->color = defaultColor_;
        co_await Seconds(kSetOffSeconds);
        while (Advance()) {
            co_await NextFrame();
        }
        co_await FadeOutPointer();
    }
}

Routine MovingHintPointer::FadeOutPointer() {
    for (float left = 1; left > 0; co_await NextFrame()) {
        // Scales the sprite's own alpha: with 0.8, half a second in, left is 0.5 and the alpha
        // 0.4.
        left = MoveTowards(left, 0, Time::Delta() / kFadeSeconds);
        pointerSr_->SetAlpha(defaultColor_.a * left);
    }
    co_await Seconds(kRestSeconds);
}

void MovingHintPointer::ResetPath() {
    // Fetched anew each round, since Advance uses the list up. With no parent it is empty, so
    // Advance ends at once and the pointer fades where it stands.
    path_ = wayPointsParent ? wayPointsParent->Children() : std::vector<Ref<SceneObject>>();
    target = nullptr;
    if (!path_.empty()) {
        pointer->SetPosition(path_.front()->Position());
    }
}

// Way points vanish as the player passes them.
bool MovingHintPointer::Advance() {
    while (!target && !path_.empty()) {
        target = path_.front();
        path_.erase(path_.begin());
    }
    if (!target) {
        return false;
    }
    if (!StepTowards(*pointer, target->Position(), movementSpeed)) {
        // Arriving at one point still returns true; the next call takes the next point, and false
        // comes only when none is left.
        target = nullptr;
    }
    return true;
}

void HintPointerForGameItem::ResetPath() {
    // Once true it stays true. Unlike the base version this leaves target alone, as nothing here
    // would set it again for the next round.
    convertTarget_ = convertTarget_ || !gameItemTransform->IsCopyInWorld();
    pointer->SetPosition(gameItemTransform->Position());
}

bool HintPointerForGameItem::Advance() {
    if (!target) {
        return false;
    }
    if (convertTarget_) {
        const Vec2 goal = MiniGamesWithTable::inst()->Cam().WorldToScreen(target->Position());
        // The pointer is then in screen pixels, so the speed is scaled as well: 1 unit a second
        // becomes 100 pixels.
        return StepTowards(*pointer, goal, movementSpeed * kPixelsPerUnit);
    }
    return StepTowards(*pointer, target->Position(), movementSpeed);
}

void RoundHintPointer::Describe(TypeTable<RoundHintPointer>& type) {
    type.Base<HintPointer>()
        .Field("radius", &RoundHintPointer::radius)
        .Field("speed", &RoundHintPointer::speed)
        .Required("finger", &RoundHintPointer::finger);
}

void RoundHintPointer::OnUpdate() {
    constexpr float kFullTurn = 360;
    finger->SetLocalPosition(Vec2::FromAngle(kFullTurn * circlePosition_) * radius);
    // Counts turns, kept below 1: with speed 2, half a second adds 0.25, a quarter turn. A larger
    // speed is therefore slower.
    circlePosition_ = Repeat(circlePosition_ + Time::Delta() / speed, 1);
}

} // namespace wenla
