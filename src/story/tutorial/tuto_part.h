/// One step of a scripted tutorial. It joins the `TutorBrain` when its object starts.
#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <set>

namespace wenla {

class Animator;
class TutorBrain;

class TutoPart : public Component {
public:
    /// The step that it carries out.
    std::string myName = "none";
    /// Shown while it works.
    std::vector<Ref<SceneObject>> myObjects;
    /// It begins once this one's object is active. A parameter named as the step is true while it works.
    Ref<Animator> myAnimator;
    /// Started and not yet ended.
    bool iWork = false;
    /// Nothing counts with it.
    int countCall = 0;
    /// The name hashes of the animator's parameters, taken as it begins.
    std::set<std::int32_t> validParameters;

    static TutorBrain& brain();

    void StartAnimPart();
    /// Ends it if it works.
    void EndAnimPart();
    void endAnimation();
    /// Ends it and restores what it changed.
    void SkipTutor();

    static void Describe(TypeTable<TutoPart>& type);

protected:
    /// What the step shows once it begins.
    virtual void DoAnimation();
    /// What it restores when the tutorial is skipped.
    virtual void Skip() {}

    void ChangeAnimParam(bool cond) const;
    /// Takes a frame at least.
    Routine WaitEnable(Callback<> onFinish);

    void OnStart() override;
    void OnDestroyed() override;
};

/// A step with no animation of its own, which something else ends.
class TutoDoScript : public TutoPart {
public:
    void ScriptEnd();

    static void Describe(TypeTable<TutoDoScript>& type);

protected:
    void DoAnimation() override {}
};

} // namespace wenla
