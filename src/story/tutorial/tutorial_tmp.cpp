/*
 * Maps a tutorial to its group of windows, shows that group alone and runs the tutorial's routine
 * on this component. Every group is closed before one is opened, so windows of an earlier tutorial
 * do not linger.
 */
#include "story/tutorial/tutorial_tmp.h"

#include "engine/core/format.h"
#include "engine/types/type_table.h"
#include "story/tutorial/tutor_brain.h"

namespace wenla {

namespace {

int GroupOf(TutorName name) {
    // The position in this list is the index into windows, not the enum's own value:
    // RewardAchievementButton is 30 but gives 2.
    const int group = IndexOf<TutorName>(
        {TutorName::DressUp, TutorName::ModelShow, TutorName::RewardAchievementButton}, name);
    if (group < 0) {
        throw std::out_of_range(Format("The room has no windows for the tutorial of the name {}", name));
    }
    return group;
}

void SetActive(const WindowList& group, bool active) {
    for (const Ref<SceneObject>& window : group.window) {
        window->SetActive(active);
    }
}

} // namespace

void WindowList::Describe(TypeTable<WindowList>& type) {
    type.Field("window", &WindowList::window);
}

void TutorialTMP::Describe(TypeTable<TutorialTMP>& type) {
    type.Field("windows", &TutorialTMP::windows)
        .Operation("ShowSecondTutor", &TutorialTMP::ShowSecondTutor)
        .Operation("CloseAllWindows", &TutorialTMP::CloseAllWindows);
}

void TutorialTMP::ShowTutorial(TutorName name) {
    // Closing comes before the lookup, so a name that makes GroupOf throw leaves the windows
    // closed.
    CloseWindows();
    SetActive(windows.at(GroupOf(name)), true);
    Owner().SetActive(true);
    StartRoutine(TutorBrain::inst().StartTutor(name));
}

void TutorialTMP::CloseAllWindows() {
    CloseWindows();
    Owner().SetActive(false);
}

void TutorialTMP::CloseWindows() const {
    for (const WindowList& group : windows) {
        SetActive(group, false);
    }
}

} // namespace wenla
