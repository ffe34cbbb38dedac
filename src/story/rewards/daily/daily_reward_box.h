/// One day's box in the daily reward window.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace wenla {

class Animator;
class Button;
class SoundClip;
class UiText;

class DailyRewardBox final : public Component {
public:
    WENLA_NESTED_ENUM(State, Closed, ReadyToOpen, Open)

    /// Its opening must call `FinishBoxCallback`.
    Ref<Animator> animator;
    Ref<SoundClip> openSound;
    Ref<UiText> ratingScore;

    /// Only a box that is ready takes taps.
    void Init(State state, Callback<DailyRewardBox&> onClick = {});
    /// Does nothing unless it is ready.
    void OpenBox(Callback<> onOpened);
    void FinishBoxCallback();
    /// Flashes "+ count".
    void ShowRatingScores(int count);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<DailyRewardBox>& type);

private:
    Ref<Button> FindButton() const;

    Callback<> onBoxOpened_;
    State state_ = State::Closed;
};

} // namespace wenla
