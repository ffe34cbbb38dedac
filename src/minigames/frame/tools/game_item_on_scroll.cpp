/*
 * Lets the player take a tool from the tray: a press makes a copy that follows the finger, and
 * letting go sends it back to its button. A template without a UiImage becomes an object in the
 * world; otherwise the copy is an image on the root canvas. isMove tells that the tool is held,
 * dragItem is the copy, and hiddenInGame keeps button and copy out of sight. The table listens to
 * the pointer events, while a flight on its runner ends in Land, which shows the button again.
 */
#include "minigames/frame/tools/game_item_on_scroll.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/sprite_image_matcher.h"
#include "minigames/frame/tools/tool_mirroring.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

// Goes through all descendants, because a tip's collider may sit on a child and is tested by the
// layer of its own object.
void PutOnLayer(SceneObject& object, Layer layer) {
    object.SetLayer(layer);
    for (const Ref<SceneObject>& child : object.Children()) {
        PutOnLayer(*child, layer);
    }
}

void SetFill(const std::vector<Ref<UiImage>>& images, float fill) {
    for (const Ref<UiImage>& image : images) {
        if (image) {
            image->fill = fill;
        }
    }
}

} // namespace

void GraphicsForScene::Describe(TypeTable<GraphicsForScene>& type) {
    type.Field("objForScene", &GraphicsForScene::objForScene)
        .Field("spriteForChoosePanel", &GraphicsForScene::spriteForChoosePanel);
}

void GameItemOnScroll::Describe(TypeTable<GameItemOnScroll>& type) {
    using Self = GameItemOnScroll;
    type.Required("mySequenceID", &Self::mySequenceID)
        .Property("numberitem", &Self::SequenceNumber, &Self::SetSequenceNumber)
        .Field("numberInGame", &Self::numberInGame)
        .Field("attachToCure", &Self::attachToCure)
        .Field("templateForPointer", &Self::templateForPointer)
        .Field("itemSprite", &Self::itemSprite)
        .Field("myButtonImage", &Self::myButtonImage)
        .Field("shadow", &Self::shadow)
        .Field("useSound", &Self::useSound)
        .Field("hideImagesOnTable", &Self::hideImagesOnTable)
        .Field("showImagesOnTable", &Self::showImagesOnTable)
        .Field("destroyOnBack", &Self::destroyOnBack)
        .Field("locked", &Self::locked)
        .Field("rotateLeftRight", &Self::rotateLeftRight)
        .Field("border", &Self::border)
        .Field("inverseRotation", &Self::inverseRotation)
        .Field("rotationField", &Self::rotationField)
        .Field("graphics", &Self::graphics)
        .Field("whalet", &Self::whalet)
        .Field("OnPlayerPress", &Self::OnPlayerPress)
        .Field("OnPlayerUnPress", &Self::OnPlayerUnPress)
        .State("isMove", &Self::isMove)
        .State("hiddenInGame", &Self::hiddenInGame)
        .Operation("BackItemToScroll", &Self::BackItemToScroll)
        .Operation("HideItemInGame", &Self::HideItemInGame)
        .Operation("HideImageOnScroll", &Self::HideImageOnScroll)
        .Operation("PlayAnimationItem", &Self::PlayAnimationItem)
        .Operation("EvaluateNumberNeedItem", &Self::EvaluateNumberNeedItem)
        .Operation("SetLocked", &Self::SetLocked)
        .Operation("UpdateActions", &Self::UpdateActions);
}

void GameItemOnScroll::Validate(ContentCheck& check) const {
    check.Expect(static_cast<bool>(Get<UiImage>()), "a tool needs a UiImage beside it");
    // Concerns only image templates whose button is not on a world canvas; a template without an
    // action point, or with one that has no collider, passes.
    if (templateForPointer && templateForPointer->Get<UiImage>() && !IsOnWorldCanvas(Owner())) {
        const Ref<ActionPoint> tip = templateForPointer->FindBelow<ActionPoint>(Search::IncludeInactive);
        check.Expect(!tip || !tip->Get<Collider>(),
                     "an image on an overlay canvas cannot touch by a collider");
    }
}

void GameItemOnScroll::OnStart() {
    UpdateActions();
    if (!itemSprite) {
        // Without a sprite of its own the tool uses its button's, which also becomes the picture
        // of a copy made without a template.
        itemSprite = Get<UiImage>()->sprite;
    }
    CheckReadyToWork();
    inWorld = IsOnWorldCanvas(Owner());
}

// Can be called repeatedly: the table ignores a tool that it already knows.
void GameItemOnScroll::UpdateActions() {
    MiniGamesWithTable::inst()->AddGIOnS(*this);
}

// Lets the button catch the pointer only during the tool's own stage. The answer holds for the
// moment of the call, so it must be asked again when the stage or the tool's id changes.
void GameItemOnScroll::CheckReadyToWork() {
    (myButtonImage ? myButtonImage : Get<UiImage>())->catchesPointer = IsOfCurrentStage();
}

