/// Runs the scripted tutorials: each is a list of step names, carried out by the parts of those names.
#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "story/tutorial/tutor_name.h"

namespace wenla {

class SkipTutorButton;
class TutoPart;

/// One for the whole run. While no part of the current step is in the scene, it pauses until one comes.
class TutorBrain {
public:
    using TutorName = wenla::TutorName;

    struct TutorSequence {
        TutorName sequenceName;
        std::vector<std::string> sequences;

        void Add(std::string seq) { sequences.push_back(std::move(seq)); }
    };

    /// With the tutorial's first step, on every start and before `TutorIsStarted` turns true.
    Event<const std::string&> OnTutorStarted;
    Event<> OnTutorPaused;
    /// The current step is waiting for its part.
    bool tutorPause = false;
    std::vector<Ref<SkipTutorButton>> skipTutorButtons;

    static TutorBrain& inst();
    static const std::vector<TutorSequence>& tutorSequences();

    bool TutorIsStarted() const { return tutorIsStarted_; }
    /// The tutorial selected last; null before the first.
    const TutorSequence* currentSequence() const { return currentSequence_; }
    /// The name of the current step; empty when there is none.
    std::string GetEstimatedTutoPart() const;

    /// The caller runs it; the first step begins a frame later. While a tutorial runs, it only selects.
    Routine StartTutor(TutorName tutorName);
    /// The current step is done.
    void NextStep();
    void DoTutor();
    /// Ends and restores every part, and raises nothing.
    void SkipTutor();
    /// Tells the story.
    void EndTutor();
    /// Stops stepping. Parts that are at work stay shown.
    void ResetTutorState() { tutorIsStarted_ = false; }

    void AddTutoPart(TutoPart& tutoPart);
    void RemoveTutoPart(TutoPart& tutoPart);

private:
    /// One built-in tutorial, its steps added in order.
    static TutorSequence Instruction(TutorName name, std::initializer_list<const char*> steps);
    /// A snapshot, since ending one part can bring or remove others.
    std::vector<Ref<TutoPart>> Parts() const { return allTutorPart_; }

    std::vector<Ref<TutoPart>> allTutorPart_;
    const TutorSequence* currentSequence_ = nullptr;
    int numberStep_ = 0;
    bool tutorIsStarted_ = false;
};

} // namespace wenla
