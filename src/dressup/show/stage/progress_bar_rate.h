/// One girl's score bar. It shakes as points arrive, and counts them in a "+N" that rides on its end.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace wenla {

class Animator;
class UiImage;
class UiText;

class ProgressBarRate final : public Component {
public:
    Ref<UiImage> fillImage;
    /// Its float "value" follows the fill.
    Ref<Animator> textMovementAnimator;
    Ref<UiText> progressText;

    /// The fill, from 0 to 1.
    float progress = 0;
    /// The points received so far.
    float allScore = 0;

    void Init();
    /// The bar is full at `maxScore`.
    void AddRateToProgress(float score, float maxScore);
    void AddValueToProgressBar(float value);
    /// Ignored while it is still counting.
    void ShowScoreRate(float score);
    void ShowInText(std::string txt) const;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ProgressBarRate>& type);

private:
    void FadeText();

    Tween shaking_;
    Tween filling_;
    Tween counting_;
    Tween fading_;
};

} // namespace wenla
