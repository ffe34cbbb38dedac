/*
 * Copies an item to a spot in front of a camera, sizes the camera from the copy's colliders and
 * hands back the photograph some frames later. GetPictureItem does the framing through
 * CheckBounds, then MakePicture runs Photograph as a routine. One routine and one set of copies
 * exist at a time, so a new request replaces the one under way, whose callback is then not called.
 */
#include "dressup/panels/converter_items_to_image.h"

#include "dressup/wardrobe/equippable_item.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "shell/pictures/cash_image_doll.h"

namespace wenla {

void ConverterItemsToImage::Describe(TypeTable<ConverterItemsToImage>& type) {
    type.Required("placeForSpawn", &ConverterItemsToImage::placeForSpawn)
        .Required("cameraCutterImage", &ConverterItemsToImage::cameraCutterImage)
        .Field("offset", &ConverterItemsToImage::offset);
}

void ConverterItemsToImage::GetPictureItem(const EquippableItem& item, Callback<Ref<Texture>> OnComplited) {
    // A stopped routine never reaches its own clean-up, so copies from an earlier request are
    // cleared here.
    RemoveShowedObjects();
    myItem = World::Instantiate(item.Owner(), placeForSpawn);
    showedObjects.push_back(myItem);

    maxWidth = 0;
    maxHeight = 0;
    avgPos = {};
    count = 0;
    CheckBounds(*myItem);
    for (const Ref<SceneObject>& child : myItem->Children()) {
        CheckBounds(*child);
    }
    maxWidth *= offset;
    maxHeight *= offset;
    // The size comes from the largest single collider, not from the span of all of them, and the
    // position is the mean of their centres. Colliders of 2 by 3 at (0, 0) and 1 by 4 at (2, 0),
    // with an offset of 1.5, give a size of 6 and a position of (1, 0).
    cameraCutterImage->cam->size = Max(maxWidth, maxHeight);
    // Without colliders the mean would divide by zero.
    if (count > 0) {
        cameraCutterImage->SetPosition(avgPos / static_cast<float>(count));
    }
    MakePicture(std::move(OnComplited));
}

void ConverterItemsToImage::MakePicture(Callback<Ref<Texture>> OnComplited) {
    cor_.Stop();
    cor_ = StartRoutine(Photograph(std::move(OnComplited)));
}

// The callback is taken by value because the routine outlives the call that started it.
Routine ConverterItemsToImage::Photograph(Callback<Ref<Texture>> OnComplited) {
    co_await NextFrame();
    const Ref<Texture> picture = cameraCutterImage->MakePicture(0);
    co_await NextFrame();
    RemoveShowedObjects();
    co_await NextFrame();
    OnComplited(picture);
}

void ConverterItemsToImage::RemoveShowedObjects() {
    for (const Ref<SceneObject>& copy : std::exchange(showedObjects, {})) {
        if (copy) {
            copy->Destroy();
        }
    }
}

// An object counts once at most: its polygon collider is preferred and its box is used only when
// there is no polygon.
void ConverterItemsToImage::CheckBounds(const SceneObject& object) {
    Ref<Collider> collider = object.Get<PolygonCollider>();
    if (!collider) {
        collider = object.Get<BoxCollider>();
    }
    if (!collider) {
        return;
    }
    const Rect bounds = collider->Bounds();
    ++count;
    avgPos += bounds.Center();
    maxWidth = Max(maxWidth, bounds.Width());
    maxHeight = Max(maxHeight, bounds.Height());
}

Ref<Sprite> ConverterItemsToImage::CreateItemImage(int id, const CameraCutterImage& cutter) {
    return Sprite::Create(cutter.MakePicture(id));
}

Ref<Texture> ConverterItemsToImage::GetTextureImage(int id, const CameraCutterImage& cutter) {
    return cutter.MakePicture(id);
}

} // namespace wenla
