/*
 * Drives a tutorial through its ordered list of step names and hands each step to the part that
 * carries the same name. Parts register when their objects start, and DoTutor starts the one that
 * matches the current step. A finished step calls NextStep, which ends the parts, advances the
 * index and calls DoTutor again. If no part matches, the tutorial pauses until a new part joins,
 * which is how it can continue in another scene. An index past the last step ends it.
 */
#include "story/tutorial/tutor_brain.h"

#include "engine/core/lists.h"
#include "engine/core/per_run.h"
#include "story/engine/story_mod_controller.h"
#include "story/tutorial/skip_tutor_button.h"
#include "story/tutorial/tuto_part.h"

namespace wenla {

namespace {

/// No part carries this step; it passes by itself.
constexpr const char* kSave = "Save";

} // namespace

TutorBrain& TutorBrain::inst() {
    return PerRun<TutorBrain>();
}

TutorBrain::TutorSequence TutorBrain::Instruction(TutorName name, std::initializer_list<const char*> steps) {
    TutorSequence tutorial{.sequenceName = name};
    for (const char* step : steps) {
        tutorial.Add(step);
    }
    return tutorial;
}

const std::vector<TutorBrain::TutorSequence>& TutorBrain::tutorSequences() {
    // currentSequence_ points into this list, so it must live on and stay unchanged. Names may
    // repeat within a tutorial, as BackToGroups does, because the index tells the steps apart.
    static const std::vector<TutorSequence> tutorials{
        Instruction(TutorName::DressUp, {"PressArrowShowCanvas", "ScrollDown", "PressGroupDresses",
                                         "PressItem_Dress", "BackToGroups", "PressGroupShoes",
                                         "PressItem_Shoes", "BackToGroups", "PressButtonToCity", kSave}),
        Instruction(TutorName::ModelShow,
                    {"ShowTextIcantGo", "PressStyle", "PressCloseStyle", "PressTopsSecond", "PressTrash",
                     "PressDress_6", "PressTop_OnBody", "PressCloseUnequip", "BackToGroups",
                     "PressGroupShoes", "PressItem_Shoes", "PressButtonModelShow", kSave}),
        Instruction(TutorName::RewardRoom,
                    {"RewardRoomScroll", "RewardRoomDescription", "RewardBoxDescription"}),
        Instruction(TutorName::RewardAchievementButton,
                    {"RewardAchievementsButton", "RewardAchievementsButtonPopUp", kSave}),
        Instruction(TutorName::PressHomeButton, {"PressHome"}),
        Instruction(TutorName::MoveToModelShowHome, {"MoveToModelShow"}),
    };
    return tutorials;
}

std::string TutorBrain::GetEstimatedTutoPart() const {
    // An empty name means that the steps are used up, and DoTutor takes it as the end.
    if (!currentSequence_ || !HasIndex(currentSequence_->sequences, numberStep_)) {
        return {};
    }
    return currentSequence_->sequences[numberStep_];
}

Routine TutorBrain::StartTutor(TutorName tutorName) {
    currentSequence_ = nullptr;
    for (const TutorSequence& tutorial : tutorSequences()) {
        if (tutorial.sequenceName == tutorName) {
            currentSequence_ = &tutorial;
            break;
        }
    }
    if (!currentSequence_) {
        co_return;
    }
    OnTutorStarted.Raise(currentSequence_->sequences.front());
    // A start while a tutorial runs still raises the signal above but does not rewind the step.
    if (tutorIsStarted_) {
        co_return;
    }
    tutorIsStarted_ = true;
    numberStep_ = 0;
    // Gives parts whose objects start in this same frame the chance to join before the first
    // search.
    co_await NextFrame();
    DoTutor();
}

void TutorBrain::DoTutor() {
    if (!tutorIsStarted_) {
        return;
    }
    const std::string step = GetEstimatedTutoPart();
    if (step.empty()) {
        EndTutor();
        return;
    }
    // "Save" passes at the first part that does not carry it, so with no part at all it waits like any other.
    for (const Ref<TutoPart>& part : Parts()) {
        if (part->myName == step) {
            part->StartAnimPart();
            tutorPause = false;
            return;
        }
        if (step == kSave) {
            // NextStep runs DoTutor itself, so this call must return right after it. In DressUp,
            // Save has index 9; the step moves to 10, finds no name and ends the tutorial.
            NextStep();
            return;
        }
    }
    tutorPause = true;
    OnTutorPaused.Raise();
}

void TutorBrain::NextStep() {
    // All parts are told, as the brain does not keep track of which one is working.
    for (const Ref<TutoPart>& part : Parts()) {
        part->EndAnimPart();
    }
    ++numberStep_;
    DoTutor();
}

void TutorBrain::SkipTutor() {
    for (const Ref<TutoPart>& part : Parts()) {
        part->SkipTutor();
    }
    // With the flag down, a late NextStep from a routine still counts up but starts nothing.
    // Unlike EndTutor, a skip raises no finished signal.
    tutorIsStarted_ = false;
}

void TutorBrain::EndTutor() {
    for (const Ref<SkipTutorButton>& button : skipTutorButtons) {
        button->Owner().SetActive(false);
    }
    // Lowered before the signal, so that a listener can start another tutorial at once.
    tutorIsStarted_ = false;
    StoryModController::OnTutorFinished.Raise();
}

void TutorBrain::AddTutoPart(TutoPart& tutoPart) {
    // Keeps a part from being listed twice when it joins again.
    RemoveTutoPart(tutoPart);
    allTutorPart_.emplace_back(tutoPart);
    if (tutorPause) {
        DoTutor();
    }
}

void TutorBrain::RemoveTutoPart(TutoPart& tutoPart) {
    // References whose part is gone are dropped in the same pass.
    std::erase_if(allTutorPart_, [&](const Ref<TutoPart>& part) { return !part || part == &tutoPart; });
}

} // namespace wenla
