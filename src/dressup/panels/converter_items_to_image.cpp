#include "dressup/panels/converter_items_to_image.h"

#include "dressup/wardrobe/equippable_item.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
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
    RemoveItem();
    myItem_ = World::Instantiate(item.Owner(), placeForSpawn);
    MakePicture(std::move(OnComplited));
}

void ConverterItemsToImage::MakePicture(Callback<Ref<Texture>> OnComplited) {
    cor_.Stop();
    cor_ = StartRoutine(Photograph(std::move(OnComplited)));
}

Routine ConverterItemsToImage::Photograph(Callback<Ref<Texture>> OnComplited) {
    // The colliders follow the sprites, which arrive as the copy starts.
    co_await NextFrame();
    if (myItem_) {
        Frame(*myItem_);
    }
    const Ref<Texture> picture = cameraCutterImage->MakePicture(0);
    co_await NextFrame();
    RemoveItem();
    co_await NextFrame();
    OnComplited(picture);
}

void ConverterItemsToImage::RemoveItem() {
    if (myItem_) {
        std::exchange(myItem_, {})->Destroy();
    }
}

void ConverterItemsToImage::Frame(const SceneObject& item) const {
    Measure measure;
    measure.CheckBounds(item);
    for (const Ref<SceneObject>& child : item.Children()) {
        measure.CheckBounds(*child);
    }
    if (measure.count > 0) {
        cameraCutterImage->cam->size = Max(measure.largest.x, measure.largest.y) * offset;
        cameraCutterImage->SetPosition(measure.centers / static_cast<float>(measure.count));
    }
}

void ConverterItemsToImage::Measure::CheckBounds(const SceneObject& object) {
    Ref<Collider> collider = object.Get<PolygonCollider>();
    if (!collider) {
        collider = object.Get<BoxCollider>();
    }
    if (collider) {
        const Rect bounds = collider->Bounds();
        largest = {Max(largest.x, bounds.Width()), Max(largest.y, bounds.Height())};
        centers += bounds.Center();
        ++count;
    }
}

} // namespace wenla
