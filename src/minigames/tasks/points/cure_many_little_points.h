/// Many small targets, each of which goes when the tool or a finger passes over it.
#pragma once

#include "engine/core/lists.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "minigames/tasks/points/point_cure.h"

namespace wenla {

class CureManyLittlePoints;

class LittleCurePoint final : public PointCure, public IHoverHandler {
public:
    /// Seconds from the hit until it counts and is gone.
    float timeCure = 1.3f;
    /// It stays, and only plays its "Hide" animation.
    bool dontHide = false;

    Ref<CureManyLittlePoints> myOwner;
    bool completed = false;

    void ActiveCure();
    void OnActionPointEnter() override;
    void CompletePart() { OnActionPointEnter(); }

    /// Its owner reports for it.
    int PartsReported() const override { return 0; }
    void Validate(ContentCheck& check) const override { ExpectArea(*this, check); }
    static void Describe(TypeTable<LittleCurePoint>& type);

private:
    void OnStart() override;
    void OnPointerEnter(const PointerEvent&) override;
};

/// Only a tool's offer starts it: a forced `StartCure` leaves the targets unarmed.
/// While it runs, a watcher hits the rest once `completitionPercent` of the targets are done.
class CureManyLittlePoints final : public PointCure {
public:
    /// All those below this object when empty.
    std::vector<Ref<LittleCurePoint>> parts;
    /// Removed when every target is done.
    std::vector<Ref<SceneObject>> endHideObj;
    /// The share of targets after which the rest go by themselves.
    float completitionPercent = 1;

    bool startAllParts = false;
    int countReady = 0;
    bool checkingParts = false;

    float completedPercent() const;
    void DoCure(Callback<> onResult) override;
    /// What a tool's offer does: takes `onResult` as the one end callback and arms the targets once.
    void StartPoints(Callback<> onResult);
    void CompleteLeastParts();
    void AllPartsIsReady();
    /// For a target that has been hit.
    Routine CountPartAfter(float seconds);

    int PartsReported() const override { return Count(parts); }
    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<CureManyLittlePoints>& type);

private:
    Routine WatchCompletion();
};

} // namespace wenla
