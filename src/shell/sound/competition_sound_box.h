/// The model show's sounds, and its pieces of music, which take turns.
#pragma once

#include "shell/sound/sound_box.h"

namespace wenla {

class CompetitionSoundBox final : public SoundBox {
public:
    struct MusicInBox {
        Ref<SoundClip> clip;
        /// Seconds in which the music before it fades out.
        float delay = 0;

        static void Describe(TypeTable<MusicInBox>& type);
    };

    Ref<SoundEmitter> spotlightSound;
    Ref<SoundEmitter> styleSheetSound;
    Ref<SoundEmitter> starsSound;
    Ref<SoundEmitter> applause1;
    Ref<SoundEmitter> applause2;
    Ref<SoundEmitter> applause3;
    Ref<SoundEmitter> finishStars;
    Ref<SoundEmitter> rewardSound;
    Ref<SoundEmitter> likesSound;
    Ref<SoundEmitter> cheering;
    std::vector<MusicInBox> music;

    void SelectAndPlayMusic();

    static void Describe(TypeTable<CompetitionSoundBox>& type);
};

} // namespace wenla
