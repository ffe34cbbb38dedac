/// The emotions of one part of the heroine, such as the lips or brows that she wears.
#pragma once

#include "story/cutscenes/character.h"

namespace wenla {

class StoryDollEmotionGroup final : public Component {
public:
    /// Shown in place of an emotion that it does not have.
    std::string defaultEmotion;
    std::vector<Character::Emotion> emotionGroups;

    void SetEmotion(const std::string& emotion);
    const std::string& CurrentEmotion() const { return currentEmotion_; }

    static void Describe(TypeTable<StoryDollEmotionGroup>& type);

private:
    void OnStart() override;

    std::string currentEmotion_;
};

} // namespace wenla
