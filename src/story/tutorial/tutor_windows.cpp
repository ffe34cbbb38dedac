/*
 * Runs three pieces of the tutorials that share no state with each other. The take-off window
 * plays one timed routine from its start: it waits, finds the row to point at, stretches a line to
 * it and then offers the close button. The background hint begins with StartHelp and follows the
 * button frame by frame until the selector's open event reaches Opened, which clears the flag that
 * the routine watches. The picture loader works once, at its start, and leaves its image as it was
 * when the saved file cannot be used.
 */
#include "story/tutorial/tutor_windows.h"

#include "dressup/panels/background_selector.h"
#include "dressup/quests/panel_style_show.h"
#include "dressup/room/item_button.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"
#include "shell/pictures/cash_image_doll.h"
#include "story/tutorial/tuto_part_press_button.h"

#include <cmath>

namespace wenla {

namespace {

/// Interface units a second.
constexpr float kLineSpeed = 600;
// Added to the row's position before any conversion, so it is in the units of Position() and not
// in the panel's own.
constexpr Vec2 kTargetNudge{-10, -10};
constexpr float kDegreesPerRadian = 57.29578f;
/// The rival's picture.
constexpr int kRivalPicture = 1;

} // namespace

void FakeUnequipPanel::Describe(TypeTable<FakeUnequipPanel>& type) {
    type.Base<WindowsManager>()
        .Required("panelStyleShow", &FakeUnequipPanel::panelStyleShow)
        .Field("lines", &FakeUnequipPanel::lines)
        .Required("fackeItem", &FakeUnequipPanel::fackeItem)
        .Field("closeButton", &FakeUnequipPanel::closeButton)
        .Required("tutPB", &FakeUnequipPanel::tutPB)
        .Field("strechedlineHead", &FakeUnequipPanel::strechedlineHead)
        .Required("strachedLine", &FakeUnequipPanel::strachedLine)
        .Required("strachedLineParent", &FakeUnequipPanel::strachedLineParent)
        .Operation("Hide", &FakeUnequipPanel::Hide);
}

void FakeUnequipPanel::Init() {
    panelStyleShow->ActivatePanel(fackeItem->styleSlots);
    StartRoutine(Teach());
}

Routine FakeUnequipPanel::Teach() {
    co_await Seconds(1);
    if (lines) {
        lines->SetActive(true);
    }
    co_await Seconds(2);
    // Looked up only after the waits, when the lesson has had time to choose its row. A gap
    // anywhere in the chain from the row to its styleColors leads to the warning, not to a null
    // access.
    const Ref<Button> row = tutPB->originalButton;
    const Ref<ItemButton> item = row ? row->Owner().FindAbove<ItemButton>() : nullptr;
    if (!item || !item->styleColors) {
        // The lesson has found no row yet: there is nothing to point at.
        Log::Warning("FakeUnequipPanel - no row to point at");
    } else {
        const Vec2 target = item->styleColors->Position() + kTargetNudge;
        const Vec2 pivot = strachedLineParent->Position();
        // The length is measured in this panel's own space, because it is added to the line's
        // width; the angle below is taken from the unconverted positions.
        const Vec2 from = Owner().ToLocal(pivot);
        const Vec2 to = Owner().ToLocal(target);
        const float addLength = Distance(from, to);
        Log::Info("FakeUnequipPanel - the line grows by {}", addLength);
        const Vec2 toward = target - pivot;
        strachedLineParent->Owner().SetLocalRotation(std::atan2(toward.y, toward.x) * kDegreesPerRadian);
        const Vec2 goal{addLength + strachedLine->Width(), strachedLine->Height()};
        strachedLineParent->Owner().SetActive(true);
        while (true) {
            const Vec2 size{strachedLine->Width(), strachedLine->Height()};
            const Vec2 apart = goal - size;
            // MoveTowards never passes the goal, so the last step lands on it and this test ends
            // the loop.
            if (apart.x * apart.x + apart.y * apart.y < 1e-10f) {
                break;
            }
            strachedLine->SetSize(MoveTowards(size, goal, kLineSpeed * Time::Delta()));
            co_await NextFrame();
        }
    }
    co_await Seconds(1);
    // Reached with or without a row, so the close button appears even when no line was drawn.
    if (closeButton) {
        closeButton->SetActive(true);
    }
}

void TutorLoadDollImage::Describe(TypeTable<TutorLoadDollImage>& type) {
    type.Required("parentImage", &TutorLoadDollImage::parentImage);
}

void TutorLoadDollImage::OnStart() {
    const std::string file = CashImageDoll::FileNameFor(kRivalPicture);
    const std::optional<std::string> bytes = Device::Files().Read(file);
    // A missing file passes without a log; only bytes that cannot be decoded are reported.
    if (!bytes) {
        return;
    }
    std::optional<Bitmap> picture = DecodeBitmap(*bytes);
    if (!picture) {
        Log::Warning("The picture {} cannot be read", file);
        return;
    }
    parentImage->sprite = Sprite::Create(Texture::Create(std::move(*picture)));
}

void BackGroundChooseHelper::Describe(TypeTable<BackGroundChooseHelper>& type) {
    type.State("isActive", &BackGroundChooseHelper::isActive)
        .Required("backGroundBtn", &BackGroundChooseHelper::backGroundBtn)
        .Required("backgroundSelector", &BackGroundChooseHelper::backgroundSelector)
        .Required("popup", &BackGroundChooseHelper::popup)
        .Required("showPressHand", &BackGroundChooseHelper::showPressHand)
        .Operation("StartHelp", &BackGroundChooseHelper::StartHelp);
}

void BackGroundChooseHelper::StartHelp() {
    showPressHand->SetActive(true);
    backgroundSelector->InitBackgroundButtons();
    isActive = true;
    Owner().SetActive(true);
    // Lifted under this object, the button is drawn above the popup.
    backgroundBtnParent = backGroundBtn->Parent();
    // The old parent must be noted before this line, since Parent() would afterwards give this
    // object and Opened could not put the button back.
    backGroundBtn->SetParent(Owner());
    popup->ShowWindow(true, {}, true, {});
    backgroundSelector->onBackgroundPanelOpen.AddOnce(*this, &BackGroundChooseHelper::Opened);
    showPressHand->SetPosition(backGroundBtn->Position());
    StartRoutine(Follow());
}

Routine BackGroundChooseHelper::Follow() {
    while (true) {
        // The button no longer moves with its old parent, so its place is copied from there each
        // frame.
        if (backgroundBtnParent) {
            backGroundBtn->SetPosition(backgroundBtnParent->Position());
        }
        if (!isActive) {
            co_return;
        }
        showPressHand->SetPosition(backGroundBtn->Position());
        co_await NextFrame();
    }
}

void BackGroundChooseHelper::Opened() {
    isActive = false;
    showPressHand->SetActive(false);
    if (backgroundBtnParent) {
        backGroundBtn->SetParent(backgroundBtnParent);
    }
    backgroundSelector->onBackgroundPanelOpen.Remove(*this);
    // Switching the owner off is left to the popup's callback, while the flag, the hand and the
    // button's parent are settled at once.
    popup->ShowWindow(false, {}, true, {*this, [this] { Owner().SetActive(false); }});
}

} // namespace wenla
