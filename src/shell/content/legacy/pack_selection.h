/// The chooser of the older packs.
#pragma once

#include "engine/scene/component.h"
#include "shell/content/legacy/pack_info.h"

namespace wenla {

class PackSelectionItem;
class UiImage;
class UiRect;
class UiText;

class PackSelection final : public Component {
public:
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
