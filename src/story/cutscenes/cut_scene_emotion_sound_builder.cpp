#include "story/cutscenes/cut_scene_emotion_sound_builder.h"

#include "engine/audio/sound_clip.h"
#include "engine/types/type_table.h"

namespace wenla {

void CutSceneEmotionSoundBuilder::CharacterSoundSet::Describe(TypeTable<CharacterSoundSet>& type) {
    type.Required("character", &CharacterSoundSet::character)
        .Field("emotionSounds", &CharacterSoundSet::emotionSounds);
}

void CutSceneEmotionSoundBuilder::Describe(TypeTable<CutSceneEmotionSoundBuilder>& type) {
    type.Required("characterSoundsSets", &CutSceneEmotionSoundBuilder::characterSoundsSets);
}

std::string CutSceneEmotionSoundBuilder::ClipKeyOf(const std::string& character,
                                                   const std::string& emotion) const {
    for (const CharacterSoundSet& set : characterSoundsSets) {
        if (const auto* clip = set.emotionSounds.Find(emotion); clip && set.character == character) {
            return clip->key;
        }
    }
    return {};
}

} // namespace wenla
