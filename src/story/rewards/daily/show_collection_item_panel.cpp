/*
 * Presents a picture as a sequence driven by tween completions: it flies from the box to its place
 * while the glow fades in, then the button appears, and a press shrinks the picture and reports
 * the end. showEnd_ holds one callback for the whole sequence, so a presentation has to end before
 * the next begins.
 */
#include "story/rewards/daily/show_collection_item_panel.h"

#include "engine/content/catalogue.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

namespace {

constexpr float kFlightSeconds = 2;
constexpr float kButtonSeconds = 1;
/// Of the place's own scale.
constexpr float kPictureScale = 0.7f;

} // namespace

void ShowCollectionItemPanel::Describe(TypeTable<ShowCollectionItemPanel>& type) {
    type.Required("collectionItemImage", &ShowCollectionItemPanel::collectionItemImage)
        .Required("itemShowPlace", &ShowCollectionItemPanel::itemShowPlace)
        .Required("endButton", &ShowCollectionItemPanel::endButton)
        .Required("radialGold", &ShowCollectionItemPanel::radialGold);
}

void ShowCollectionItemPanel::ShowCollectionItem(const Address<Sprite>& sprite, Vec2 boxPosition,
                                                 Callback<> onEnd) {
    showEnd_ = std::move(onEnd);
    endButton->Owner().SetActive(false);
    // White with no alpha, so that the fade below starts from nothing.
    radialGold->SetColor({1, 1, 1, 0});
    radialGold->Owner().SetActive(true);
    Owner().SetActive(true);

    SceneObject& picture = collectionItemImage->Owner();
    // The flight does not wait for this load, and a failed one leaves the image as it was.
    const auto show = [this](const AssetLoad<Sprite>& load) {
        if (load.Succeeded()) {
            collectionItemImage->sprite = load.Result();
        }
    };
    Catalogue::Load(sprite).Then({*this, show});
    picture.SetLocalScale({});
    picture.SetPosition(boxPosition);
    Tweens::Fade(*radialGold, 1, kFlightSeconds);
    // A place scaled to 2 gives a picture scaled to 1.4.
    Tweens::Scale(picture, itemShowPlace->LocalScale() * kPictureScale, kFlightSeconds)
        .WithEase(Ease::OutBounce);
    // Scaling and moving take equally long, so one completion is enough to bring up the button.
    Tweens::Move(picture, itemShowPlace->Position(), kFlightSeconds)
        .OnComplete(*this, &ShowCollectionItemPanel::ShowEndButton);
}

void ShowCollectionItemPanel::ShowEndButton() {
    SceneObject& button = endButton->Owner();
    button.SetLocalScale({});
    button.SetActive(true);
    endButton->onClick.AddOnce(*this, &ShowCollectionItemPanel::PressButtonEnd);
    Tweens::Scale(button, 1, kButtonSeconds).WithEase(Ease::OutBounce);
}

void ShowCollectionItemPanel::PressButtonEnd() {
    endButton->onClick.RemoveAll();
    endButton->Owner().SetActive(false);
    Tweens::Fade(*radialGold, 0, kFlightSeconds);
    // The panel stays active until the picture has shrunk, and is hidden before the callback runs,
    // so whatever follows starts with the panel gone.
    Tweens::Scale(collectionItemImage->Owner(), 0, kFlightSeconds).OnComplete(*this, [this] {
        radialGold->Owner().SetActive(false);
        Owner().SetActive(false);
        showEnd_();
    });
}

} // namespace wenla
