/// A running cut-scene player with two speakers and a few short cut scenes, for the story's tests.
#pragma once

#include "shell/shell_test.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/cutscenes/cut_scene_taps.h"

namespace wenla {

class StoryTest : public ShellTest {
protected:
    /// Longer than any slide, fade, line or change of scene.
    static constexpr float kAmple = 4;

    StoryTest();

    static CutSceneManager& CutScenes() { return *CutSceneManager::Instance; }
    void Tap() { On<CutSceneSkipHandler>("TapCatcher").onSkipPanelPress.Raise(); }
    /// Taps through the cut scene that plays, and stops in the frame in which it ends.
    void PageThrough();
};

} // namespace wenla
