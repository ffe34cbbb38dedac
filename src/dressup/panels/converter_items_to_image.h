/// Takes a picture of an item that has no icon, with a camera out of the player's view.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class CameraCutterImage;
class EquippableItem;
class Sprite;
class Texture;

/// The camera is framed to the colliders of the copy's own object and of its children. A copy that has
/// none leaves the camera where it was, with nothing in sight.
class ConverterItemsToImage final : public Component {
public:
    Ref<SceneObject> placeForSpawn;
    Ref<CameraCutterImage> cameraCutterImage;
    /// The camera's size, for each unit of the item's.
    float offset = 1;

    Ref<SceneObject> myItem;
    /// The copies for the picture under way.
    std::vector<Ref<SceneObject>> showedObjects;
    float maxWidth = 0;
    float maxHeight = 0;
    Vec2 avgPos;
    int count = 0;

    /// The picture comes three frames later, unless another is asked for first.
    void GetPictureItem(const EquippableItem& item, Callback<Ref<Texture>> OnComplited);
    /// The same, of whatever is in front of the camera.
    void MakePicture(Callback<Ref<Texture>> OnComplited);
    void CheckBounds(const SceneObject& object);
    static Ref<Sprite> CreateItemImage(int id, const CameraCutterImage& cutter);
    static Ref<Texture> GetTextureImage(int id, const CameraCutterImage& cutter);

    static void Describe(TypeTable<ConverterItemsToImage>& type);

private:
    void RemoveShowedObjects();
    Routine Photograph(Callback<Ref<Texture>> OnComplited);

    TaskHandle cor_;
};

} // namespace wenla
