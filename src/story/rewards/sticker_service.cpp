/*
 * Keeps an owned flag for each sticker id in memory and mirrors it in the device settings.
 * Initialize has to fill the list before anything else is asked: with an empty list the collection
 * counts as complete, since 0 equals 0, and no sticker can be won.
 */
#include "story/rewards/sticker_service.h"

#include "engine/core/format.h"
#include "engine/core/per_run.h"
#include "engine/device/device.h"
#include "story/rewards/achievements_config.h"

namespace wenla {

namespace {

constexpr std::string_view stickerDataPrefsKey = "Sticker_{0}";

} // namespace

void StickerData::Load() {
    // Sticker 3 is kept under "Sticker_3", and a value other than 0 counts as owned.
    available = Device::Settings().GetInt(Format(stickerDataPrefsKey, id)) != 0;
}

void StickerData::Save() const {
    Device::Settings().SetInt(Format(stickerDataPrefsKey, id), available ? 1 : 0);
}

void StickerData::Unlock() {
    available = true;
    Save();
}

StickerService& StickerService::Instance() {
    struct Own {
        Hold<StickerService> service = Hold<StickerService>::Adopt(new StickerService());
    };
    return *PerRun<Own>().service;
}

// Returns copies: calling Unlock on one would write the setting but leave this service's own list
// unchanged.
std::vector<StickerData> StickerService::GetUnavailableSticker() const {
    std::vector<StickerData> missing;
    for (const StickerData& sticker : stickers_) {
        if (!sticker.available) {
            missing.push_back(sticker);
        }
    }
    return missing;
}

void StickerService::Initialize() {
    // A second call would append every id again.
    if (!stickers_.empty()) {
        return;
    }
    for (int id = 0; id < AchievementsConfig::stickersCount; ++id) {
        stickers_.push_back({.id = id});
        stickers_.back().Load();
    }
}

std::vector<int> StickerService::GetAvailableStickers() const {
    std::vector<int> owned;
    for (const StickerData& sticker : stickers_) {
        if (sticker.available) {
            owned.push_back(sticker.id);
        }
    }
    return owned;
}

std::optional<int> StickerService::TryToUnlockSticker() {
    for (StickerData& sticker : stickers_) {
        if (!sticker.available) {
            // Marked and saved before the event, so a listener that asks whether the collection is
            // complete already sees this sticker counted.
            sticker.Unlock();
            onStickerUnlocked.Raise(sticker.id);
            return sticker.id;
        }
    }
    return std::nullopt;
}

} // namespace wenla
