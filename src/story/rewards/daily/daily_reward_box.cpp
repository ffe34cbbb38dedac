/*
 * Drives one reward box through its states, keeping the animator's flags and the button in step. A
 * tap only calls the handler given to `Init`; the box opens when `OpenBox` is called. The opening
 * animation then calls `FinishBoxCallback`, which plays the sound and tells whoever opened the
 * box.
 */
#include "story/rewards/daily/daily_reward_box.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

constexpr std::string_view kIsOpen = "IsOpen";
constexpr std::string_view kReadyToOpen = "ReadyToOpen";
/// For each of fading in, staying and fading out.
constexpr float kScoreSeconds = 0.5f;

} // namespace

void DailyRewardBox::Describe(TypeTable<DailyRewardBox>& type) {
    type.Required("animator", &DailyRewardBox::animator)
        .Field("openSound", &DailyRewardBox::openSound)
        .Field("ratingScore", &DailyRewardBox::ratingScore)
        .State("state", &DailyRewardBox::state_)
        .Operation("FinishBoxCallback", &DailyRewardBox::FinishBoxCallback);
}

void DailyRewardBox::Validate(ContentCheck& check) const {
    // Both names have to exist as animator parameters, since `Init` sets them by name.
    animator->ExpectParameters(check, {kIsOpen, kReadyToOpen});
    check.Expect(!!FindButton(), "needs a Button on or below it");
}

Ref<Button> DailyRewardBox::FindButton() const {
    // Includes inactive objects, so the button is found even while it is hidden.
    return Owner().FindBelow<Button>(Search::IncludeInactive);
}

void DailyRewardBox::Init(State state, Callback<DailyRewardBox&> onClick) {
    state_ = state;
    animator->SetBool(kIsOpen, state == State::Open);
    animator->SetBool(kReadyToOpen, state == State::ReadyToOpen);
    Button& button = *FindButton();
    button.interactable = state == State::ReadyToOpen;
    // Drops the handler of an earlier `Init`; otherwise one tap would call both.
    button.onClick.Remove(*this);
    button.onClick.Add(*this, [this, onClick = std::move(onClick)] { onClick(*this); });
}

void DailyRewardBox::OpenBox(Callback<> onOpened) {
    // The state changes at once, before the animation ends, so a second call during the opening
    // does nothing.
    if (state_ != State::ReadyToOpen) {
        return;
    }
    state_ = State::Open;
    onBoxOpened_ = std::move(onOpened);
    FindButton()->interactable = false;
    animator->SetBool(kIsOpen, true);
}

void DailyRewardBox::FinishBoxCallback() {
    Sfx::Play(openSound);
    // Empties the field before the call, so the callback runs once and may itself store a new one
    // by opening the box again.
    std::exchange(onBoxOpened_, {})();
}

void DailyRewardBox::ShowRatingScores(int count) {
    // The text's own alpha is the level to fade in to, and it is put back at the end for the next
    // showing.
    const float alpha = ratingScore->Alpha();
    ratingScore->SetText(Format("+ {}", count));
    // Made transparent before it is activated, so it does not appear at full strength ahead of the
    // fade.
    ratingScore->SetAlpha(0);
    ratingScore->Owner().SetActive(true);
    // Three steps of 0.5 seconds, so the text is gone after 1.5 seconds.
    Tweens::Sequence()
        .Then(Tweens::Fade(*ratingScore, alpha, kScoreSeconds))
        .ThenWait(kScoreSeconds)
        .Then(Tweens::Fade(*ratingScore, 0, kScoreSeconds))
        .OnComplete(*this, [this, alpha] {
            ratingScore->Owner().SetActive(false);
            ratingScore->SetAlpha(alpha);
        });
}

} // namespace wenla
