/// Lets a developer start the story at any chapter. It hides itself unless the story switch is on.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Button;
struct Chapter;

class DebugChooseChapterPanel final : public Component {
public:
    Ref<SceneObject> buttonSpace;
    /// With a text below it.
    Ref<Button> buttonPrefab;

    /// -1 lists the main story's chapters, and 0 the expansions'.
    void ChooseChapterList(int id);
    void RunChapter(int chapterNum);
    void RunDLCExpansion(int id, int chapterNum);

    static void Describe(TypeTable<DebugChooseChapterPanel>& type);

private:
    void OnStart() override;
    Button& AddButton(const Chapter& chapter, int number) const;

    std::vector<Ref<SceneObject>> mainStoryButtons_;
    std::vector<Ref<SceneObject>> dlcStoryButtons_;
};

} // namespace wenla
