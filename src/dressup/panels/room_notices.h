/// Two small windows of the room that only tell the player something.
#pragma once

#include "shell/windows/windows_manager.h"

namespace wenla {

/// She is not dressed enough to go out.
class PanelUnderWearVisible final : public WindowsManager {
public:
    void PressButtonShow() { Show(); }
    void PressButtonHide() { Hide(); }

    static void Describe(TypeTable<PanelUnderWearVisible>& type);
};

/// Points a finger at the show's button.
class PanelGoToModelShow final : public WindowsManager {
public:
    Ref<SceneObject> finger;
    Ref<SceneObject> target;

    void Show() override;
    void CloseWindow() override;
    void ActivateFinger(bool activate) const;

    static void Describe(TypeTable<PanelGoToModelShow>& type);
};

} // namespace wenla
