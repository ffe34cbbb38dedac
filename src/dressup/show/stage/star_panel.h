/// The window that lights a show's stars one after another.
#pragma once

#include "shell/windows/windows_manager.h"

namespace wenla {

class SoundClip;

class StarPanel final : public WindowsManager {
public:
    std::vector<Ref<SceneObject>> stars;
    /// One effect for each star.
    std::vector<Ref<SceneObject>> particleStars;
    Ref<SoundClip> starSound;
    /// Runs once the last star is lit; `ShowWindow` sets it.
    Callback<> endAction;

    void Init() { DeafultState(); }
    /// Hidden, with no star lit.
    void DeafultState();
    using WindowsManager::ShowWindow;
    /// It opens whatever `flag` is. `onEnd` follows the last star.
    void ShowWindow(bool flag, int countStar, Callback<> onEnd);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<StarPanel>& type);

private:
    Routine ShowStars(int count);
};

} // namespace wenla
