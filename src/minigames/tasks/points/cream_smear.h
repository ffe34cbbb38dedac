/// A blob that a tool lays on, and that is then spread in steps, by that tool or by a finger.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "minigames/tasks/points/point_cure.h"

namespace wenla {

class Animator;
class HintableSceneObject;
class SoundEmitter;
class SpriteRenderer;

class CreamSmear final : public PointCure {
public:
    /// The blob.
    Ref<SpriteRenderer> creamSmear;
    /// The spread cream: each has a sprite on or below it.
    std::vector<Ref<SceneObject>> creamSmeareds;
    /// The share that one step spreads.
    float timeSmear = 0.2f;
    /// Seconds that a finger needs for the whole.
    float smearTime = 1;
    /// The blob fades in at the start, and out only at the end.
    bool smoothShowSmear = false;
    bool smoothHideSmear = false;
    /// The spread cream stays on the client.
    bool dontHideSmeareds = false;
    /// The blob wobbles with each step.
    bool needShiver = false;
    Ref<SoundEmitter> dragSound;
    Event<> OnActivate;

    bool CanDrag = true;
    float alpha = 0;
    bool cured = false;

    void DoCure(Callback<> onResult) override { ActivateSmear(std::move(onResult)); }
    void ActivateSmear(Callback<> onResult);
    /// One step.
    void OnActionPointEnter() override;
    void CheckEnd();
    /// Hands the spread cream over to the table.
    void CreateCureElemenst();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<CreamSmear>& type);

private:
    void OnStart() override;
    void ListenToFinger(bool listen);
    void OnFingerDrag(Vec2 movement, Vec2 position);
    Routine FadeOut(std::vector<Ref<SpriteRenderer>> sprites);

    std::vector<Ref<SpriteRenderer>> creamSmearedsRenderers_;
    std::vector<Ref<Animator>> creamSmearedsAnimators_;
    Tween fadeIn_;
    Tween shiver_;
    float timeToSmear_ = 0;
};

/// Lets no blob be spread by finger until all of them are laid on.
class CreamSmearHelper final : public Component {
public:
    std::vector<Ref<CreamSmear>> creamSmears;
    Ref<HintableSceneObject> hintForDrag;

    void HideHighlight(const CreamSmear& cream);

    static void Describe(TypeTable<CreamSmearHelper>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace wenla
