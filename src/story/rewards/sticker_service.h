/// The service that keeps the sticker collection. Stickers are always won in the order of their ids.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/container.h"

#include <optional>

namespace wenla {

/// Whether the player owns one sticker.
struct StickerData {
    int id = 0;
    bool available = false;

    void Load();
    void Save() const;
    void Unlock();
};

class StickerService final : public Object, public IInitializeHook {
public:
    Event<int> onStickerUnlocked;

    /// A service of its own, made on first use and apart from the container's: the game asks the
    /// container for the one that it shares.
    static StickerService& Instance();

    void Initialize() override;

    const std::vector<StickerData>& GetAllStickers() const { return stickers_; }
    /// The ids of those owned, ascending.
    std::vector<int> GetAvailableStickers() const;
    bool AllStickersAvailable() const { return GetAvailableStickers().size() == stickers_.size(); }
    /// The id of the sticker handed out; none once the collection is complete.
    std::optional<int> TryToUnlockSticker();
    /// Those still missing, in the order of their ids.
    std::vector<StickerData> GetUnavailableSticker() const;

private:
    std::vector<StickerData> stickers_;
};

} // namespace wenla
