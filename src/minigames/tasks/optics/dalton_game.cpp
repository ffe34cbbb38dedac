/*
 * Runs a quiz in which the player picks the digit that belongs to the plate on show. A new game
 * shuffles the plates, and each round deals one plate and a set of distinct digits to the buttons.
 * A press travels from the button's event to `OnButtonPressed`, and on to the `Answer` routine,
 * which shows the verdict and then starts the next round, ends the task or begins again. `ready`
 * is the gate between them: open only once a round is fully dealt, and shut by the first press.
 */
#include "minigames/tasks/optics/dalton_game.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "minigames/frame/cures/wait_task_cure.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "shell/sound/sfx.h"
#include "shell/util/list_extension.h"

#include <algorithm>

namespace wenla {

namespace {

constexpr int kDigits = 10;
constexpr float kVerdictSeconds = 1;
constexpr float kClosedShare = 0.99f;

} // namespace

void DaltonButton::Describe(TypeTable<DaltonButton>& type) {
    type.Required("numberImage", &DaltonButton::numberImage)
        .Required("btnImage", &DaltonButton::btnImage)
        .Required("rightAnswerSprite", &DaltonButton::rightAnswerSprite)
        .Required("wrongAnswerSprite", &DaltonButton::wrongAnswerSprite)
        .State("number", &DaltonButton::number);
}

void DaltonButton::Validate(ContentCheck& check) const {
    check.Expect(static_cast<bool>(Get<Button>()), "needs a Button beside it");
}

void DaltonButton::OnWake() {
    // The number is read at the time of the press, so one subscription serves every round although
    // the digits change.
    Get<Button>()->onClick.Add(*this, [this] { onButtonPressed.Raise(number); });
    // Kept before any verdict replaces the picture, so that `ResetButton` can bring it back.
    defaultButtonSprite_ = btnImage->sprite;
}

void DaltonButton::AlertChoice(bool right) {
    btnImage->sprite = right ? rightAnswerSprite : wrongAnswerSprite;
}

void DaltonButton::ResetButton() {
    numberImage->Owner().SetActive(true);
    numberImage->SetEnabled(true);
    btnImage->sprite = defaultButtonSprite_;
}

void DaltonGame::DaltonTablet::Describe(TypeTable<DaltonTablet>& type) {
    type.Required("sprite", &DaltonTablet::sprite).Field("number", &DaltonTablet::number);
}

void DaltonGame::Describe(TypeTable<DaltonGame>& type) {
    using Self = DaltonGame;
    type.Required("tablet", &Self::tablet)
        .Required("tablets", &Self::tablets)
        .Required("buttons", &Self::buttons)
        .Required("numberSprites", &Self::numberSprites)
        .Required("Cure_", &Self::Cure_)
        .Required("animator", &Self::animator)
        .Field("roundCount", &Self::roundCount)
        .Field("rightAnswerSound", &Self::rightAnswerSound)
        .Field("falseAnswerSound", &Self::falseAnswerSound)
        .Field("onRightAnswer", &Self::onRightAnswer)
        .State("Succeessed", &Self::Succeessed)
        .State("roundIn", &Self::roundIn)
        .State("ready", &Self::ready)
        .Operation("StartNewGame", &Self::StartNewGame)
        .Operation("Close", &Self::Close);
}

void DaltonGame::Validate(ContentCheck& check) const {
    animator->ExpectParameters(check, {"Open", "Close"});
    // A digit is used directly as an index into these sprites, so they must lie in order from 0 to
    // 9.
    check.Expect(Count(numberSprites) == kDigits, "numberSprites must be the ten digits");
    check.Expect(Count(buttons) < kDigits, "there are not enough digits for {} buttons", Count(buttons));
    check.Expect(roundCount > 0 && roundCount <= Count(tablets), "roundCount must be from 1 to {}",
                 Count(tablets));
    for (const DaltonTablet& plate : tablets) {
        check.Expect(HasIndex(numberSprites, plate.number), "{} is no digit", plate.number);
    }
}

void DaltonGame::OnStart() {
    for (const Ref<DaltonButton>& button : buttons) {
        button->onButtonPressed.Add(*this, &DaltonGame::OnButtonPressed);
    }
    StartNewGame();
}

// Puts the right digit in first, then draws the others without repeats, and shuffles so that its
// place gives nothing away. For 7 and a count of 3, it might draw 2 and 9 and return them as 9, 7,
// 2. The count must not exceed ten, or the candidates run out.
std::vector<int> DaltonGame::DrawDigits(int right, int count) {
    std::vector<int> candidates;
    for (int digit = 0; digit < kDigits; ++digit) {
        if (digit != right) {
            candidates.push_back(digit);
        }
    }
    std::vector<int> digits{right};
    while (Count(digits) < count) {
        digits.push_back(candidates.at(Random::Int(0, Count(candidates) - 1)));
        std::erase(candidates, digits.back());
    }
    ListExtension::ShuffleItemsInList(digits);
    return digits;
}

void DaltonGame::StartNewGame() {
    roundIn = 0;
    animator->SetTrigger("Open");
    // The shuffle works on a copy, so the authored list keeps its order.
    tabletsInRound_ = tablets;
    ListExtension::ShuffleItemsInList(tabletsInRound_);
    StartRound();
}

void DaltonGame::StartRound() {
    // `roundIn` stays below `roundCount` here, which `Validate` holds to the number of plates.
    const DaltonTablet& plate = tabletsInRound_.at(roundIn);
    tablet->sprite = plate.sprite;
    // Off first, so that its entrance plays for every plate.
    tablet->Owner().SetActive(false);
    tablet->Owner().SetActive(true);
    const std::vector<int> digits = DrawDigits(plate.number, Count(buttons));
    for (int index = 0; index < Count(buttons); ++index) {
        DaltonButton& button = *buttons[index];
        button.number = digits.at(index);
        button.numberImage->sprite = numberSprites.at(button.number);
        button.ResetButton();
    }
    // Comes last, so that no press is judged against a half-dealt round.
    ready = true;
}

void DaltonGame::OnButtonPressed(int digit) {
    // Reads and shuts the gate in one step, so further presses during the verdict are dropped.
    if (std::exchange(ready, false)) {
        MiniGamesWithTable::corRunner().StartRoutine(Answer(digit));
    }
}

Routine DaltonGame::Answer(int digit) {
    const bool right = digit == tabletsInRound_.at(roundIn).number;
    // The digits of a round are distinct, so the digit alone identifies the button that was
    // pressed.
    const auto pressed =
        std::find_if(buttons.begin(), buttons.end(),
                     [digit](const Ref<DaltonButton>& button) { return button->number == digit; });
    if (pressed != buttons.end()) {
        (*pressed)->AlertChoice(right);
    }
    Sfx::Play(right ? rightAnswerSound : falseAnswerSound);
    if (right) {
        Succeessed = true;
        onRightAnswer.Raise();
    }
    co_await Seconds(kVerdictSeconds);
    if (!IsAlive()) {
        co_return;
    }
    // One right answer is enough: with three rounds, wrong, right, wrong still ends the task. Only
    // when none was right does a new game start, with the plates shuffled afresh.
    if (++roundIn != roundCount) {
        StartRound();
    } else if (Succeessed) {
        Cure_->EndTask();
    } else {
        StartNewGame();
    }
}

void DaltonGame::Close() {
    ready = false;
    for (const Ref<DaltonButton>& button : buttons) {
        // The reset switches the number image on, so it has to come before the line that hides it.
        button->ResetButton();
        button->numberImage->SetEnabled(false);
    }
    MiniGamesWithTable::corRunner().StartRoutine(Closing());
}

Routine DaltonGame::Closing() {
    const std::string open = animator->StateName();
    animator->SetTrigger("Close");
    // The trigger does not change the state at once. Without comparing names, an opening animation
    // that has already played out would pass the time test and end the wait immediately.
    while (IsAlive() && (animator->StateName() == open || animator->NormalizedTime() < kClosedShare)) {
        co_await NextFrame();
    }
    if (IsAlive()) {
        // The parent goes, and this object with it, so nothing may follow that uses its members.
        Owner().Parent()->Destroy();
    }
}

} // namespace wenla
