/*
 * Plays buttons, toggles, sliders, text fields and scrolling lists through touches and keys put
 * into the input queue. Each test loads a small YAML scene onto the 1080 by 1920 overlay canvas,
 * moves the fixture's finger, steps frames and then checks what callbacks and components report.
 * Queued input takes effect when a frame is stepped, while calls from code such as SetValue act on
 * the control directly. The scrolling tests have a fixture of their own, which fills a list with
 * rows and counts their clicks together.
 */
#include "engine/device/recording_platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"

namespace wenla {
namespace {

using ControlsTest = InterfaceTest;

TEST_F(ControlsTest, AButtonClicksAtItsVeryRimAndOnlyWhileUsable) {
    LoadInterface(
        "{name: Panel, UiGroup: {}, children: [{name: Ok, UiRect: {size: 200}, UiImage: {}, Button: {}}]}");
    Button& button = On<Button>("Ok");
    int clicks = 0;
    button.onClick.Add(button, [&] { ++clicks; });

    // The squash pulls the picture away from under this finger.
    Down(MiddleOf("Ok") + Vec2{99, 0});
    // The button is 200 wide, so 99 right of its middle is one unit inside the edge. Half a second
    // gives the squash time to play, and the object's own scale must still be 1.
    RunFor(0.5f);
    EXPECT_EQ(Named("Ok").LocalScale(), Vec2::All(1));
    Up();
    EXPECT_EQ(clicks, 1);

    Down(MiddleOf("Ok"));
    // Switched off while the finger is already down, and still the release must not click.
    button.interactable = false;
    Up();
    button.interactable = true;
    On<UiGroup>("Panel").interactable = false;
    Tap(MiddleOf("Ok"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TogglesAndSlidersReportEveryRealChange) {
    LoadInterface("{name: Switch, at: [0, 400], UiRect: {size: 100}, UiImage: {}, Toggle: {onMark: Tick},"
                  " children: [{name: Tick}]},"
                  "{name: Volume, UiRect: {size: [400, 50]}, UiImage: {}, Slider: {max: 10, handle: Knob},"
                  " children: [{name: Knob, UiRect: {size: 80}, UiImage: {}}]}");
    std::string changes;
    Toggle& toggle = On<Toggle>("Switch");
    Slider& slider = On<Slider>("Volume");
    toggle.onChanged.Add(toggle, [&](bool on) { changes += Format("{} ", on); });
    slider.onChanged.Add(slider, [&](float value) { changes += Format("{} ", value); });

    EXPECT_FALSE(Named("Tick").IsActive());
    Tap(MiddleOf("Switch"));
    EXPECT_TRUE(Named("Tick").IsActive());
    toggle.SetOn(true);
    toggle.SetOn(false);

    // The value is held to the maximum, so 99 is reported as 10. Setting 10 again changes nothing
    // and is not reported.
    slider.SetValue(99);
    slider.SetValue(10);
    Tap(MiddleOf("Volume"));
    // The finger takes the knob 30 right of its middle, and that alone must not move it, or 5.75
    // would be reported. The grip is kept through the drag: the finger goes from 570 to 670 and
    // the knob from 540 to 640. The track starts at 340 and is 400 long, so (640 - 340) / 400 * 10
    // gives 7.5.
    Down(MiddleOf("Knob") + Vec2{30, 0});
    MoveBy({100, 0});
    EXPECT_EQ(MiddleOf("Knob").x, 640);
    MoveBy({-900, 0});
    EXPECT_EQ(changes, "True False 10 5 7.5 0 ");
}

TEST_F(ControlsTest, ATextFieldEditsByCharacter) {
    LoadInterface(
        "{name: Field, UiRect: {size: [600, 100]}, UiImage: {}, TextField: {label: Text, text: Zoë, "
        "maxLength: 5}, children: [{name: Text, UiText: {align: left}}]}");
    TextField& field = On<TextField>("Field");
    InputQueue::TextTyped("unheard");
    Step();
    Tap(MiddleOf("Field"));
    // Everything up to the step arrives in one frame and is applied in order. Backspace takes the
    // whole ë, which is two bytes in UTF-8, and the ñ makes it Zoñ. After Home the tab is dropped,
    // Я and ! go in front, and the ? finds all five characters used up.
    InputQueue::KeyPressed(Key::Backspace);
    InputQueue::TextTyped("ñ");
    InputQueue::KeyPressed(Key::Home);
    InputQueue::TextTyped("\tЯ!?");
    Step();
    EXPECT_EQ(ShownTextOf(Named("Text")), "Я!Zoñ");
    Tap({10, 10});
    EXPECT_FALSE(field.IsEditing());
}

TEST_F(ControlsTest, AReadOnlyFieldIsMarkedByADragOrWholeByATapAndCopied) {
    LoadInterface("{name: Field, UiRect: {size: [600, 100]}, UiImage: {}, TextField: {label: Text, readOnly: "
                  "true, text: "
                  "'<color=red>Hello</color> there'}, children: [{name: Text, UiText: {align: left}}]}");
    TextField& field = On<TextField>("Field");
    const Rect box = ScreenRectOf(Named("Text"));
    Down({box.min.x + 1, box.Center().y});
    // This is a fifth of the label's rectangle, not of its letters, so how many get marked depends
    // on the font. The checks therefore ask for some beginning of the text.
    MoveBy({box.Size().x * 0.2f, 0}, 3);
    const std::string stretch = field.SelectedText();
    Up();
    EXPECT_FALSE(stretch.empty());
    EXPECT_TRUE(std::string_view("Hello there").starts_with(stretch)) << stretch;
    EXPECT_EQ(RecordingPlatform::Current().record.clipboard, stretch);

    Tap(MiddleOf("Field"));
    EXPECT_EQ(RecordingPlatform::Current().record.clipboard, "Hello there") << "without its tags";
    EXPECT_FALSE(field.IsEditing());
    Tap({10, 10});
    EXPECT_EQ(field.SelectedText(), "");
}

TEST_F(ControlsTest, APressSelectsTheControlThatTakesItAndThePickDrawsHighlighted) {
    LoadInterface("{name: Rose, at: [-300, 0], UiRect: {size: 200}, UiImage: {},"
                  " Button: {selectedTint: '#FF8080', selectedScale: 1.2},"
                  " children: [{name: Petal, UiRect: {size: 50}, UiImage: {}}]},"
                  "{name: Sky, at: [300, 0], UiRect: {size: 200}, UiImage: {}, Button: {}}");
    Button& rose = On<Button>("Rose");
    Button& sky = On<Button>("Sky");
    const auto drawn = [](std::string_view name) { return *Canvas::ViewOf(Named(name), {}, true); };
    const auto expectTint = [&](std::string_view name, Color tint) {
        const Color seen = drawn(name).tint;
        EXPECT_NEAR(seen.r, tint.r, 1e-4f) << name;
        EXPECT_NEAR(seen.g, tint.g, 1e-4f) << name;
        EXPECT_NEAR(seen.b, tint.b, 1e-4f) << name;
    };

    Tap(MiddleOf("Petal"));
    EXPECT_EQ(Control::Selected(), &rose) << "through a graphic below it";
    RunFor(0.5f);
    expectTint("Petal", Color::Rgb(0xFF8080));
    EXPECT_EQ(On<UiImage>("Rose").color, Color::White()) << "the highlight is only drawn";
    // Rose and Sky are both 200 wide, so the ratio of their drawn axes is the highlight's scale
    // alone.
    EXPECT_NEAR(drawn("Rose").toScreen.xAxis.Length(), 1.2f * drawn("Sky").toScreen.xAxis.Length(), 1e-4f);

    Tap({10, 10});
    EXPECT_FALSE(Control::Selected()) << "a press that reaches no control";
    sky.Select();
    EXPECT_TRUE(sky.IsSelected());
    EXPECT_FALSE(rose.IsSelected());
    sky.interactable = false;
    Tap(MiddleOf("Sky"));
    EXPECT_FALSE(Control::Selected()) << "nor does one that is switched off";
    RunFor(0.5f);
    expectTint("Petal", Color::White());
    EXPECT_NEAR(drawn("Rose").toScreen.xAxis.Length(), drawn("Sky").toScreen.xAxis.Length(), 1e-4f);
}

class ScrollTest : public InterfaceTest {
protected:
    /// Ten rows of 200 behind a window of 1000.
    void SetUp() override {
        LoadInterface(
            "{name: List, UiRect: {size: 1000}, UiClip: {}, ScrollView: {content: Rows, vertical: true},"
            " children: [{name: Rows, UiRect: {anchor: top-edge}, ColumnLayout: {stretch: true}, children:"
            " [{name: 'Row${index}', each: 10, UiRect: {height: 200}, UiImage: {}, Button: {}}]}]}");
        for (const Ref<Button>& row : World::FindAll<Button>()) {
            row->onClick.Add(*row, [this] { ++clicks; });
        }
    }
    static ScrollView& List() { return On<ScrollView>("List"); }
    // Grows as the rows move up, from 0 at the first row to 1000 at the last. VerticalPosition
    // runs the other way, from 1 down to 0.
    static float Scrolled() { return On<UiRect>("Rows").AnchoredPosition().y; }

    int clicks = 0;
};

TEST_F(ScrollTest, ItFollowsTheFingerAndGlidesOnlyIfReleasedInMotion) {
    Down(MiddleOf("Row3"));
    MoveBy({50, 200}, 10);
    // Resting the finger lets the speed die before the release, so the list stays at exactly 200.
    // The 50 sideways are ignored, as this list scrolls vertically.
    RunFor(0.5f);
    Up();
    RunFor(1);
    EXPECT_EQ(On<UiRect>("Rows").AnchoredPosition(), (Vec2{0, 200}));

    Down(MiddleOf("Row3"));
    MoveBy({0, 200}, 10);
    Up();
    // The finger alone brought the list from 200 to 400; what comes on top of that is glide.
    Step(5);
    EXPECT_GT(Scrolled(), 450);

    // A tap on the rushing list only stops it.
    Tap(MiddleOf("List"));
    const float stopped = Scrolled();
    RunFor(1);
    EXPECT_EQ(Scrolled(), stopped);
    EXPECT_EQ(clicks, 0);
    Tap(MiddleOf("List"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ItResistsAtItsEndsAndComesToRestExactlyThere) {
    Down(MiddleOf("Row0"));
    MoveBy({0, -400}, 10);
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -250);
    Up();
    RunFor(1.5f);
    EXPECT_EQ(List().VerticalPosition(), 1);

    List().velocity.y = 9000;
    RunFor(2);
    EXPECT_EQ(List().VerticalPosition(), 0);
    EXPECT_EQ(List().velocity, Vec2{});
}

TEST_F(ScrollTest, CodeMovesItWhileItIsOffAndRightAfterFillingIt) {
    std::vector<float> reported;
    List().onScrolled.Add(List(), [&](Vec2 position) { reported.push_back(position.y); });
    List().SetEnabled(false);
    // An eleventh row makes the content 2200 tall and the scroll range 1200. The new place must
    // count it although no frame has passed: (1 - 0.25) * 1200 is 900, where ten rows would give
    // 750.
    World::Instantiate(Named("Row0"), Named("Rows"));
    List().SetVerticalPosition(0.25f);
    EXPECT_EQ(Scrolled(), 900);
    List().SetEnabled(true);
    Step(3);
    EXPECT_EQ(reported, std::vector{0.25f});

    // The count is read again each round, so the loop relies on DestroyNow taking the child away
    // at once. The two rows left are shorter than the window, and the list has to return to its
    // start by itself.
    while (Named("Rows").ChildCount() > 2) {
        Named("Rows").Child(0).DestroyNow();
    }
    RunFor(1.5f);
    EXPECT_EQ(Scrolled(), 0);
}

} // namespace
} // namespace wenla
