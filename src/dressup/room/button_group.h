/// The button of one category in the room's side menu.
#pragma once

#include "engine/scene/component.h"
#include "shell/save/game_type.h"

namespace wenla {

class EquippableItem;
class EquippableItemGroup;
class GameDressUp;
class ParticleEffect;
class UiImage;
class UiText;

class ButtonGroup final : public Component {
public:
    using Queue = std::vector<Ref<ButtonGroup>>;

    Ref<UiImage> groupImage;
    Ref<UiText> groupText;
    /// Lies over a closed category, and swallows its taps.
    Ref<SceneObject> btnLock;
    Ref<UiImage> blockGroupImage;
    Ref<ParticleEffect> blockParticle;
    Event<> onUnlock;

    Ref<EquippableItemGroup> myGroup;
    std::vector<Ref<EquippableItem>> groupItems;
    /// As the player reads it.
    std::string groupName;
    Ref<GameDressUp> gDU;

    /// Whether the setting under its shown name is 1.
    bool GroupIsOpen() const;

    /// A category that the story has just opened joins the queue; with none, it unlocks at once.
    void Activate(EquippableItemGroup& group, GameType gType, Queue* unlockQueue);
    void OnButtonClick();
    void UnlockButton();
    /// Opens it as the story would.
    void OpenGroup();
    void CameraZoom() const;

    static void Describe(TypeTable<ButtonGroup>& type);
};

} // namespace wenla
