/*
 * Switches between the looks of one face part, showing a single emotion at a time and falling back
 * to the default when the one asked for is missing.
 */
#include "story/cutscenes/story_doll_emotion_group.h"

#include "engine/types/type_table.h"

namespace wenla {

void StoryDollEmotionGroup::Describe(TypeTable<StoryDollEmotionGroup>& type) {
    type.Field("defaultEmotion", &StoryDollEmotionGroup::defaultEmotion)
        .Required("emotionGroups", &StoryDollEmotionGroup::emotionGroups)
        .State("currentEmotion", &StoryDollEmotionGroup::currentEmotion_)
        .Operation("SetEmotion", &StoryDollEmotionGroup::SetEmotion);
}

void StoryDollEmotionGroup::OnStart() {
    // An emotion set before the start is kept.
    if (currentEmotion_.empty()) {
        SetEmotion(defaultEmotion);
    }
}

void StoryDollEmotionGroup::SetEmotion(const std::string& emotion) {
    using Emotion = Character::Emotion;
    const Emotion* shown = Emotion::Find(emotionGroups, emotion);
    if (!shown) {
        shown = Emotion::Find(emotionGroups, defaultEmotion);
    }
    Emotion::ShowOnly(emotionGroups, shown);
    if (shown) {
        // Records what is really shown, so after a fallback it holds the default's name, not the
        // requested one.
        currentEmotion_ = shown->name;
    }
}

} // namespace wenla
