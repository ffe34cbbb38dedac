/// The strip of collected stickers in the reward room.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "story/rewards/room/i_reward_in_room.h"

namespace wenla {

class ScrollView;
class StickerService;
class StickersPack;
class UiImage;
struct Sticker;

using OnRewardTapped = Callback<const IRewardInRoom&>;

/// One sticker of the strip.
class StickerOnScroll final : public Component, public IClickHandler, public IRewardInRoom {
public:
    Ref<UiImage> icon;
    /// The tint of a new sticker before it is revealed.
    Color hiddenColor;
    /// While its colours appear.
    bool inAnimation = false;

    void Init(const Sticker& sticker, OnRewardTapped onClick);
    void Conceal() const;
    /// `onComplete` runs as the colours begin to appear.
    void Reveal(const Callback<>& onComplete);

    std::string GetDescription() const override { return {}; }
    Ref<Sprite> GetIcon() const override;

    static void Describe(TypeTable<StickerOnScroll>& type);

private:
    void OnPointerClick(const PointerEvent&) override { onStickerClicked_(*this); }

    OnRewardTapped onStickerClicked_;
};

class StickerPanel final : public Component {
public:
    Ref<StickersPack> stickerPack;
    Ref<StickerOnScroll> stickerTemplate;
    // Shown while it is open. The content's pivot must be at its right end.
    Ref<ScrollView> scroll;
    Ref<SceneObject> closeButton;
    // Shown while it is closed.
    Ref<SceneObject> hiddenScroll;
    Ref<SceneObject> openButton;

    std::vector<Ref<StickerOnScroll>> stickers;

    void Init(OnRewardTapped onClick) { onStickerClick_ = std::move(onClick); }
    void ShowPanel(bool active) const;
    /// Adds it at the end, scrolls there and reveals it.
    void UnlockSticker(int id, Callback<> onComplete);

    static void Describe(TypeTable<StickerPanel>& type);

private:
    void OnStart() override { FillPanel(); }
    void FillPanel();
    StickerOnScroll& CreateEntry(int id);
    void ShowStickerDescription(const IRewardInRoom& sticker) const { onStickerClick_(sticker); }

    OnRewardTapped onStickerClick_;
    Ref<StickerService> stickerService_;
};

} // namespace wenla
