/*
 * Turns a value into a scale between the empty and the full one, and writes a separate number to
 * whichever texts are set. The instant and the timed change both pass their numbers through
 * ShowNumber, which also remembers the latest.
 */
#include "frame/widgets/progress_bar.h"

#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {

void ProgressBar::Describe(TypeTable<ProgressBar>& type) {
    type.Required("stamina", &ProgressBar::stamina)
        .Field("textWorld", &ProgressBar::textWorld)
        .Field("textCanvas", &ProgressBar::textCanvas)
        .Field("emptyStaminaScale", &ProgressBar::emptyStaminaScale)
        .Field("fullStaminaScale", &ProgressBar::fullStaminaScale)
        .Operation("Fill", [](ProgressBar& bar) { bar.SetValue(1, 100, 1); })
        .Operation("Empty", [](ProgressBar& bar) { bar.SetValue(0, 0); });
}

void ProgressBar::SetValue(float value, int labelValue) {
    stamina->SetLocalScale(ScaleFor(value));
    ShowNumber(labelValue);
}

void ProgressBar::SetValue(float value, int labelValue, float time) {
    Tweens::Scale(*stamina, ScaleFor(value), time);
    // ShowNumber updates currentValue_ at each step, so a change requested while the count stands
    // at 40 starts from 40.
    Tweens::Number(*this, static_cast<float>(currentValue_), static_cast<float>(labelValue), time,
                   [this](float number) { ShowNumber(RoundToInt(number)); });
}

void ProgressBar::ShowNumber(int number) {
    currentValue_ = number;
    for (const Ref<UiText>& text : {textWorld, textCanvas}) {
        if (text) {
            text->SetText(std::to_string(number));
        }
    }
}

} // namespace wenla
