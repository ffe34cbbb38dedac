/*
 * Blinks by a routine and moves the mouth each update, each by switching between two objects. It
 * needs a Character above it, whose Syllable decides the mouth.
 */
#include "story/cutscenes/character_face.h"

#include "engine/core/random.h"
#include "engine/types/type_table.h"
#include "story/cutscenes/character.h"

namespace wenla {

namespace {

constexpr float kBlinkSeconds = 0.12f;
constexpr float kShortestGaze = 1.5f;
constexpr float kLongestGaze = 4;

} // namespace

void CharacterFace::Describe(TypeTable<CharacterFace>& type) {
    type.Required("openEyes", &CharacterFace::openEyes)
        .Required("closedEyes", &CharacterFace::closedEyes)
        .Required("restingMouth", &CharacterFace::restingMouth)
        .Required("talkingMouth", &CharacterFace::talkingMouth);
}

void CharacterFace::OnEnabled() {
    character_ = Owner().FindAbove<Character>();
    StartRoutine(Blink());
}

Routine CharacterFace::Blink() {
    while (true) {
        // Opening first gives a defined start each time the face is enabled.
        CloseEyes(false);
        // A random wait between 1.5 and 4 seconds keeps the blinks from falling into a steady
        // beat.
        co_await Seconds(Random::Float(kShortestGaze, kLongestGaze));
        CloseEyes(true);
        co_await Seconds(kBlinkSeconds);
    }
}

void CharacterFace::CloseEyes(bool closed) const {
    openEyes->SetActive(!closed);
    closedEyes->SetActive(closed);
}

void CharacterFace::OnUpdate() {
    // Only whether there is a syllable counts here, not its number, so the mouth opens and shuts
    // in turn while she talks.
    const bool open = character_->Syllable().has_value();
    restingMouth->SetActive(!open);
    talkingMouth->SetActive(open);
}

} // namespace wenla
