/// The base of every window: it pops its children in and out, and blocks presses behind it meanwhile.
#pragma once

#include "engine/core/lists.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace wenla {

class UiImage;

/// A child whose name contains "Screen", such as a dimmer, is not scaled. A show or hide does not stop one
/// that is under way: both run to their ends. A subclass that overrides one `ShowWindow` needs
/// `using WindowsManager::ShowWindow` for the other.
class WindowsManager : public Component {
public:
    static constexpr float kAnimationSeconds = 0.3f;

    /// For developers: block planes made from now on can be seen.
    static inline RunValue<bool> DebugColorEnabled;

    // For subclasses; the base neither reads nor writes these two.
    bool shown = false;
    bool panelGoalComplete = false;

    virtual void Show() { ShowWindow(true); }
    virtual void Hide() { ShowWindow(false); }
    virtual void CloseWindow() { ShowWindow(false); }
    /// Animates `window` alone when it is given. Without `deactivateSelf` its own object stays as it is.
    virtual void ShowWindow(bool stat, Ref<SceneObject> window = {}, bool deactivateSelf = true,
                            Callback<> onComplete = {});
    virtual void ShowWindow(bool stat, Callback<> onEnd);

    /// The scale that `object` had when this window first met it.
    Vec2 GetObjectScale(SceneObject& object);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<WindowsManager>& type);

private:
    using Objects = std::vector<Ref<SceneObject>>;

    Objects AnimatedChildren() const;
    void Grow(const Objects& objects, Callback<> onEnd);
    /// From `fromScale`, or else from each one's remembered scale.
    void Shrink(const Objects& objects, std::optional<Vec2> fromScale, Callback<> onEnd);
    void InitBlockPlane();
    void DisableBlockPlane();
    static void PlayShowSound();

    Ref<UiImage> myBlockPlane_;
    OrderedMap<Ref<SceneObject>, Vec2> savedOriginalScales_;
};

} // namespace wenla
