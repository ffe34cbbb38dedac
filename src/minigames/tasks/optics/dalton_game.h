/// The colour plates: she finds the digit hidden among the dots, and presses its button.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace wenla {

class Animator;
class SoundEmitter;
class Sprite;
class SpriteRenderer;
class UiImage;
class WaitTaskCure;

/// Goes beside a `Button`.
class DaltonButton final : public Component {
public:
    Ref<UiImage> numberImage;
    Ref<UiImage> btnImage;
    Ref<Sprite> rightAnswerSprite;
    Ref<Sprite> wrongAnswerSprite;

    int number = 0;
    Event<int> onButtonPressed;

    void AlertChoice(bool right);
    void ResetButton();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<DaltonButton>& type);

private:
    void OnWake() override;

    Ref<Sprite> defaultButtonSprite_;
};

/// A game without one right answer is followed by another.
class DaltonGame final : public Component {
public:
    struct DaltonTablet {
        Ref<Sprite> sprite;
        int number = 0;

        static void Describe(TypeTable<DaltonTablet>& type);
    };

    Ref<SpriteRenderer> tablet;
    std::vector<DaltonTablet> tablets;
    std::vector<Ref<DaltonButton>> buttons;
    /// The digits 0 to 9.
    std::vector<Ref<Sprite>> numberSprites;
    Ref<WaitTaskCure> Cure_;
    /// Has the triggers "Open" and "Close".
    Ref<Animator> animator;
    /// Plates in a game.
    int roundCount = 3;
    Ref<SoundEmitter> rightAnswerSound;
    Ref<SoundEmitter> falseAnswerSound;
    Event<> onRightAnswer;

    bool Succeessed = false;
    int roundIn = -1;
    /// An answer is awaited.
    bool ready = false;

    /// The right digit among wrong ones, shuffled. The largest wrong digit is never offered.
    static std::vector<int> DrawDigits(int right, int count);

    void StartNewGame();
    void StartRound();
    /// Destroys its parent once the closing has played.
    void Close();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<DaltonGame>& type);

private:
    void OnStart() override;
    void OnButtonPressed(int digit);
    Routine Answer(int digit);
    Routine Closing();

    std::vector<DaltonTablet> tabletsInRound_;
};

} // namespace wenla
