/*
 * Reads the sound list from its JSON resource and attaches a clip to each entry.
 */
#include "frame/sound/sound_item.h"

#include "engine/audio/sound_clip.h"
#include "frame/util/json_resource.h"

namespace wenla {

void SoundItem::Describe(TypeTable<SoundItem>& type) {
    type.Field("Id", &SoundItem::Id)
        .Field("Volume", &SoundItem::Volume)
        .Field("FilePath", &SoundItem::FilePath);
}

std::vector<SoundItem> SoundConfigManager::Load() {
    using Items = std::vector<SoundItem>;
    Items items = ReadJsonResource<Items>("Sounds/SoundCfg").value_or(Items());
    for (SoundItem& item : items) {
        // A FilePath of "ui/tap" is loaded from "Sounds/ui/tap". An item stays listed even if its
        // clip is null; SoundService::Play then skips it.
        item.clip = Assets::Load<SoundClip>("Sounds/" + item.FilePath);
    }
    return items;
}

} // namespace wenla
