/*
 * Stages one girl of the show: her size, her place, her poses and the flat picture that stands in
 * for her dressed doll. CreateDollImage photographs the doll, notes where each worn item lies in
 * the picture, and then lets go of the doll's own sprites. PointsOf later turns those notes into
 * world places, so items can still be pointed at when the doll is hidden.
 */
#include "dressup/show/stage/contestant.h"

#include "dressup/doll/doll.h"
#include "dressup/show/stage/progress_bar_rate.h"
#include "dressup/wardrobe/equippable_item.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/ui_image.h"
#include "frame/util/scene_object_xts.h"
#include "shell/content/sprites/dynamic_addressable_sprite.h"
#include "shell/pictures/cash_image_doll.h"

namespace wenla {
namespace {

/// Every item hangs at the doll's feet, so its place is the middle of its nearest sprite.
Vec2 SpecialPointOf(const EquippableItem& item) {
    Ref<SpriteRenderer> nearest;
    for (const Ref<SpriteRenderer>& part : item.Owner().FindAllBelow<SpriteRenderer>()) {
        // The highest order is drawn in front. Of equal orders the first one found stays, and an
        // item without sprites falls back on its own special point.
        if (!nearest || part->order > nearest->order) {
            nearest = part;
        }
    }
    return nearest ? nearest->Bounds().Center() : item.specialPoint();
}

/// The object and all below it, depth-first.
void DropSpriteRendererSprite(SceneObject& child) {
    if (const Ref<SpriteRenderer> part = child.Get<SpriteRenderer>()) {
        part->sprite = {};
        // A loader beside the renderer is destroyed along with the sprite.
        if (const Ref<DynamicAddressableSprite> loader = child.Get<DynamicAddressableSprite>()) {
            loader->Destroy();
        }
    }
    for (const Ref<SceneObject>& below : child.Children()) {
        DropSpriteRendererSprite(*below);
    }
}

void DropSpritesFromDisplayedObjs(const Doll& doll) {
    for (const Ref<EquippableItem>& item : doll.GetDisplayedItemsList()) {
        DropSpriteRendererSprite(item->Owner());
    }
    Assets::Sweep();
}

} // namespace

void Contestant::Check(ContentCheck& check) const {
    // Strike plays a state by the name of its pose, so each pose needs an animator state of
    // exactly that name.
    for (const Pose each : EnumValues<Pose>()) {
        pose->ExpectStates(check, {EnumName(each)});
    }
}

// Narrowness runs from 0, the default layout, to 1, the small one; 0.5 lies halfway. The place is
// only stored here, so this must come before the walk that uses it.
void Contestant::SetDollSize(float narrowness) {
    dollShowPosition = Lerp(deafultDollShowPosition, smallDollShowPosition, narrowness);
    dollShowTr->SetLocalScale(Lerp(deafultDollShowScale, smallDollShowScale, narrowness));
}

void Contestant::SetPictureScale(float atWidest, float gain, float narrowness) const {
    const float size = atWidest + gain * narrowness;
    // The negative width mirrors the picture. A size of 1 with a gain of 0.2 at narrowness 0.5
    // gives -1.1 by 1.1.
    dollPicture->Owner().SetLocalScale({-size, size});
}

// The order matters: the picture and the item places are taken while the doll is still dressed and
// active, and only then are its sprites dropped and the doll hidden.
void Contestant::CreateDollImage(Doll& doll, int id) {
    SceneObjectXts::SetLayerRecursively(doll.Owner(), doll.Owner().GetLayer());
    dollSprite = Sprite::Create(cameraCutter->MakePicture(id));
    faceImg->sprite = dollSprite;
    dollPicture->sprite = dollSprite;

    const Camera& camera = *cameraCutter->cam;
    worn_.clear();
    for (const Ref<EquippableItem>& item : doll.GetDisplayedItemsList()) {
        // The viewport runs from 0 to 1, so taking off a half measures from the middle. An item at
        // 0.75, 0.5 on a sprite 4 wide and 8 high is noted at 1, 0.
        const Vec2 fromMiddle = camera.WorldToViewport(SpecialPointOf(*item)) - Vec2::All(0.5f);
        worn_.push_back({item->styleSlots, fromMiddle * dollSprite->Size()});
    }
    DropSpritesFromDisplayedObjs(doll);
    doll.Owner().SetActive(false);
}

std::vector<Vec2> Contestant::PointsOf(StyleSlots style) const {
    std::vector<Vec2> points;
    for (const WornItem& item : worn_) {
        if (Contains(item.styles, style)) {
            // The picture's matrix carries its mirroring, scale and current place, so the points
            // follow it as it moves.
            points.push_back(dollPicture->Owner().WorldMatrix().Apply(item.point));
        }
    }
    return points;
}

void Contestant::Strike(Pose next) const {
    pose->Play(std::string(EnumName(next)));
}

// Returns at once with the running tween, so the caller decides whether to wait. The walking pose
// stays after arrival until another one is struck.
Tween Contestant::WalkTo(Vec2 place, float seconds) const {
    Strike(Pose::Walk);
    return Tweens::MoveLocal(*dollShowTr, place, seconds);
}

} // namespace wenla
