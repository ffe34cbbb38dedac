/// The salon client's happy noises, played in turn.
#pragma once

#include "shell/sound/sound_box.h"

namespace wenla {

// Hands one of two clip lists to the same helper, each under a key of its own, so that the smiles
// and the finish sounds keep separate turns.
class BrisaSmileSoundBox final : public SoundBox {
public:
    std::vector<Ref<SoundClip>> smileSounds;
    std::vector<Ref<SoundClip>> finishSounds;

    void SelectSmileAndPlay() { PlayInTurn("LastSmileSound", smileSounds); }
    void SelectFinishAndPlay() { PlayInTurn("LastFinishSound", finishSounds); }

    static void Describe(TypeTable<BrisaSmileSoundBox>& type);

private:
    static void PlayInTurn(std::string_view key, const std::vector<Ref<SoundClip>>& clips);
};

} // namespace wenla
