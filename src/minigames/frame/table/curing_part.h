/// One stage of a salon visit: it counts parts, and ends when it has them all.
#pragma once

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "minigames/frame/table/sequence_drop_list.h"

#include <vector>

namespace wenla {

class Cure;
class MiniGamesWithTable;
class SceneObject;
struct GameCollider;

struct CuringPart {
    SequenceDropList sequenceDropID;
    int count_Parts = 5;
    /// The last stage on its page of the tray.
    bool lastInTable = false;
    bool canUseProgressBar = false;
    /// Each application of the tool puts one of these on the client, and counts a part.
    std::vector<Ref<SceneObject>> spawnObjects;
    /// The tools go back once as many tasks have started as the stage has parts.
    bool backItemAfterStartAllCure = false;
    /// Each application over a spawned object removes it, and counts a part.
    bool delCure = false;
    /// Each move of the tool to another zone counts a part.
    bool justPass = false;
    Event<> OnStartPart;
    Event<> onEndPart;

    /// It has ended, and ignores all further reports.
    bool ready = false;
    int count_Parts_Ready = 0;
    int count_Parts_start = 0;
    Callback<> customEndCureAction;
    std::vector<Ref<Cure>> activeCures;
    std::vector<Ref<Cure>> curesThatAffectsParts;

    void AddPart(int count);
    /// Ignores a negative count, and stops one part short of full unless `canFinish`.
    void AddPartSafe(int count, bool canFinish);
    void ChangeParts(int partsCount, Ref<Cure> cure, bool additive);
    /// What a task is given to report with: it adds one part.
    Callback<> PartReporter();

    /// One application of the tool; says whether it was accepted. No zone means the free zone.
    bool StartCure(Vec2 point, const GameCollider* zone);
    void EndCure();
    void CallStartPartEvents() const { OnStartPart.Raise(); }
    Ref<SceneObject> GetShowingObj() const;

    static void Describe(TypeTable<CuringPart>& type);

private:
    static MiniGamesWithTable& mGWT();

    bool Apply(Vec2 point, const GameCollider& zone);
    bool StartFirstWillingCure(const GameCollider& zone);
    void ReturnToolsOnceAllStarted();
    bool Spawn(Vec2 point, const GameCollider& zone);
    bool RemoveSpawned(Vec2 point, const GameCollider& zone);
    float ShareOf(int parts) const;
};

} // namespace wenla
