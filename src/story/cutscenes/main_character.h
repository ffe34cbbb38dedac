/// The heroine in a cut scene: a real doll, in the outfit that the player gave her.
#pragma once

#include "story/cutscenes/character.h"

namespace wenla {

class Doll;
class StoryDollEmotionGroup;

class MainCharacter final : public Character {
public:
    Ref<Doll> dollModel;

    void SetEmotion(const std::string& emotionName) override;
    /// A stage of the story, by name or number, shows her as she looked then.
    void LoadStage(const std::string& stageName, const std::string& onLoadEmotion) override;
    void LoadCharacter() override;

    static void Describe(TypeTable<MainCharacter>& type);

private:
    void OnUpdate() override;

    std::vector<Ref<StoryDollEmotionGroup>> emotionGroups_;
};

} // namespace wenla
