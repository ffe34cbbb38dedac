/*
 * Passes an emotion's name to the StoryDollEmotionGroup parts below the doll, searching anew on
 * each call so that newly worn parts are included.
 */
#include "dressup/rig/doll_mood.h"

#include "engine/types/type_table.h"
#include "story/cutscenes/story_doll_emotion_group.h"

namespace wenla {

void DollMood::Describe(TypeTable<DollMood>& type) {
    type.Operation("SetEmotion", &DollMood::SetEmotion);
}

void DollMood::SetEmotion(const std::string& emotion) {
    for (const Ref<StoryDollEmotionGroup>& part : Owner().FindAllBelow<StoryDollEmotionGroup>()) {
        part->SetEmotion(emotion);
    }
}

} // namespace wenla
