#include "story/cutscenes/character_face.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/types/type_table.h"
#include "story/cutscenes/character.h"

namespace wenla {

namespace {

constexpr float kBlinkSeconds = 0.12f;
constexpr float kShortestGaze = 1.5f;
constexpr float kLongestGaze = 4;
constexpr float kMouthChangesPerSecond = 7;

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
        CloseEyes(false);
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
    secondsTalked_ = character_->talking ? secondsTalked_ + Time::Delta() : 0;
    const bool open = static_cast<int>(secondsTalked_ * kMouthChangesPerSecond) % 2 == 1;
    restingMouth->SetActive(!open);
    talkingMouth->SetActive(open);
}

} // namespace wenla
