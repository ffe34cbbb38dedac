/// Takes a picture of an item that has no icon, with a camera out of the player's view.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class CameraCutterImage;
class EquippableItem;
class Texture;

class ConverterItemsToImage final : public Component {
public:
    Ref<SceneObject> placeForSpawn;
    Ref<CameraCutterImage> cameraCutterImage;
    /// The camera's size, for each unit of the item's.
    float offset = 1;

    /// The picture comes three frames later, unless another is asked for first.
    void GetPictureItem(const EquippableItem& item, Callback<Ref<Texture>> OnComplited);
    /// The same, of whatever is in front of the camera.
    void MakePicture(Callback<Ref<Texture>> OnComplited);

    static void Describe(TypeTable<ConverterItemsToImage>& type);

private:
    struct Measure {
        Vec2 largest;
        Vec2 centers;
        int count = 0;

        void CheckBounds(const SceneObject& object);
    };

    void Frame(const SceneObject& item) const;
    void RemoveItem();
    Routine Photograph(Callback<Ref<Texture>> OnComplited);

    Ref<SceneObject> myItem_;
    TaskHandle cor_;
};

} // namespace wenla
