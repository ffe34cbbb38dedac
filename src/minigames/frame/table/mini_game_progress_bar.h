/// Shows how full the current stage is.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class UiImage;

class MiniGameProgressBar final : public Component {
public:
    /// Seconds from empty to full.
    float fillTime = 1;
    /// Shown only while it fills.
    Ref<SceneObject> bar;
    Ref<UiImage> fillImage;

    /// What the fill is heading for, from 0 to 1.
    float completedPercent = 0;
    float currentFillTime = 1;
    bool settedUp = false;

    void SetupBar() { SettingUp(fillTime); }
    void SettingUp(float time);
    void ChangeCurrentSpeed(float time) { currentFillTime = time; }
    /// Never lowers it.
    void SetProgressBarValue(float value) { completedPercent = Max(completedPercent, value); }
    void ForceFill() { completedPercent = 1; }
    void FinishBar();

    static void Describe(TypeTable<MiniGameProgressBar>& type);

private:
    void OnUpdate() override;
};

} // namespace wenla
