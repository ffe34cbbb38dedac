/// A tool in the tray. Pressing it puts a copy under the finger, which flies back when it is let go.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "minigames/frame/table/sequence_drop_list.h"
#include "minigames/frame/tools/action_point.h"

namespace wenla {

class Animator;
class GameItemRotationPoint;
class RotationField;
class SoundEmitter;
class Sprite;
class UiImage;

/// One of the things that a gift-store tool stands for.
struct GraphicsForScene {
    Ref<SceneObject> objForScene;
    Ref<Sprite> spriteForChoosePanel;

    static void Describe(TypeTable<GraphicsForScene>& type);
};

class GameItemOnScroll : public Component,
                         public IPressHandler,
                         public IDragHandler,
                         public ISequenceCorresponding {
public:
    SequenceDropList mySequenceID;
    /// What the drag copy is made from: a template, or an inactive object of the scene. Without one the copy
    /// is a plain image of `itemSprite`.
    Ref<SceneObject> templateForPointer;
    /// The button's own picture when not set.
    Ref<Sprite> itemSprite;
    /// Catches presses only during the tool's stage; the button's own image when not set.
    Ref<UiImage> myButtonImage;
    Ref<SceneObject> shadow;
    Ref<SoundEmitter> useSound;
    std::vector<Ref<UiImage>> hideImagesOnTable;
    std::vector<Ref<UiImage>> showImagesOnTable;
    /// The tool is used up by its first use.
    bool destroyOnBack = false;
    bool locked = false;
    /// The copy is mirrored left of the world's x = `border`.
    bool rotateLeftRight = false;
    float border = 0;
    bool inverseRotation = false;
    Ref<RotationField> rotationField;
    std::vector<GraphicsForScene> graphics;
    bool whalet = false;
    Event<> OnPlayerPress;
    Event<> OnPlayerUnPress;

    // For the table and the tasks.
    Event<> onPointDownEvent;
    Event<> onDragEvent;
    Event<> onPointUPEvent;

    Ref<SceneObject> dragItem;
    Ref<ActionPoint> actionPoint;
    /// The copy is following the finger.
    bool isMove = false;
    /// A task has taken the copy out of the player's hand.
    bool hiddenInGame = false;
    // Nothing reads these.
    int numberInGame = 0;
    bool attachToCure = false;
    /// The copy is a sprite, not an interface image.
    bool spriteRGraphicks = false;
    /// The button is not on an overlay canvas.
    bool inWorld = false;

    const std::string& SequenceID() const override { return mySequenceID.id; }
    void SetSequenceID(const std::string& id) override { mySequenceID.id = id; }
    ActionPointTransform Trans() const;
    /// Whether the copy's position is in world units; otherwise it is in screen pixels.
    bool IsCopyInWorld() const { return inWorld || spriteRGraphicks; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) final;
    virtual void BackItemToScroll();
    /// Showing it again sends it back to the tray.
    virtual void HideItemInGame(bool hidden);
    /// Showing the button again destroys the copy.
    void HideImageOnScroll(bool hidden);
    void PlayAnimationItem();
    /// Registers it with the table, which hears its presses, drags and releases from then on.
    void UpdateActions();
    void CheckReadyToWork();
    /// Hands the tool on to the stage after its own.
    void EvaluateNumberNeedItem();
    void SetLocked(bool value) { locked = value; }

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<GameItemOnScroll>& type);

protected:
    /// In screen pixels and world units a second.
    static constexpr float kScreenFlightSpeed = 1500;
    static constexpr float kWorldFlightSpeed = 30;
    static constexpr float kLandingDistance = 0.1f;

    virtual Routine BackItemToScrollCor();

    void OnStart() override;
    /// Stops following the finger.
    void LetGo();
    void StartFlight();
    /// With `waitWhileHidden` a hidden copy stays where it is.
    Routine FlyToButton(bool waitWhileHidden);
    void Land();
    void DestroyCopy();
    void SetInHandObjDir(float direction);
    float DirectionAt(float x) const { return border - x > 0 ? -1 : 1; }

    Ref<GameItemRotationPoint> rotationAnchor;

private:
    void Take(Vec2 screenPoint);
    SceneObject& MakeSpriteCopy(Vec2 screenPoint);
    SceneObject& MakeImageCopy(Vec2 screenPoint);
    Vec2 CopyPlaceFor(Vec2 screenPoint) const;

    Ref<Animator> myAnim_;
    TaskHandle backToScroll_;
    float deafulHandObjDir_ = 1;
};

} // namespace wenla
