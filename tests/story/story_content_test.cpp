/*
 * Checks the game's own cut scenes for lines that spill onto a second page and for cues with no
 * voice clip. Both tests reach the main menu first and then go through the cut scenes found there.
 */
#include "engine/localization/localization.h"
#include "story/cutscenes/cut_scene.h"
#include "story/cutscenes/cut_scene_dialog_panel.h"
#include "support/game_test.h"

namespace wenla {

namespace {

using StoryContentTest = GameTest;

// A line that is too long still works, but is cut into pages where its writer did not mean it to be.
TEST_F(StoryContentTest, EveryLineFitsTheSpeechBoxInEveryLanguage) {
    Play("until scene MainMenu");
    const CutSceneDialogPanel& panel = The<CutSceneDialogPanel>();
    const std::vector<Ref<CutScene>> cutScenes = World::FindAll<CutScene>(Search::IncludeInactive);
    // With no cut scenes the loops below would pass without checking a thing.
    ASSERT_FALSE(cutScenes.empty());
    for (const Ref<CutScene>& cutScene : cutScenes) {
        for (const CutSceneDialog& cue : cutScene->cues) {
            // A cue with no emotion is measured in the box for text without a character, the
            // others in the default one.
            PagedText& pager = cue.emotion.empty() ? *panel.noCharacterText : *panel.defaultText;
            for (const Language& language : Localization::Languages()) {
                pager.SetText(Localization::Find(cue.key, language.code).value());
                EXPECT_EQ(pager.PageCount(), 1) << cue.key << " in " << language.code;
            }
        }
    }
}

TEST_F(StoryContentTest, EveryCueHasTheVoiceOfItsSpeakersEmotion) {
    Play("until scene MainMenu");
    // Cut scenes that are not playing may be inactive, so the search includes those.
    for (const Ref<CutScene>& cutScene : World::FindAll<CutScene>(Search::IncludeInactive)) {
        for (const CutSceneDialog& cue : cutScene->cues) {
            EXPECT_FALSE(cue.clipKey.empty()) << cue.key << ": " << cue.character << " " << cue.emotion;
        }
    }
}

} // namespace

} // namespace wenla
