/*
 * Turns the sprite that belongs to a known icon name into PNG bytes. The lookup walks a small
 * table, loads the sprite and fits it into a square before encoding.
 */
#include "hosts/common/notification_icons.h"

#include "engine/assets/assets.h"
#include "engine/core/maths.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/sprite.h"

namespace wenla {

namespace {

struct IconPicture {
    std::string_view name;
    std::string_view sprite;
    int side;
    /// Of the side, clear on each edge.
    float margin;
};

constexpr IconPicture kIcons[] = {
    {"iconpushlarge", "common/app_icon", 192, 0},
    {"iconpushsmall", "common/icons#heart", 96, 0.12f},
};

/// The whole picture, as large as fits, in the middle of a clear square.
Bitmap Squared(const Bitmap& picture, const IconPicture& icon) {
    // The margin is taken from both edges: 96 with 0.12 leaves 72.96. A picture of 200 by 100 is
    // then scaled by 0.3648 to 73 by 36, and pasted at 11, 30.
    const float room = static_cast<float>(icon.side) * (1 - 2 * icon.margin);
    const float scale =
        Min(room / static_cast<float>(picture.Width()), room / static_cast<float>(picture.Height()));
    // At least one pixel each way, since a very long, thin picture could round to nothing.
    const Bitmap fitted = picture.Scaled(Max(1, RoundToInt(static_cast<float>(picture.Width()) * scale)),
                                         Max(1, RoundToInt(static_cast<float>(picture.Height()) * scale)));
    Bitmap square(icon.side, icon.side);
    square.Paste(fitted, (icon.side - fitted.Width()) / 2, (icon.side - fitted.Height()) / 2);
    return square;
}

} // namespace

std::optional<std::string> NotificationIconPng(std::string_view name) {
    for (const IconPicture& icon : kIcons) {
        if (icon.name != name) {
            continue;
        }
        const Ref<Sprite> sprite = Assets::Load<Sprite>(std::string(icon.sprite));
        if (!sprite) {
            return std::nullopt;
        }
        return EncodePng(Squared(sprite->ReadPixels(), icon));
    }
    return std::nullopt;
}

} // namespace wenla
