/*
 * Switches the scene objects listed for the current tutorial on or off. The brain's start signal
 * and the component's own start ask for on, and its pause signal asks for off. Both go through one
 * lookup by the sequence name. A second component starts a chosen tutorial as soon as its scene
 * runs.
 */
#include "story/tutorial/tuto_part_activator.h"

#include "engine/types/type_table.h"
#include "shell/util/set_all_active.h"
#include "story/tutorial/tutor_brain.h"

namespace wenla {

void TutoPartActivator::AvailableSequences::Describe(TypeTable<AvailableSequences>& type) {
    type.Field("Sequence", &AvailableSequences::Sequence)
        .Required("objectsForSequence", &AvailableSequences::objectsForSequence);
}

void TutoPartActivator::Describe(TypeTable<TutoPartActivator>& type) {
    type.Required("tutoPartsList", &TutoPartActivator::tutoPartsList)
        .Operation("PauseParts", &TutoPartActivator::PauseParts);
}

void TutoPartActivator::OnStart() {
    // A tutorial carried over from an earlier scene has raised its start signal already, so the
    // state is checked here too.
    ActivateCurrentSequence(true);
    TutorBrain::inst().OnTutorStarted.Add(*this, [this] { ActivateCurrentSequence(true); });
    TutorBrain::inst().OnTutorPaused.Add(*this, &TutoPartActivator::PauseParts);
}

void TutoPartActivator::ActivateCurrentSequence(bool activate) const {
    const TutorBrain& brain = TutorBrain::inst();
    if (!brain.TutorIsStarted() || !brain.currentSequence()) {
        return;
    }
    // The first entry with the name wins; without a match nothing changes.
    for (const AvailableSequences& entry : tutoPartsList) {
        if (entry.Sequence == brain.currentSequence()->sequenceName) {
            SetAllActive(entry.objectsForSequence, activate);
            return;
        }
    }
}

void TestTutorRunner::Describe(TypeTable<TestTutorRunner>& type) {
    type.Field("sequenceKey", &TestTutorRunner::sequenceKey);
}

void TestTutorRunner::OnStart() {
    StartRoutine(TutorBrain::inst().StartTutor(sequenceKey));
}

} // namespace wenla
