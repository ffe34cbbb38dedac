#include "dressup/rig/doll_mood.h"

#include "dressup/rig/lipsync.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/log.h"
#include "engine/types/type_table.h"
#include "story/cutscenes/story_doll_emotion_group.h"

namespace wenla {

void DollMood::Reaction::Describe(TypeTable<Reaction>& type) {
    type.Required("emotion", &Reaction::emotion).Field("voice", &Reaction::voice);
}

void DollMood::Describe(TypeTable<DollMood>& type) {
    type.Field("seconds", &DollMood::seconds)
        .Field("reactions", &DollMood::reactions)
        .Operation("SetEmotion", &DollMood::SetEmotion)
        .Operation("React", &DollMood::React);
}

void DollMood::SetEmotion(const std::string& emotion) {
    calming_.Stop();
    for (const Ref<StoryDollEmotionGroup>& part : Owner().FindAllBelow<StoryDollEmotionGroup>()) {
        part->SetEmotion(emotion);
    }
}

void DollMood::React(const std::string& occasion) {
    const std::vector<Reaction>* choices = reactions.Find(occasion);
    if (!choices || choices->empty()) {
        Log::Error("{} has no reaction to {}", Label(), occasion);
        return;
    }
    const Reaction& reaction = (*choices)[turns_[occasion]++ % Count(*choices)];
    SetEmotion(reaction.emotion);
    if (const Ref<Lipsync> mouth = Get<Lipsync>(); mouth && reaction.voice) {
        mouth->Say(*reaction.voice);
    }
    calming_ = CallAfter(seconds, [this] { SetEmotion({}); });
}

} // namespace wenla
