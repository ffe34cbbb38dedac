/// Steps that show a message, a popup or an animation, and the window that shows once after some visits.
#pragma once

#include "story/tutorial/tuto_part.h"

namespace wenla {

class PopupPanel;

/// Moves on a moment after she says yes.
class TutoPartJustPopUp final : public TutoPart {
public:
    Ref<PopupPanel> popUp;

    static void Describe(TypeTable<TutoPartJustPopUp>& type);

protected:
    void DoAnimation() override;

private:
    Routine Confirmed();
};

/// Points at something with a finger and explains it; the way out grows in after a moment.
class TutoPartRewardTarget final : public TutoPart {
public:
    Ref<SceneObject> finger;
    Ref<SceneObject> target;
    Ref<PopupPanel> popUp;
    Ref<SceneObject> exitButton;

    static void Describe(TypeTable<TutoPartRewardTarget>& type);

protected:
    void DoAnimation() override;

private:
    Routine Explain();
};

/// Plays its animation, whose end event moves on.
class TutoPartShowAnimUntilEnd final : public TutoPart {
public:
    Ref<SceneObject> tapObj;

    void EndAnimation();
    void PressDoll() {}

    static void Describe(TypeTable<TutoPartShowAnimUntilEnd>& type);
};

/// Its first object pops in, stays a while, pops out, and the tutorial moves on.
class TutoPartShowPopup final : public TutoPart {
public:
    float waitTimer = 2;

    static void Describe(TypeTable<TutoPartShowPopup>& type);

protected:
    void DoAnimation() override;

private:
    Routine Show();
};

/// Shows a window on one visit only: the one that brings the counter under its name to `startAfterCount`.
/// The counter moves only once something has set it above 0.
class TutoPartShowOneTimeInCount final : public Component {
public:
    Ref<SceneObject> tutorWindow;
    int startAfterCount = 2;

    static void Describe(TypeTable<TutoPartShowOneTimeInCount>& type);

protected:
    void OnStart() override;
};

} // namespace wenla
