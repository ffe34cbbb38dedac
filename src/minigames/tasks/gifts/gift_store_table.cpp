/*
 * Builds up the wrapped present from the tools dropped on the table. `AddItemOnTable` checks the
 * tool against the store's stage list, offers a button for each graphic if there are several, and
 * then acts on the counter `nowNeedItemNumber`. Both a clicked button and a tool with a single
 * graphic end in `CreateElement`, which replaces pictures in the same slots and puts the panel
 * away. `boxElements` holds the pictures that count as being on the table, and the store's shared
 * instance must exist before a tool arrives.
 */
#include "minigames/tasks/gifts/gift_store_table.h"

#include "dressup/wardrobe/equippable_item.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/tasks/gifts/box.h"
#include "minigames/tasks/gifts/gift_store.h"

#include <algorithm>

namespace wenla {

namespace {

/// The counter, once that tool has been accepted.
enum class Brought { Box = 1, Filler, Present, Lid, Card, Bow };

constexpr float kPanelHideSeconds = 0.5f;
constexpr float kExitSeconds = 1;

constexpr float kResultDelaySeconds = 1;
constexpr float kResultHeight = 300;
constexpr float kResultGrowth = 0.3f;
constexpr float kRiseSpeed = 200;

bool ShareASlot(const SceneObject& first, const SceneObject& second) {
    const Ref<EquippableItem> one = first.Get<EquippableItem>();
    const Ref<EquippableItem> other = second.Get<EquippableItem>();
    // An object without an EquippableItem shares no slot, so it neither pushes out a picture nor
    // is pushed out.
    return one && other && std::any_of(one->neededSlots.begin(), one->neededSlots.end(), [&](Slot slot) {
               return Contains(other->neededSlots, slot);
           });
}

void TakeAway(SceneObject& picture) {
    if (const Ref<Animator> animator = picture.Get<Animator>()) {
        animator->SetTrigger("Exit");
        // The object stays for its exit animation; without an animator there is nothing to wait
        // for.
        picture.DestroyAfter(kExitSeconds);
    } else {
        picture.Destroy();
    }
}

} // namespace

void GiftStoreTable::Describe(TypeTable<GiftStoreTable>& type) {
    using Self = GiftStoreTable;
    type.Required("PanelChoose", &Self::PanelChoose)
        .Required("itemFromPanelChoose", &Self::itemFromPanelChoose)
        .Required("tableTransform", &Self::tableTransform)
        .Required("particleWin", &Self::particleWin)
        .Field("testText", &Self::testText)
        .Field("boxElements", &Self::boxElements)
        .Field("countItemOnOneWindow", &Self::countItemOnOneWindow)
        .State("nowNeedItemNumber", &Self::nowNeedItemNumber)
        .Operation("AddItemOnTable", &Self::AddItemOnTable)
        .Operation("AddNeedNumber", &Self::AddNeedNumber)
        .Operation("ClearButtons", &Self::ClearButtons);
}

void GiftStoreTable::Validate(ContentCheck& check) const {
    // `AddItemOnTable` takes a remainder by this number, and 0 would be a division by zero.
    check.Expect(countItemOnOneWindow > 0, "countItemOnOneWindow must be above 0");
    check.Expect(itemFromPanelChoose->Get<Button>() && itemFromPanelChoose->Get<UiImage>(),
                 "itemFromPanelChoose needs a Button and a UiImage");
    const Ref<Animator> animator = PanelChoose->Get<Animator>();
    if (check.Expect(static_cast<bool>(animator), "PanelChoose needs an Animator")) {
        animator->ExpectParameters(check, {"Show", "Hide"});
    }
}

void GiftStoreTable::AddItemOnTable(GameItemOnScroll& tool) {
    if (tool.whalet) {
        return;
    }
    const bool accepted = Accept(tool);
    // The old choices go before new ones are added, or a repeated tool would show its choices
    // twice.
    ClearButtons();
    if (Count(tool.graphics) > 1) {
        for (const GraphicsForScene& graphic : tool.graphics) {
            AddButton(graphic);
        }
    }
    if (accepted) {
        Use(tool);
    }
    if (nowNeedItemNumber % countItemOnOneWindow == 0) {
        GiftStore::giftStoreInstance->nextWindow->SetActive(true);
    }
}

bool GiftStoreTable::Accept(const GameItemOnScroll& tool) {
    const std::vector<CuringPart>& stages = GiftStore::giftStoreInstance->cureSequence;
    const auto isOfStage = [&](int index) {
        return HasIndex(stages, index) && stages[index].sequenceDropID.id == tool.SequenceID();
    };
    if (isOfStage(nowNeedItemNumber)) {
        AddNeedNumber();
    }
    // Compares with the stage before the counter, which covers both a new tool and a repeat. At
    // counter 2, the tool of stage 2 raises it to 3 and then matches stage 2; the tool of stage 1
    // leaves it at 2 and matches stage 1. At counter 0 the index is -1, which `HasIndex` refuses.
    return isOfStage(nowNeedItemNumber - 1);
}

void GiftStoreTable::AddNeedNumber() {
    GiftStore::giftStoreInstance->GoToStage(++nowNeedItemNumber);
    if (testText) {
        testText->SetText(std::to_string(nowNeedItemNumber));
    }
}

void GiftStoreTable::Use(const GameItemOnScroll& tool) {
    // The counter is already raised here, so the tool of stage 0 arrives as 1, the box. The
    // store's stages must keep the order of the enum.
    const auto brought = static_cast<Brought>(nowNeedItemNumber);
    switch (brought) {
    case Brought::Lid:
        CloseBox();
        // A lid needs the panel too, after the box has been closed.
        [[fallthrough]];
    case Brought::Box:
        ShowPanel();
        break;
    case Brought::Filler:
    case Brought::Card:
    case Brought::Bow:
        if (Count(tool.graphics) == 1) {
            CreateElement(tool.graphics.front());
        }
        break;
    case Brought::Present:
        break;
    }
    // The bow may be brought again as the last accepted tool, but the table must rise only once.
    if (brought == Brought::Bow && !std::exchange(resultShown_, true)) {
        StartRoutine(ShowResult());
    }
}

void GiftStoreTable::AddButton(const GraphicsForScene& graphic) {
    SceneObject& button = World::Instantiate(*itemFromPanelChoose, *itemFromPanelChoose->Parent());
    // `Validate` demands an image on the template itself, so the list has a last element even when
    // there is none below.
    button.FindAllBelow<UiImage>(Search::IncludeInactive).back()->sprite = graphic.spriteForChoosePanel;
    // The graphic is captured by value, because the click comes later and must not depend on the
    // tool's own list.
    button.Get<Button>()->onClick.Add(*this, [this, graphic] { CreateElement(graphic); });
    button.SetActive(true);
    buttons_.emplace_back(button);
}

void GiftStoreTable::ClearButtons() {
    for (const Ref<SceneObject>& button : std::exchange(buttons_, {})) {
        button->SetActive(false);
        button->Destroy();
    }
}

void GiftStoreTable::ShowPanel() {
    // Afresh: it may still be sinking, or hold a trigger from a picture that was placed without it.
    panelHiding_.Stop();
    PanelChoose->SetActive(false);
    PanelChoose->SetActive(true);
    const Ref<Animator> animator = PanelChoose->Get<Animator>();
    animator->ResetTrigger("Hide");
    animator->SetTrigger("Show");
}

void GiftStoreTable::CloseBox() {
    // The loop walks the old list while the member starts empty, so boxes can be put back during
    // the loop. When the lid is brought again, pictures without a Box that were placed since the
    // last closing go as well.
    for (const Ref<SceneObject>& picture : std::exchange(boxElements, {})) {
        if (const Ref<Box> box = picture->Get<Box>()) {
            box->CloseBox();
            boxElements.push_back(picture);
        } else {
            picture->Destroy();
        }
    }
    Owner().SetSiblingIndex(1);
    GiftStore::giftStoreInstance->presentsPatrent->SetSiblingIndex(0);
}

void GiftStoreTable::CreateElement(const GraphicsForScene& graphic) {
    // Must come before the new picture joins `boxElements`, or that picture would share its slots
    // with itself and be taken away at once.
    CheckSlots(*graphic.objForScene);
    SceneObject& picture = World::Instantiate(*graphic.objForScene, *tableTransform);
    picture.SetActive(true);
    Log::Info("{0} is on the table at {1}", picture.Name(), picture.LocalPosition());
    boxElements.emplace_back(picture);
    if (const Ref<Box> box = picture.Get<Box>()) {
        GiftStore::giftStoreInstance->box = box;
    }
    PanelChoose->Get<Animator>()->SetTrigger("Hide");
    // A timer left from an earlier picture would switch the panel off too early, so only the
    // newest one runs.
    panelHiding_.Stop();
    panelHiding_ = CallAfter(kPanelHideSeconds, {*this, [this] { PanelChoose->SetActive(false); }});
    // Kept last: after a click, `graphic` refers to the copy held for the button's handler, and it
    // should not be read once the buttons are destroyed.
    ClearButtons();
}

void GiftStoreTable::CheckSlots(const SceneObject& item) {
    // Walks a copy, because RemoveFirst changes `boxElements` inside the loop. A picture leaves
    // the list at once, even while its exit animation still plays.
    for (const Ref<SceneObject>& picture : std::vector(boxElements)) {
        if (ShareASlot(item, *picture)) {
            TakeAway(*picture);
            RemoveFirst(boxElements, picture);
        }
    }
}

Routine GiftStoreTable::ShowResult() {
    co_await Seconds(kResultDelaySeconds);
    SceneObject& table = *tableTransform;
    const Vec2 place{table.LocalPosition().x, kResultHeight};
    // Taken once, before the loop, so the goal does not grow along with the table.
    const Vec2 scale = table.LocalScale() + Vec2::All(kResultGrowth);
    particleWin->SetActive(true);
    // Place and scale move at their own speeds, and the loop runs until both are exactly on
    // target. From a height of 0 the rise takes 300 / 200 = 1.5 seconds, while the growth of 0.3
    // on both axes, about 0.42 in length, is done after 0.42 seconds.
    for (; table.LocalPosition() != place || table.LocalScale() != scale; co_await NextFrame()) {
        table.SetLocalPosition(MoveTowards(table.LocalPosition(), place, kRiseSpeed * Time::Delta()));
        table.SetLocalScale(MoveTowards(table.LocalScale(), scale, Time::Delta()));
    }
}

} // namespace wenla
