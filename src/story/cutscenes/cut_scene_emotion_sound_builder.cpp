/*
 * Finds the sound clip for a character and an emotion in lists written as content.
 * CutScene::AddCue asks for it while it turns a script line into a cue, and the cue keeps the key
 * it gets.
 */
#include "story/cutscenes/cut_scene_emotion_sound_builder.h"

#include "engine/audio/sound_clip.h"
#include "engine/scene/scene_object.h"
#include "engine/types/type_table.h"
#include "story/cutscenes/cut_scene_manager.h"

namespace wenla {

void CutSceneEmotionSoundBuilder::CharacterSoundSet::EmotionSound::Describe(TypeTable<EmotionSound>& type) {
    type.Field("emotionID", &EmotionSound::emotionID).Required("clip", &EmotionSound::clip);
}

void CutSceneEmotionSoundBuilder::CharacterSoundSet::Describe(TypeTable<CharacterSoundSet>& type) {
    type.Required("character", &CharacterSoundSet::character)
        .Field("emotionSounds", &CharacterSoundSet::emotionSounds);
}

void CutSceneEmotionSoundBuilder::Describe(TypeTable<CutSceneEmotionSoundBuilder>& type) {
    type.Field("cutSceneManager", &CutSceneEmotionSoundBuilder::cutSceneManager)
        .Required("characterSoundsSets", &CutSceneEmotionSoundBuilder::characterSoundsSets);
}

void CutSceneEmotionSoundBuilder::OnWake() {
    if (!cutSceneManager) {
        cutSceneManager = Owner().FindAbove<CutSceneManager>();
    }
}

// Both names must match exactly. A set of the right character without the emotion doesn't end the
// search, so a later set of the same character can fill the gap.
std::string CutSceneEmotionSoundBuilder::ClipKeyOf(const std::string& character,
                                                   const std::string& emotion) const {
    for (const CharacterSoundSet& set : characterSoundsSets) {
        if (set.character != character) {
            continue;
        }
        for (const CharacterSoundSet::EmotionSound& sound : set.emotionSounds) {
            if (sound.emotionID == emotion) {
                return sound.clip.key;
            }
        }
    }
    // A cue without a sound is normal: PlayCharacterClip plays nothing for an empty key.
    return {};
}

} // namespace wenla
