/*
 * Tests two salon panels inside small scenes described as text: the nail panel with its pages of
 * designs, and the make-up window with its two stages. The nail test turns the pages and clicks
 * the cards directly, while the make-up test lets time run and checks which objects are active at
 * given moments.
 */
#include "dressup/choices/story_mod_selector.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "minigames/frame/panels/fake_nail_panel.h"
#include "minigames/frame/panels/make_up_window.h"
#include "minigames/frame/salon_test.h"
#include "minigames/tasks/controllers/beauty_saloon.h"

namespace wenla {

using StoryDoll::AvailableSlots;
using StoryDoll::StoryModSelector;

namespace {

TEST_F(SalonTest, TheNailPagesGoRoundAndACardChoosesItsOwnDesign) {
    LoadSalon(kTwoStages, R"([
        {name: Choices, StoryModSelector: {}},
        {name: Panel, active: false,
         children: [{name: Left, UiImage: {}, Button: {}}, {name: Right, UiImage: {}, Button: {}},
                    {name: Ok, active: false}]},
        {name: "N${index}", each: 6, active: false}])");
    auto& panel = Named("Panel").Add<FakeNailPanel>();
    std::vector<Ref<Sprite>> images;
    for (int index = 0; index < 6; ++index) {
        images.push_back(Sprite::Create(Texture::Create(Bitmap(2, 2)), {0, 0}));
        panel.nails.push_back(Named(Format("N{}", index)));
    }
    panel.nailImages = images;
    panel.chooseButtons = {On<Button>("Left"), On<Button>("Right")};
    panel.okButton = Named("Ok");
    // The panel stays inactive until its lists and buttons are filled in, so it does not start
    // with empty ones.
    Named("Panel").SetActive(true);
    Step();
    const auto shown = [](std::string_view button) { return On<UiImage>(button).sprite; };
    // Six designs at two a page make three pages, counted from 0, so the highest is 2.
    EXPECT_EQ(panel.MaxNumber(), 2);

    struct Turn {
        bool forward;
        int page;
    };
    // Starting on page 0, one step back wraps to 2 and one step forward wraps to 0 again, then 1.
    // Page 1 shows images 2 and 3.
    for (const Turn turn : {Turn{false, 2}, Turn{true, 0}, Turn{true, 1}}) {
        turn.forward ? panel.NextPanel() : panel.PreviousPanel();
        EXPECT_EQ(panel.currentPanel, turn.page);
        EXPECT_EQ(shown("Left"), images[turn.page * 2]);
        EXPECT_EQ(shown("Right"), images[turn.page * 2 + 1]);
    }

    // On page 1 the left card is design 2 and the right one design 3. The second choice must
    // replace the first, both on the hand and in the slot.
    On<Button>("Left").Click();
    On<Button>("Right").Click();

    EXPECT_FALSE(Named("N2").IsActive());
    EXPECT_TRUE(Named("N3").IsActive());
    EXPECT_TRUE(Named("Ok").IsActive());
    EXPECT_EQ(StoryModSelector::GetItemIDInSlot(AvailableSlots::Nails), 3);
}

TEST_F(SalonTest, TheMakeUpCaseTurnsThePageAfterItsFirstStageOnly) {
    LoadSalon(kTwoStages, R"([
        {name: Pages, BeautySaloonStageChangeHelper: {makeUpPanel: MakeUp}},
        {name: MakeUp, active: false,
         Animator: {machine: {parameters: {IsOpen: true}, states: {Open: {}}}},
         MakeUpWindow: {eyeStage: Eyes, lipStage: Lips, closeSpeed: 0.5},
         children: [{name: Eyes}, {name: Lips, active: false}]}])");
    auto& helper = On<BeautySaloonStageChangeHelper>("Pages");
    auto& window = On<MakeUpWindow>("MakeUp");
    // A stage change alone does not open the case. Once asked for, it waits through stage 0 and
    // opens at stage 1.
    helper.ChangeStage(1);
    EXPECT_FALSE(Named("MakeUp").IsActive());
    helper.ActivateMakeUpOnNextStage();
    helper.ChangeStage(0);
    EXPECT_FALSE(Named("MakeUp").IsActive());
    helper.ChangeStage(1);
    ASSERT_TRUE(Named("MakeUp").IsActive());

    // The second call comes while the first is still being carried out and must not count, so
    // `currentStage` ends at 1 and not 2.
    window.FinishStage();
    window.FinishStage();
    RunFor(0.9f);
    EXPECT_TRUE(Tray().frozen);
    EXPECT_FALSE(Named("Lips").IsActive());
    // For a while both stages are active: the lips appear first, and the eyes go only when the
    // window has closed.
    RunFor(0.3f);
    EXPECT_TRUE(Named("Lips").IsActive());
    EXPECT_TRUE(Named("Eyes").IsActive());
    RunFor(0.5f);
    EXPECT_FALSE(Named("MakeUp").IsActive());
    EXPECT_FALSE(Named("Eyes").IsActive());
    EXPECT_TRUE(Named("Next").IsActive());
    EXPECT_FALSE(Tray().frozen);
    EXPECT_EQ(window.currentStage, 1);

    // The last stage has no page after it, so the window closes, the lips stay and the tray is
    // free again.
    Tray().PressOnNextFrame();
    window.OpenWindow();
    window.FinishStage();
    RunFor(2);
    EXPECT_FALSE(Named("MakeUp").IsActive());
    EXPECT_TRUE(Named("Lips").IsActive());
    EXPECT_FALSE(Named("Next").IsActive());
    EXPECT_FALSE(Tray().frozen);
    EXPECT_EQ(window.currentStage, 2);
}

} // namespace

} // namespace wenla
