/// Presents a new sticker over the whole screen, until the player puts it away.
#pragma once

#include "engine/assets/address.h"
#include "engine/scene/component.h"

namespace wenla {

class Button;
class Sprite;
class UiImage;

class ShowCollectionItemPanel final : public Component {
public:
    Ref<UiImage> collectionItemImage;
    /// Where the picture settles, and how large it grows.
    Ref<SceneObject> itemShowPlace;
    Ref<Button> endButton;
    Ref<UiImage> radialGold;

    /// The image keeps the sprite that it has until that one is on the device.
    void ShowCollectionItem(const Address<Sprite>& sprite, Vec2 boxPosition, Callback<> onEnd);
    void PressButtonEnd();

    static void Describe(TypeTable<ShowCollectionItemPanel>& type);

private:
    void ShowEndButton();

    Callback<> showEnd_;
};

} // namespace wenla
