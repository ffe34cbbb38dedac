/*
 * Offers content two lists of clips and two operations on top of what `SoundBox` describes, and
 * plays the clip whose turn it is in a list.
 */
#include "shell/sound/brisa_smile_sound_box.h"

#include "engine/audio/sound_clip.h"
#include "engine/types/type_table.h"
#include "shell/sound/sfx.h"

namespace wenla {

void BrisaSmileSoundBox::Describe(TypeTable<BrisaSmileSoundBox>& type) {
    type.Base<SoundBox>()
        .Field("smileSounds", &BrisaSmileSoundBox::smileSounds)
        .Field("finishSounds", &BrisaSmileSoundBox::finishSounds)
        .Operation("SelectSmileAndPlay", &BrisaSmileSoundBox::SelectSmileAndPlay)
        .Operation("SelectFinishAndPlay", &BrisaSmileSoundBox::SelectFinishAndPlay);
}

void BrisaSmileSoundBox::PlayInTurn(std::string_view key, const std::vector<Ref<SoundClip>>& clips) {
    const int turn = NextTurn(key, Count(clips));
    // The turn is checked before it is used as an index, so an empty list plays nothing.
    if (HasIndex(clips, turn)) {
        Sfx::Play(clips[turn]);
    }
}

} // namespace wenla
