/// Runs a salon visit: its stages in order, the tool in hand, the reward and the finish show.
#pragma once

#include "engine/scene/component.h"
#include "minigames/frame/table/curing_part.h"
#include "minigames/frame/table/fader.h"
#include "minigames/frame/table/game_collider.h"

namespace wenla {

class BarberShopHairs;
class Camera;
class CheatService;
class FrameScrollItems;
class SequenceSettings;
class GameItemOnScroll;
class MiniGameProgressBar;
class SelectionController;
class SpriteRenderer;
class WenlaFace;
enum class PutWithChooseSlot : int;

/// The base of every salon's controller. It starts after everything else in its scene.
class MiniGamesWithTable : public Component {
public:
    /// Hosts the routines that must outlive the task, tool or panel that starts them.
    class CorRunner final : public Component {};

    static constexpr const char* kPreparing = "#prepare_game";
    static constexpr const char* kFinish = "Finish";

    std::vector<CuringPart> cureSequence;
    /// Of two that overlap, the first that still has work wins.
    std::vector<GameCollider> gameColliders;
    /// Started without a tool when their stage begins.
    std::vector<Ref<Cure>> curesToForceStart;
    Ref<FrameScrollItems> frameScrollItems;
    /// The author's list of this salon's stage ids.
    Ref<SequenceSettings> sequenceSettings;
    Ref<MiniGameProgressBar> newMiniGameProgressBar;
    Ref<SceneObject> returnToCityButton;
    Ref<ParticleEffect> winParticles;
    Ref<WenlaFace> wenlaFace;
    Ref<SceneObject> lookPoint;
    Ref<BarberShopHairs> barberShopHairs;
    Ref<SelectionController> selectionController;
    bool dontCloseEyeOnCure = true;

    /// At every change of stage, the one to "Finish" included.
    Event<> onNextStep;
    Event<> OnEndPart;
    Event<> onBeginDragEvent;
    Event<> onEndDragEvent;
    Event<> onMiniGameFinished;

    /// The index of the current stage; 0 again after the last.
    int numberNeedItem = 0;
    std::string currentSequenceID;
    bool started = false;
    /// The current stage has had its first application of a tool.
    bool isMiniGameStart = false;
    /// Raised by a controller to ignore drags until a tool is back in the tray.
    bool nextStep = false;
    bool itemInHand = false;
    colliderZoneName lastZone = colliderZoneName::LeftCheek;
    /// The last point of a tool that was over no zone.
    Vec2 fingerPosition;
    std::vector<Ref<GameItemOnScroll>> gIOnS;
    /// What the stages have put on the client.
    std::vector<Ref<Collider>> cureObjOnScene;
    Fader fader;

    /// None outside a salon.
    static Ref<MiniGamesWithTable> inst();
    /// Lives and dies with the scene, whether or not that has a table.
    static CorRunner& corRunner();

    Camera& Cam();
    /// Where a point of the screen lies in the salon.
    Vec2 ScreenToWorld(Vec2 screenPoint);
    CuringPart& CurrentCureSequence() { return cureSequence.at(numberNeedItem); }
    /// Null when there is none.
    CuringPart* GetSequenceByID(std::string_view id);
    bool Finished() const { return currentSequenceID == kFinish; }
    /// The tray is at rest on the current stage's page.
    bool IsSequenceReady() const;

    // The visit.
    /// Starts it once the loading cover has gone.
    void StartingMiniGame();
    void StartMiniGame();
    void PlayerStartCure();
    /// Does nothing for a task of another stage.
    void ForceStartCure(Cure& cure);
    void EndCurePart();
    void StartNextPart();
    /// For developers.
    void ForceFinishMiniGame();
    static void AddAchievementScores();
    void SetProgressBarValue(float value);
    void SetItem(PutWithChooseSlot slot, const std::string& id);

    // Tools.
    void AddGIOnS(GameItemOnScroll& tool);
    void CheckAllGIOns();
    void BackAllGIOns();
    void ChangeStateOfCurrentGions(bool activate);
    /// The tool in hand, if any.
    Ref<GameItemOnScroll> GetActiveGIOnS() const;
    Ref<SceneObject> GetInHandObj() const;
    void PlayGionsAnimation();
    Ref<GameItemOnScroll> GetGIONS(std::string_view id) const;
    std::vector<Ref<GameItemOnScroll>> GetAllGIONS(std::string_view id) const;
    void HandleWrongGameItem(const GameItemOnScroll& tool);
    void CheckOnBeginDrag();
    void CheckGameItemInHand();

    // Zones.
    /// Null when the tool is over none.
    const GameCollider* CheckColliderUnderItem(const ActionPointTransform& tool);
    const GameCollider* GetColliderFreeZone() const;
    /// Applies the tool in hand there.
    void DoingWithFaceObject(const GameCollider* zone, Vec2 point);
    bool ActionOnObject(Vec2 point, const GameCollider* zone);
    /// These two also stop the routines that run on the table itself.
    void ActivateAllZone();
    void DeactivateAllZone();

    // Objects put on the client.
    void AddObjToCureObjInScene(SceneObject& object);
    SceneObject& CreateObject(const SceneObject& objectTemplate, SceneObject& place, Vec2 point);
    Ref<Collider> CheckCureColliderUnderPoint(Vec2 point, bool remove);
    /// Plays its "Hide" animation, or else fades its sprite, and destroys it after `time` seconds.
    void DestroyObject(Ref<SceneObject> object, float time);
    void DestroyObjectFromEvent(Ref<SceneObject> object);
    void clearAllObjOnScene();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<MiniGamesWithTable>& type);

    /// How many pages of the tray the controller turns itself, with no stage marked `lastInTable`.
    virtual int PagesTurnedByCode() const { return 0; }

protected:
    virtual void OnPointerUpEvent(GameItemOnScroll&) { CheckGameItemInHand(); }
    virtual void OnPointerDownEvent(GameItemOnScroll&) { CheckOnBeginDrag(); }
    virtual void OnPointerDragEvent(GameItemOnScroll&) {}
    virtual void NextStep();
    /// Once a stage, at its first application of a tool.
    virtual void MiniGameStart() {}
    virtual Routine FinishingMiniGame();

    void OnStart() override;
    static void PlayFanfare();

private:
    static void BookReward();
    // The two halves of `DestroyObject`, run on the shared host so that they outlive the object.
    static Routine SmoothHideCur(Ref<SpriteRenderer> sprite, float time);
    static Routine WaitCur(float time, Callback<> action);

    Ref<Camera> cam_;
    Ref<CheatService> cheatService_;
};

} // namespace wenla
