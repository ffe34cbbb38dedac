/*
 * Moves the irises between their rest height and a raised one, and glides a handed-over object
 * along a list of targets. Both motions are started by operations and run as routines on the
 * mini-game table's runner, so they check that their component is alive before they go on. The
 * rest height is taken in OnStart, and a move back down relies on that having run.
 */
#include "minigames/tasks/optics/eye_props.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

namespace {

constexpr float kLoupeGlideSeconds = 2;

} // namespace

void EyeDropAnimationHandler::Describe(TypeTable<EyeDropAnimationHandler>& type) {
    using Self = EyeDropAnimationHandler;
    type.Field("fixedBlobs", &Self::fixedBlobs)
        .Required("irises", &Self::irises)
        .Required("irisPositionOnDrip", &Self::irisPositionOnDrip)
        .Operation("MoveIrisesTo", &Self::MoveIrisesTo)
        .Operation("FixEyeBall", &Self::FixEyeBall);
}

void EyeDropAnimationHandler::OnStart() {
    restHeight_ = irises.at(0)->Position().y;
}

void EyeDropAnimationHandler::MoveIrisesTo(const std::string& settings) {
    const std::vector<std::string> words = Split(settings, ' ');
    // "0.3 True" gives two words and 0.3 seconds. Any other number of words leaves this empty, and
    // the test below then stops before it reads words[1].
    const std::optional<double> seconds = Count(words) == 2 ? ParseNumber(words[0]) : std::nullopt;
    if (!seconds || (words[1] != "True" && words[1] != "False")) {
        Log::Error("'{}' is not a time followed by True or False", settings);
        return;
    }
    MiniGamesWithTable::corRunner().StartRoutine(
        MoveIrises(static_cast<float>(*seconds), words[1] == "True"));
}

Routine EyeDropAnimationHandler::MoveIrises(float seconds, bool up) {
    // The way down waits a frame, and the starting height is read only after it, so the descent
    // begins from wherever the first iris is by then.
    if (!up) {
        co_await NextFrame();
    }
    if (!IsAlive()) {
        co_return;
    }
    const float from = irises.at(0)->Position().y;
    const float to = up ? irisPositionOnDrip->Position().y : restHeight_;
    // The first step already moves them: 0.5 seconds at 0.2 a frame gives shares of 0.4 and 0.8,
    // and the exact end height is set after the loop. A time of 0 skips the loop and jumps there.
    for (float elapsed = Time::Delta(); elapsed < seconds; elapsed += Time::Delta()) {
        if (!IsAlive()) {
            co_return;
        }
        SetHeight(Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
    if (IsAlive()) {
        SetHeight(to);
    }
}

void EyeDropAnimationHandler::SetHeight(float y) const {
    for (const Ref<SceneObject>& iris : irises) {
        iris->SetPosition({iris->Position().x, y});
    }
}

void EyeDropAnimationHandler::FixEyeBall() {
    if (fixedBlobs) {
        fixedBlobs->SetActive(true);
    }
}

void AutoMoveOpticLoup::Describe(TypeTable<AutoMoveOpticLoup>& type) {
    type.Required("targets", &AutoMoveOpticLoup::targets)
        .Operation("MoveToTargets", &AutoMoveOpticLoup::MoveToTargets);
}

void AutoMoveOpticLoup::MoveToTargets(Ref<SceneObject> dragObj) {
    draggableObj = std::move(dragObj);
    MiniGamesWithTable::corRunner().StartRoutine(Glide());
}

Routine AutoMoveOpticLoup::Glide() {
    for (const Ref<SceneObject>& target : targets) {
        // Asked again before each target, since the component or the object may go during a glide.
        if (!IsAlive() || !draggableObj) {
            co_return;
        }
        co_await Tweens::Move(*draggableObj, target->Position(), kLoupeGlideSeconds).Ended();
    }
    co_await NextFrame();
}

} // namespace wenla
