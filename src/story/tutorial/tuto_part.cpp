/*
 * Runs one part of a tutorial: shows its objects, waits for its animator and then switches on the
 * animator parameter called myName. Parts register with the TutorBrain on start and leave it when
 * destroyed. The iWork flag marks a running part, and guards against a second start and against
 * EndAnimPart without a start.
 */
#include "story/tutorial/tuto_part.h"

#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/types/type_table.h"
#include "shell/util/set_all_active.h"
#include "story/tutorial/tutor_brain.h"

#include <functional>
#include <string_view>

namespace wenla {

namespace {

std::int32_t NameHash(std::string_view name) {
    // std::hash promises equal results only within one run, so these values must not be saved.
    return static_cast<std::int32_t>(std::hash<std::string_view>{}(name));
}

} // namespace

void TutoPart::Describe(TypeTable<TutoPart>& type) {
    type.Field("myName", &TutoPart::myName)
        .Field("myObjects", &TutoPart::myObjects)
        .Required("myAnimator", &TutoPart::myAnimator)
        .State("iWork", &TutoPart::iWork)
        .Field("countCall", &TutoPart::countCall)
        .Operation("EndAnimPart", &TutoPart::EndAnimPart)
        .Operation("SkipTutor", &TutoPart::SkipTutor);
}

TutorBrain& TutoPart::brain() {
    return TutorBrain::inst();
}

void TutoPart::OnStart() {
    brain().AddTutoPart(*this);
}

void TutoPart::OnDestroyed() {
    brain().RemoveTutoPart(*this);
}

void TutoPart::StartAnimPart() {
    if (iWork) {
        return;
    }
    iWork = true;
    SetAllActive(myObjects, true);
    StartRoutine(WaitEnable({*this, &TutoPart::DoAnimation}));
}

Routine TutoPart::WaitEnable(Callback<> onFinish) {
    co_await Until([this] { return myAnimator->Owner().IsActive(); });
    co_await NextFrame();
    if (myAnimator->machine) {
        for (const StateMachine::Parameter& parameter : myAnimator->machine->Parameters()) {
            validParameters.insert(NameHash(parameter.name));
        }
    }
    onFinish();
}

void TutoPart::DoAnimation() {
    myAnimator->SetEnabled(true);
    ChangeAnimParam(true);
}

void TutoPart::ChangeAnimParam(bool cond) const {
    // Until WaitEnable has filled the set, or when the machine lacks myName, nothing is set.
    if (validParameters.contains(NameHash(myName))) {
        myAnimator->SetBool(myName, cond);
    }
}

void TutoPart::EndAnimPart() {
    if (iWork) {
        endAnimation();
    }
}

void TutoPart::endAnimation() {
    iWork = false;
    SetAllActive(myObjects, false);
    if (myAnimator) {
        ChangeAnimParam(false);
        myAnimator->SetEnabled(false);
    }
    // Ends a WaitEnable that is still waiting, which would otherwise switch the animator on after
    // the part has ended.
    StopRoutines();
}

void TutoPart::SkipTutor() {
    // Unlike EndAnimPart, this clears up even when the part is not running.
    endAnimation();
    Skip();
}

void TutoDoScript::Describe(TypeTable<TutoDoScript>& type) {
    type.Base<TutoPart>().Operation("ScriptEnd", &TutoDoScript::ScriptEnd);
}

void TutoDoScript::ScriptEnd() {
    brain().NextStep();
}

} // namespace wenla
