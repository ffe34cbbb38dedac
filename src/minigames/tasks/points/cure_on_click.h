/// Tasks that are done by tapping.
#pragma once

#include "minigames/tasks/points/point_cure.h"

namespace wenla {

class Animator;
class HintableSceneObject;

/// It puts itself among the table's `curesToForceStart`, so its object must wake before its stage begins.
class CureOnClick : public PointCure {
public:
    /// Seconds from the tap to the report.
    float timeToPass = 0;
    Event<> onCureActive;

    bool isWaitingForClick = false;

    /// Keeps no callback: only a forced start makes the tap count.
    void DoCure(Callback<> onResult) override;
    void StartCure(Callback<> onResult) override;
    void Finish();
    void EndCure() override;

    /// Its own polygon, when no collider is given: a tap is tested against a polygon only.
    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<CureOnClick>& type);

protected:
    bool IsTapped() const;

private:
    void OnWake() override;
    void OnUpdate() override;
};

/// Each tap drives a crack a little further.
class GougeTask final : public CureOnClick {
public:
    /// Its parameter "cracking" runs from 0 to 1.
    Ref<Animator> gougeAnimator;
    /// How far each tap takes it: ascending, and the last one 1.
    std::vector<float> intervals;
    /// The hint for every tap but the first.
    Ref<HintableSceneObject> clickPoint;
    /// Seconds from 0 to 1.
    float playSpeed = 6.1f;

    float currentState = 0;
    float targetState = 0;
    bool completed = false;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<GougeTask>& type);

private:
    void OnUpdate() override;
    void Strike();

    int taps_ = 0;
};

} // namespace wenla
