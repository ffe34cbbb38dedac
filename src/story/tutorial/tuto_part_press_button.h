/// Steps that lay a fake button over a real control and point at it, so that one press is all she can make.
#pragma once

#include "story/tutorial/tuto_part.h"

namespace wenla {

class Button;
class EquippableItem;
class EquippableItemGroup;
class TutoPartScroll;
class UiRect;

/// The real button takes no press while the step guides it; a press on the fake one moves the tutorial on
/// first, and then does what the real button does.
class TutoPartPressButton : public TutoPart {
public:
    Ref<Button> fakeButton;
    /// Without one, the fake button stays where it was put, and its press only moves the tutorial on.
    Ref<Button> originalButton;
    /// Holds only while the real button is missing or hidden.
    bool UseFakePosition = false;
    Ref<SceneObject> fakePos_iOS;
    Ref<SceneObject> fakePos_android;
    float waitBeforeAnim = 0;

    void PressFackeButton();

    static void Describe(TypeTable<TutoPartPressButton>& type);

protected:
    void DoAnimation() override;
    /// Gives the real button back.
    void Skip() override;

private:
    Routine Begin();
    Routine Follow();

    TaskHandle cor;
};

/// Points at one row of the wardrobe's item list, brought to the top of it. The row's own action runs first,
/// and then the tutorial moves on.
class TutoPartPressButtonOnScroll : public TutoPart {
public:
    Ref<Button> fakeButton;
    /// The wanted row's button, once it is found.
    Ref<Button> originalButton;
    Ref<UiRect> panellItems;
    /// The row to take when `needItem` is not in the list.
    int numberItem = 0;
    bool waiting = false;
    Ref<EquippableItem> needItem;
    float waitTime = 0.5f;
    /// Plays again whenever she scrolls the wanted row away.
    Ref<TutoPartScroll> scroll;

    void PressFackeButton();

    static void Describe(TypeTable<TutoPartPressButtonOnScroll>& type);

protected:
    void DoAnimation() override;
    /// Waits for the list, finds the row, and keeps the fake button on it.
    Routine Whait(float time);
    /// The row to point at; none while the list is empty.
    virtual Ref<SceneObject> FindWanted();

private:
    TaskHandle cor;
};

/// The same for a category button of the side menu; the list keeps its order.
class TutoPartPressGroupButton final : public TutoPartPressButtonOnScroll {
public:
    Ref<EquippableItemGroup> groupToClick;

    static void Describe(TypeTable<TutoPartPressGroupButton>& type);

protected:
    Ref<SceneObject> FindWanted() override;
};

} // namespace wenla
