/// The chooser of the older packs.
#pragma once

#include "engine/localization/term.h"
#include "engine/scene/component.h"
#include "shell/content/legacy/pack_info.h"

namespace wenla {

class GameDressUp;
class PackDownloadWindow;
class PackSelectionItem;
class UiImage;
class UiRect;
class UiText;

class PackSelection final : public Component {
public:
    // What the scene gave the built-in items' entry and where the list was meant to go; only `scroll`
    // and `posXShortMode` are read.
    Term strEmbeded;
    Ref<Sprite> sprEmbeded;
    Ref<GameDressUp> gameDressUp;
    Ref<PackDownloadWindow> packDownloadWindow;
    Ref<SceneObject> selectionRoot;
    Ref<UiRect> scroll;
    float posXShortMode = 112;

    static void SetLeft(UiRect& rect, float left);
    void SetShortMode(bool isShort) const { SetLeft(*scroll, isShort ? posXShortMode : 0); }
    void SetActive(bool active) const;
    /// A pack that is not loaded cannot be chosen.
    static void OnItemClick(const PackSelectionItem& item);
    /// None stands for the built-in items, and changes nothing.
    static void SwitchToPack(const Ref<PackInfo>& pack);
    /// Its list is made in the scene, not here.
    void CreateSelectionList() {}

    static void Describe(TypeTable<PackSelection>& type);
};

class PackSelectionItem final : public Component, public IPackInfoConfirmable {
public:
    Ref<UiText> txtName;
    Ref<UiImage> btnImage;
    Ref<PackInfo> packInfo;
    /// The chooser it belongs to; a click asks the chooser's rules, which need no instance.
    Ref<PackSelection> packSelection;
    float DownloadStatus = 0;

    void OnClick() const { PackSelection::OnItemClick(*this); }
    /// What its text shows.
    std::string DispName() const;
    void SetDispName(const std::string& name) const;
    /// What its picture shows.
    Ref<Sprite> DispSprite() const;
    void SetDispSprite(Ref<Sprite> sprite) const;
    void ConfirmAboutChanges(PackInfo& pack) override { DownloadStatus = pack.GetDownloadProgress(); }

    static void Describe(TypeTable<PackSelectionItem>& type);

private:
    void OnDestroyed() override;
};

} // namespace wenla
