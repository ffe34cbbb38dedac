/// The sound that each character makes for each emotion. The scripts below it take their cues' clips from it.
#pragma once

#include "engine/assets/address.h"
#include "engine/core/lists.h"
#include "engine/scene/component.h"

namespace wenla {

class SoundClip;

class CutSceneEmotionSoundBuilder final : public Component {
public:
    struct CharacterSoundSet {
        std::string character;
        OrderedMap<std::string, Address<SoundClip>> emotionSounds;

        static void Describe(TypeTable<CharacterSoundSet>& type);
    };

    std::vector<CharacterSoundSet> characterSoundsSets;

    /// Empty when there is no such sound.
    std::string ClipKeyOf(const std::string& character, const std::string& emotion) const;

    static void Describe(TypeTable<CutSceneEmotionSoundBuilder>& type);
};

} // namespace wenla
