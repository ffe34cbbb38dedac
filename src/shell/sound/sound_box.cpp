/*
 * Finds an object's sounds by the name of their clip and plays them through `Sfx`. The search
 * covers the sources listed in the data and those gathered at the start; clips can also come from
 * the sound manager.
 */
#include "shell/sound/sound_box.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/device/device.h"
#include "engine/types/type_table.h"
#include "shell/sound/sfx.h"

namespace wenla {

Ref<SoundEmitter> FindSourceOf(const std::vector<Ref<SoundEmitter>>& sources, std::string_view clipName) {
    for (const Ref<SoundEmitter>& source : sources) {
        // Empty entries and sources without a clip are passed over.
        if (source && source->clip && source->clip->Name() == clipName) {
            return source;
        }
    }
    return nullptr;
}

Ref<SoundClip> FindClipNamed(const std::vector<Ref<SoundClip>>& clips, std::string_view name) {
    for (const Ref<SoundClip>& clip : clips) {
        if (clip && clip->Name() == name) {
            return clip;
        }
    }
    return nullptr;
}

void SoundBox::Describe(TypeTable<SoundBox>& type) {
    type.Field("sounds", &SoundBox::sounds)
        .Field("myClips", &SoundBox::myClips)
        .Operation("PlayMySound", &SoundBox::PlayMySound)
        .Operation("PlayMySource", &SoundBox::PlayMySource)
        .Operation("PlayMySourceClone", &SoundBox::PlayMySourceClone);
}

void SoundBox::OnStart() {
    const std::vector<Ref<SoundEmitter>> below = Owner().FindAllBelow<SoundEmitter>();
    // Added at the end, so a listed source wins over a gathered one with the same clip name.
    sounds.insert(sounds.end(), below.begin(), below.end());
}

void SoundBox::PlayMySound(const std::string& soundID) {
    Sfx::Play(FindSourceOf(sounds, soundID));
}

void SoundBox::PlayMySource(Ref<SoundEmitter> source) {
    Sfx::Play(source);
}

void SoundBox::PlayMySourceClone(Ref<SoundEmitter> source) {
    Sfx::PlayClone(source);
}

Ref<SoundClip> SoundBox::GetClipByID(std::string_view clipID) const {
    const Ref<SoundClip> own = FindClipNamed(myClips, clipID);
    // An own clip hides the manager's clip of that name. Without a manager the result may be null.
    return own || !SoundManager::Instance ? own : SoundManager::Instance->GetSound(clipID);
}

int SoundBox::NextTurn(std::string_view key, int count) {
    const int last = Device::Settings().GetInt(key, -1);
    // With a count of 4, a stored 2 gives 3, and 3 gives 0. Nothing stored, or an index left from
    // a longer list, also gives 0. So does a count of 0, so callers must check the index.
    const int next = last >= 0 && last < count - 1 ? last + 1 : 0;
    Device::Settings().SetInt(key, next);
    return next;
}

} // namespace wenla
