/// Dresses the menu's heroine for the stage that the saved story has reached.
#pragma once

#include "engine/scene/component.h"
#include "story/engine/story_doll_stages.h"

namespace wenla {

class Character;

class MenuDoll final : public Component {
public:
    struct DollStage {
        std::string stage;
        std::string emotion;
        StoryDollStages storyStage = StoryDollStages::Start;

        static void Describe(TypeTable<DollStage>& type);
    };

    Ref<Character> menuCharacter;
    /// The first also stands in when there is no saved story, or no entry for its stage.
    std::vector<DollStage> stages;
    /// The entry that `UpdateDollStage` shows to a developer.
    int DebugStage = 0;

    void UpdateDollStage();

    static void Describe(TypeTable<MenuDoll>& type);

private:
    void OnStart() override;
    const DollStage& SavedStage() const;
    void Show(const DollStage& entry) const;
};

} // namespace wenla
