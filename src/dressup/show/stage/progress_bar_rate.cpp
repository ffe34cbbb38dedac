/*
 * Keeps a running total of points and turns it into a fill, an animator value and a counting
 * number. AddRateToProgress drives the bar and ShowScoreRate the number; neither calls the other,
 * so a caller that wants both effects calls both. The tween handles let a new call see what is
 * still running, and then skip, replace or finish it.
 */
#include "dressup/show/stage/progress_bar_rate.h"

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {
namespace {

constexpr float kShakeStrength = 0.1f;
constexpr float kShakeSeconds = 1;
constexpr float kFillSeconds = 1;
constexpr float kCountSeconds = 1.5f;
constexpr float kFadeSeconds = 1;

} // namespace

void ProgressBarRate::Describe(TypeTable<ProgressBarRate>& type) {
    type.Required("fillImage", &ProgressBarRate::fillImage)
        .Required("textMovementAnimator", &ProgressBarRate::textMovementAnimator)
        .Required("progressText", &ProgressBarRate::progressText)
        .State("progress", &ProgressBarRate::progress)
        .State("allScore", &ProgressBarRate::allScore);
}

void ProgressBarRate::Validate(ContentCheck& check) const {
    textMovementAnimator->ExpectParameters(check, {"value"});
}

void ProgressBarRate::Init() {
    allScore = 0;
    AddValueToProgressBar(0);
    ShowInText({});
}

void ProgressBarRate::AddRateToProgress(float score, float maxScore) {
    allScore += score;
    if (!shaking_.IsActive()) {
        shaking_ = Tweens::ShakeScale(Owner(), kShakeStrength, kShakeSeconds);
    }
    // The new fill starts from what is shown now and aims at the whole total, so one cut short
    // loses no points. With 30 points held, 20 more and a maxScore of 200, it aims at 50 / 200 =
    // 0.25.
    filling_.Kill();
    filling_ = Tweens::Number(*this, progress, InverseLerp(0, maxScore, allScore), kFillSeconds,
                              &ProgressBarRate::AddValueToProgressBar);
}

// Sets the value and does not add it. As the fill tween's setter it keeps progress, image and
// animator equal.
void ProgressBarRate::AddValueToProgressBar(float value) {
    progress = fillImage->fill = value;
    textMovementAnimator->SetFloat("value", value);
}

void ProgressBarRate::ShowScoreRate(float score) {
    if (counting_.IsActive()) {
        return;
    }
    // The last number's fade would take this one with it.
    fading_.Complete();
    const auto show = [this](float value) { ShowInText(Format("+{}", TruncateToInt(value))); };
    counting_ =
        Tweens::Number(*this, 0, score, kCountSeconds, show).OnComplete(*this, &ProgressBarRate::FadeText);
}

void ProgressBarRate::FadeText() {
    fading_ = Tweens::Fade(*progressText, 0, kFadeSeconds).OnComplete(*this, [this] {
        // The text is emptied first, because white brings back full opacity and the old number
        // would show again.
        ShowInText({});
        progressText->SetColor(Color::White());
    });
}

void ProgressBarRate::ShowInText(std::string txt) const {
    progressText->SetText(std::move(txt));
}

} // namespace wenla
