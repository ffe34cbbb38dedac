/*
 * Holds what the tasks share: the test of whether the tool in hand may work on this zone, the
 * contact routine, and the report of the result. A derived task sets `active` and calls
 * `StartContactRoutine`, which then looks at the tool once per frame and calls
 * `OnActionPointEnter` for each tick until `active` is cleared. The report goes out through
 * `OnCureResult` and then `OnEndCure`, where the callback given to `StartCure` listens.
 */
#include "minigames/frame/cures/cure.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_effect.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

constexpr float kExitRemovalSeconds = 1.5f;
// Compared with a squared length, so it stands for a move of 0.00001 units.
constexpr float kStillSquaredDistance = 1e-10f;

} // namespace

void Cure::Describe(TypeTable<Cure>& type) {
    type.Field("sequence", &Cure::sequence)
        .Property("numberGame", &Cure::SequenceNumber, &Cure::SetSequenceNumber)
        .Field("ZoneID", &Cure::ZoneID)
        .Field("myCollider", &Cure::myCollider)
        .Field("useGIonsActoinPoint", &Cure::useGIonsActoinPoint)
        .Field("contactTime", &Cure::contactTime)
        .Field("ownParticles", &Cure::ownParticles)
        .Field("particleDone", &Cure::particleDone)
        .Field("destroyObjOnEnd", &Cure::destroyObjOnEnd)
        .Field("OnCureResult", &Cure::OnCureResult)
        .Field("PointerOnTarget", &Cure::PointerOnTarget)
        .Field("PointerLeftTarget", &Cure::PointerLeftTarget)
        .State("active", &Cure::active)
        .State("InteractionReady", &Cure::InteractionReady)
        .Operation("EndCure", &Cure::EndCure)
        .Operation("DestroyObjectsOnExit", &Cure::DestroyObjectsOnExit);
}

void Cure::Validate(ContentCheck& check) const {
    check.Expect(contactTime >= 0, "contactTime cannot be negative");
}

MiniGamesWithTable& Cure::mGWT() {
    return *MiniGamesWithTable::inst();
}

// The table owns the listener, so that a task that is destroyed as it ends can still report.
void Cure::StartCure(Callback<> onResult) {
    OnEndCure.Add(mGWT(), std::move(onResult));
}

void Cure::ReplaceEndCallback(Callback<> onResult) {
    OnEndCure.RemoveAll();
    // The qualified name keeps the call from being virtual. `WaitTaskCure::StartCure` calls this
    // method, and would otherwise be entered again from here without end.
    Cure::StartCure(std::move(onResult));
}

void Cure::EndCure() {
    OnCureResult.Raise();
    OnEndCure.Raise();
}

void Cure::DestroyObjectsOnExit() {
    // The list is emptied before the loop, so a second call finds nothing and no object is handed
    // over twice.
    for (const Ref<SceneObject>& object : std::exchange(destroyObjOnEnd, {})) {
        mGWT().DestroyObject(object, kExitRemovalSeconds);
    }
}

void Cure::PlayParticlesSound() {
    Sfx::PlayPooled(SoundManager::SharedSounds::shine_1);
}

void Cure::PlayDoneEffects() const {
    if (particleDone) {
        particleDone->Play();
        PlayParticlesSound();
    }
}

// A tool without an action point fits any zone; with one, its id must match, so a point with id 3
// does nothing in zone 2.
bool Cure::CanWorkHere(const Ref<GameItemOnScroll>& tool) const {
    return tool && tool->dragItem && tool->isMove && !tool->hiddenInGame &&
           (!tool->actionPoint || tool->actionPoint->aPointID == ZoneID);
}

bool Cure::IsToolOnMe(const Ref<GameItemOnScroll>& tool) const {
    return myCollider && CanWorkHere(tool) && tool->Trans().Touches(*myCollider);
}

bool Cure::IsActionPointerUnderMe() {
    return IsToolOnMe(mGWT().GetActiveGIOnS());
}

// Tests the shapes alone. Unlike `IsToolOnMe`, it ignores `ZoneID` and whether the tool is being
// dragged or hidden.
bool Cure::CheckActionPointCollider(const GameItemOnScroll& tool) const {
    const Ref<Collider> tip = tool.Trans().TipCollider();
    return tip && myCollider && myCollider->Overlaps(*tip);
}

void Cure::StartContactRoutine() {
    if (!checkPointEnum.IsRunning()) {
        checkPointEnum = MiniGamesWithTable::corRunner().StartRoutine(CheckActionPointUnderMe());
    }
}

Routine Cure::CheckActionPointUnderMe() {
    bool hasTicked = false;
    float timeToExit = contactTime;
    // The wait stands in the loop's step so that `continue` also passes through it; without it, an
    // idle tool would keep the loop spinning within one frame.
    for (; IsAlive() && active; co_await NextFrame()) {
        const Ref<GameItemOnScroll> tool = mGWT().GetActiveGIOnS();
        // A tool that cannot work here raises neither pointer event and leaves the countdown as it
        // is.
        if (!CanWorkHere(tool)) {
            continue;
        }
        if (!IsToolOnMe(tool)) {
            PointerLeftTarget.Raise();
            continue;
        }
        const Vec2 point = tool->Trans().position();
        // Leaving the zone does not reset the countdown, so contact adds up: with a `contactTime`
        // of 0.5, 0.3 seconds now and 0.2 after a break make a tick.
        timeToExit -= Time::Delta();
        if (!hasTicked) {
            PointerOnTarget.Raise();
        }
        // Time alone is not enough: a tool held still since the last tick waits with its countdown
        // run out, and ticks as soon as it moves.
        if (timeToExit <= 0 && (point - oldActionPos_).SquaredLength() >= kStillSquaredDistance) {
            hasTicked = true;
            OnActionPointEnter();
            oldActionPos_ = point;
            timeToExit = contactTime;
        }
    }
}

} // namespace wenla
