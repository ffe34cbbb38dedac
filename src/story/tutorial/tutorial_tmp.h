/// Switches on the room's windows for one tutorial, and starts it.
#pragma once

#include "engine/scene/component.h"
#include "story/tutorial/tutor_name.h"

namespace wenla {

struct WindowList {
    std::vector<Ref<SceneObject>> window;

    static void Describe(TypeTable<WindowList>& type);
};

class TutorialTMP final : public Component {
public:
    /// For the tutorials `DressUp`, `ModelShow` and `RewardAchievementButton`, in that order.
    std::vector<WindowList> windows;

    /// Throws for any other tutorial.
    void ShowTutorial(TutorName name);
    void ShowSecondTutor() { ShowTutorial(TutorName::ModelShow); }
    void CloseAllWindows();

    static void Describe(TypeTable<TutorialTMP>& type);

private:
    void CloseWindows() const;
};

} // namespace wenla
