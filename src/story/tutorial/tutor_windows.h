/// The room's other tutorial pieces: the take-off window of the show's lesson, the rival's picture, and the
/// hint that points at the background button.
#pragma once

#include "engine/scene/component.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

class BackgroundSelector;
class EquippableItem;
class PanelStyleShow;
class TutoPartPressButtonOnScroll;
class UiImage;
class UiRect;

/// Shows the styles of one item, and draws a line from itself to the row that its lesson points at.
class FakeUnequipPanel final : public WindowsManager {
public:
    Ref<PanelStyleShow> panelStyleShow;
    Ref<SceneObject> lines;
    Ref<EquippableItem> fackeItem;
    Ref<SceneObject> closeButton;
    /// Its wanted row is the line's end.
    Ref<TutoPartPressButtonOnScroll> tutPB;
    Ref<SceneObject> strechedlineHead;
    /// Grows in width toward the row.
    Ref<UiRect> strachedLine;
    /// Turns toward the row.
    Ref<UiRect> strachedLineParent;

    void Init();
    void Hide() override { ShowWindow(false); }

    static void Describe(TypeTable<FakeUnequipPanel>& type);

private:
    void OnStart() override { Init(); }
    Routine Teach();
};

/// Shows the picture of the rival that the last show saved.
class TutorLoadDollImage final : public Component {
public:
    /// The size that the picture is made at.
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 1250;

    Ref<UiImage> parentImage;

    static void Describe(TypeTable<TutorLoadDollImage>& type);

private:
    void OnStart() override;
};

/// Lifts the background button above a popup, and points at it until she opens the backgrounds.
class BackGroundChooseHelper final : public Component {
public:
    bool isActive = false;
    Ref<SceneObject> backGroundBtn;
    Ref<BackgroundSelector> backgroundSelector;
    Ref<WindowsManager> popup;
    Ref<SceneObject> showPressHand;
    Ref<SceneObject> backgroundBtnParent;

    void StartHelp();

    static void Describe(TypeTable<BackGroundChooseHelper>& type);

private:
    Routine Follow();
    void Opened();
};

} // namespace wenla
