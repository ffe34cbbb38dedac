/*
 * Lists the show's sounds for the type table and starts its music. Each request takes the next
 * index from the base class's stored turn and hands that piece to the sound manager.
 */
#include "shell/sound/competition_sound_box.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/types/type_table.h"
#include "shell/sound/sound_manager.h"

namespace wenla {

void CompetitionSoundBox::MusicInBox::Describe(TypeTable<MusicInBox>& type) {
    type.Required("clip", &MusicInBox::clip).Field("delay", &MusicInBox::delay);
}

void CompetitionSoundBox::Describe(TypeTable<CompetitionSoundBox>& type) {
    type.Base<SoundBox>()
        .Field("spotlightSound", &CompetitionSoundBox::spotlightSound)
        .Field("styleSheetSound", &CompetitionSoundBox::styleSheetSound)
        .Field("starsSound", &CompetitionSoundBox::starsSound)
        .Field("applause1", &CompetitionSoundBox::applause1)
        .Field("applause2", &CompetitionSoundBox::applause2)
        .Field("applause3", &CompetitionSoundBox::applause3)
        .Field("finishStars", &CompetitionSoundBox::finishStars)
        .Field("rewardSound", &CompetitionSoundBox::rewardSound)
        .Field("likesSound", &CompetitionSoundBox::likesSound)
        .Field("cheering", &CompetitionSoundBox::cheering)
        .Field("music", &CompetitionSoundBox::music)
        .Operation("SelectAndPlayMusic", &CompetitionSoundBox::SelectAndPlayMusic);
}

void CompetitionSoundBox::SelectAndPlayMusic() {
    const int turn = NextTurn("LastCompetitionMusic", Count(music));
    // An empty list still gives index 0, which is turned away here. The turn is stored by now, so
    // it moves on even without a manager.
    if (HasIndex(music, turn) && SoundManager::Instance) {
        // The delay becomes the fade time of the old music: at 0 that music ends after one frame.
        SoundManager::Instance->PlayMusic(music[turn].clip, music[turn].delay);
    }
}

} // namespace wenla
