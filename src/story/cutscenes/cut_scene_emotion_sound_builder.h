/// The sound that each character makes for each emotion. The scripts below it take their cues' clips from it.
#pragma once

#include "engine/assets/address.h"
#include "engine/scene/component.h"

namespace wenla {

class CutSceneManager;
class SoundClip;

class CutSceneEmotionSoundBuilder final : public Component {
public:
    struct CharacterSoundSet {
        struct EmotionSound {
            std::string emotionID;
            Address<SoundClip> clip;

            static void Describe(TypeTable<EmotionSound>& type);
        };

        std::string character;
        /// The first of an emotion counts.
        std::vector<EmotionSound> emotionSounds;

        static void Describe(TypeTable<CharacterSoundSet>& type);
    };

    /// The manager it serves; found above it when left out. Playing goes by the scripts instead.
    Ref<CutSceneManager> cutSceneManager;
    std::vector<CharacterSoundSet> characterSoundsSets;

    /// Empty when there is no such sound.
    std::string ClipKeyOf(const std::string& character, const std::string& emotion) const;

    static void Describe(TypeTable<CutSceneEmotionSoundBuilder>& type);

private:
    void OnWake() override;
};

} // namespace wenla