void GameItemOnScroll::EvaluateNumberNeedItem() {
    const std::vector<CuringPart>& stages = MiniGamesWithTable::inst()->cureSequence;
    // Stops before the last stage, which has no successor. With wash, cut, dry, a tool of cut
    // moves to dry, while one of dry or of an unknown stage keeps its id.
    for (int index = 0; index + 1 < Count(stages); ++index) {
        if (stages[index].sequenceDropID.id == SequenceID()) {
            mySequenceID = stages[index + 1].sequenceDropID;
            return;
        }
    }
}

// Prefers the tip's object to the copy as a whole. With neither, the transform is null, and
// position() must not be called.
ActionPointTransform GameItemOnScroll::Trans() const {
    return {actionPoint ? Ref<SceneObject>(actionPoint->Owner()) : dragItem, actionPoint, !IsCopyInWorld()};
}

// Every position given to the copy goes through here, since a copy in the world and one on the
// screen are measured in different coordinates.
Vec2 GameItemOnScroll::CopyPlaceFor(Vec2 screenPoint) const {
    return IsCopyInWorld() ? MiniGamesWithTable::inst()->ScreenToWorld(screenPoint) : screenPoint;
}

void GameItemOnScroll::OnPointerDown(const PointerEvent& event) {
    if (locked || !IsOfCurrentStage()) {
        MiniGamesWithTable::inst()->HandleWrongGameItem(*this);
        return;
    }
    // A second press while the tool is held makes no new copy, but still raises the events below.
    if (!isMove) {
        Take(event.position);
    }
    // Raised after Take, so that a listener who asks the table for the object in hand finds the
    // new copy.
    onPointDownEvent.Raise();
    OnPlayerPress.Raise();
}

void GameItemOnScroll::Take(Vec2 screenPoint) {
    // Caught on its way home: that flight must not land the new copy.
    if (backToScroll_.IsRunning()) {
        backToScroll_.Stop();
        // Land would have reset this at the end of the flight, but the stopped flight no longer
        // gets there.
        MiniGamesWithTable::inst()->nextStep = false;
    }
    isMove = true;
    // Clears away a copy left from an interrupted flight before dragItem is given the new one.
    DestroyCopy();
    const bool isSprite = templateForPointer && !templateForPointer->Get<UiImage>();
    // Once set, this stays set for later takes.
    spriteRGraphicks = spriteRGraphicks || isSprite;
    SceneObject& copy = isSprite ? MakeSpriteCopy(screenPoint) : MakeImageCopy(screenPoint);
    dragItem = copy;
    PutOnLayer(copy, Layer::Named("Tools"));
    // The template may be kept inactive in the scene, and its copy would then be too.
    copy.SetActive(true);
    actionPoint = copy.FindBelow<ActionPoint>(Search::IncludeInactive);
    rotationAnchor = copy.FindBelow<GameItemRotationPoint>();
    if (rotationField) {
        rotationField->Owner().SetActive(true);
    }
    // The authored width and its sign, from which every mirroring starts.
    deafulHandObjDir_ = copy.LocalScale().x;
    HideImageOnScroll(true);
}

SceneObject& GameItemOnScroll::MakeSpriteCopy(Vec2 screenPoint) {
    return World::InstantiateAt(*templateForPointer, CopyPlaceFor(screenPoint));
}

SceneObject& GameItemOnScroll::MakeImageCopy(Vec2 screenPoint) {
    // Made below the button at first and moved to the root canvas further down.
    SceneObject& copy = templateForPointer ? World::Instantiate(*templateForPointer, Owner())
                                           : World::Create("Tool", Owner());
    if (!templateForPointer) {
        UiImage& image = copy.Add<UiImage>();
        image.sprite = itemSprite;
        image.keepAspect = true;
        // Without a template the copy gets the size of the button's area.
        copy.Add<UiRect>().SetSize(UiRect::AreaOf(Owner()).Size());
    }
    // The copy lies under the finger and would otherwise catch the pointer in place of what is
    // beneath it.
    copy.Get<UiImage>()->catchesPointer = false;
    if (itemSprite) {
        copy.SetName(itemSprite->Name());
    }
    // Out of the tray, which would clip it.
    copy.SetParent(Canvas::RootAbove(Owner())->Owner());
    // Set after the change of parent, so the final place does not depend on how that change treats
    // the old position.
    copy.SetPosition(CopyPlaceFor(screenPoint));
    return copy;
}

void GameItemOnScroll::OnDrag(const PointerEvent& event) {
    // Drags that go on after the tool was let go are ignored, so they cannot pull the copy off its
    // way home.
    if (!isMove || !dragItem) {
        return;
    }
    dragItem->SetPosition(CopyPlaceFor(event.position));
    if (rotateLeftRight) {
        // Comes after the move, so the direction is chosen for the tip's new place.
        SetInHandObjDir(DirectionAt(Trans().position().x));
    }
    onDragEvent.Raise();
}

