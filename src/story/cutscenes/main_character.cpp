/*
 * Spreads one emotion over the separate face parts of a doll. LoadCharacter gathers the groups,
 * SetEmotion passes each new emotion to them all, and OnUpdate then steers the lips alone while
 * she speaks.
 */
#include "story/cutscenes/main_character.h"

#include "dressup/doll/doll.h"
#include "engine/core/text_tools.h"
#include "engine/types/type_table.h"
#include "frame/util/scene_object_xts.h"
#include "story/cutscenes/story_doll_emotion_group.h"

#include <array>

namespace wenla {

namespace {

/// Emotions that only her lips have.
constexpr std::array kMouthShapes{"talk_a", "talk_e", "talk_o"};

} // namespace

void MainCharacter::Describe(TypeTable<MainCharacter>& type) {
    type.Base<Character>().Required("dollModel", &MainCharacter::dollModel);
}

void MainCharacter::LoadCharacter() {
    dollModel->InitCutSceneDoll();
    SceneObjectXts::SetLayerRecursively(dollModel->Owner(), Owner().GetLayer());
    // Searched for after InitCutSceneDoll, so that groups on anything it adds below the owner are
    // found too.
    emotionGroups_ = Owner().FindAllBelow<StoryDollEmotionGroup>(Search::IncludeInactive);
    Character::LoadCharacter();
}

void MainCharacter::LoadStage(const std::string& stageName, const std::string& onLoadEmotion) {
    const std::optional<int> number = ParseInt(stageName);
    // "30" and "AfterEarSpa" both give AfterEarSpa; a name that is neither a number nor a stage
    // leaves the doll as it is.
    if (const auto stage =
            number ? static_cast<StoryDollStages>(*number) : ParseEnum<StoryDollStages>(stageName)) {
        dollModel->SetTerrableFace(true);
        dollModel->SetStoryItems(*stage);
    }
    Character::LoadStage(stageName, onLoadEmotion);
}

void MainCharacter::SetEmotion(const std::string& emotionName) {
    Character::SetEmotion(emotionName);
    for (const Ref<StoryDollEmotionGroup>& group : emotionGroups_) {
        // The item that held it may have been taken off since.
        if (group) {
            group->SetEmotion(emotionName);
        }
    }
}

void MainCharacter::OnUpdate() {
    const std::optional<int> syllable = Syllable();
    // Syllable 4 gives 4 % 3 = 1, "talk_e". With no syllable, the lips return to the current
    // emotion.
    const std::string mouth = syllable ? kMouthShapes[*syllable % kMouthShapes.size()] : CurrentEmotion();
    for (const Ref<StoryDollEmotionGroup>& group : emotionGroups_) {
        // Having "talk_a" marks a group as lips, so brows and the like are left alone.
        if (group && Emotion::Find(group->emotionGroups, kMouthShapes.front()) &&
            group->CurrentEmotion() != mouth) {
            group->SetEmotion(mouth);
        }
    }
}

} // namespace wenla