void GameItemOnScroll::SetInHandObjDir(float direction) {
    // Multiplies the width kept by Take, not the present one, so repeated calls do not add up.
    // With a kept width of 0.8, direction -1 gives -0.8 however often it is set, or 0.8 with
    // inverseRotation.
    const float scale = (inverseRotation ? -direction : direction) * deafulHandObjDir_;
    dragItem->SetLocalScale(dragItem->LocalScale().WithX(scale));
}

void GameItemOnScroll::OnPointerUp(const PointerEvent&) {
    // Raised even if the press was refused; the table hears of the release only if the tool was
    // held.
    OnPlayerUnPress.Raise();
    if (isMove) {
        onPointUPEvent.Raise();
    }
}

void GameItemOnScroll::PlayAnimationItem() {
    // Without a copy, the animator found last time is used if it still exists. The sound plays in
    // any case.
    if (dragItem) {
        myAnim_ = dragItem->FindBelow<Animator>();
    }
    if (myAnim_) {
        myAnim_->SetTrigger("use");
    }
    Sfx::Play(useSound, false);
}

void GameItemOnScroll::LetGo() {
    isMove = false;
    if (rotationField) {
        rotationField->Owner().SetActive(false);
    }
}

void GameItemOnScroll::BackItemToScroll() {
    LetGo();
    if (const Ref<Animator> animator = dragItem ? dragItem->Get<Animator>() : nullptr) {
        animator->SetTrigger("BackItem");
    }
    // A hidden tool loses its copy but still starts the flight, which then has nothing to move and
    // goes on to Land. With destroyOnBack there is no flight, so Land is not reached from here.
    if (hiddenInGame || destroyOnBack) {
        DestroyCopy();
    }
    if (!destroyOnBack) {
        StartFlight();
    }
}

void GameItemOnScroll::StartFlight() {
    // Ends an earlier flight first, so that two routines do not move the same copy.
    backToScroll_.Stop();
    backToScroll_ = MiniGamesWithTable::corRunner().StartRoutine(BackItemToScrollCor());
}

Routine GameItemOnScroll::BackItemToScrollCor() {
    co_await NextFrame();
    co_await FlyToButton(false);
}

Routine GameItemOnScroll::FlyToButton(bool waitWhileHidden) {
    // The routine runs on the table's runner and may go on after the tool is gone; without a
    // button there is nowhere to fly, and Land clears up.
    if (IsAlive()) {
        // The button's position is already in world coordinates on a world canvas; otherwise it is
        // a screen point and is converted to suit the copy. It is read once, so the flight does
        // not follow a tray that scrolls.
        const Vec2 target = inWorld ? Position() : CopyPlaceFor(Position());
        const float speed = IsCopyInWorld() ? kWorldFlightSpeed : kScreenFlightSpeed;
        // Also ends when the copy is destroyed on the way. The step is scaled by the frame time,
        // so the speed does not depend on the frame rate.
        for (; dragItem && Distance(dragItem->Position(), target) > kLandingDistance; co_await NextFrame()) {
            // With waitWhileHidden, a hidden copy stays where it is and flies on once it is shown.
            if (!(waitWhileHidden && hiddenInGame)) {
                dragItem->SetPosition(MoveTowards(dragItem->Position(), target, speed * Time::Delta()));
            }
        }
    }
    Land();
}

void GameItemOnScroll::Land() {
    if (IsAlive()) {
        // Showing the button also ends the hold and destroys the copy, unless hiddenInGame still
        // keeps the tool hidden.
        HideImageOnScroll(false);
    } else {
        DestroyCopy();
    }
    MiniGamesWithTable::inst()->nextStep = false;
}

void GameItemOnScroll::HideItemInGame(bool hidden) {
    // Set first, because HideImageOnScroll and BackItemToScroll both read it.
    hiddenInGame = hidden;
    if (dragItem) {
        dragItem->SetActive(!hidden);
    }
    if (hidden) {
        // Tells listeners of a release, as the tool is taken out of the player's hand without the
        // finger being lifted.
        onPointUPEvent.Raise();
        HideImageOnScroll(true);
        isMove = false;
    } else {
        BackItemToScroll();
    }
}

void GameItemOnScroll::HideImageOnScroll(bool hidden) {
    // hiddenInGame overrides a request to show, so a flight that lands meanwhile does not bring
    // the button back.
    hidden = hidden || hiddenInGame;
    Get<UiImage>()->SetEnabled(!hidden);
    if (shadow) {
        shadow->SetActive(!hidden);
    }
    SetFill(hideImagesOnTable, hidden ? 0 : 1);
    // The two lists are opposites: while the button is hidden, the first is at fill 0 and this one
    // at 1.
    SetFill(showImagesOnTable, hidden ? 1 : 0);
    if (!hidden) {
        isMove = false;
        // The button stands for the tool again, so its copy must go or the tool would be seen
        // twice.
        DestroyCopy();
    }
}

void GameItemOnScroll::DestroyCopy() {
    // dragItem is emptied before the copy is destroyed, so a second call does nothing and a
    // running flight sees that it has nothing left to move.
    if (const Ref<SceneObject> copy = std::exchange(dragItem, nullptr)) {
        copy->Destroy();
    }
}

} // namespace wenla
