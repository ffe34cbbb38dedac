/*
 * Loads small scenes and compares where rectangles end up, in screen pixels with y pointing up.
 * The plain screen is 1080 by 1920, and most expected numbers follow from that. Whether a check
 * steps a frame first is part of the test: setters, reparenting and an explicit rebuild have to
 * show their result at once.
 */
#include "engine/assets/assets.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_rect.h"

namespace wenla {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, RectanglesHangFromTheirAnchors) {
    // With anchor top-left the place counts from (0, 1920), so [120, -70] puts the middle at (120,
    // 1850), and a width of 200 reaches from 20 to 220. Four margins go left, top, right, bottom.
    // Along a stretched side the size is a difference: -80 leaves 1000 of the 1080.
    const std::pair<const char*, const char*> cases[] = {
        {"UiRect: {size: [200, 100]}", "440 910 640 1010"},
        {"at: [120, -70], UiRect: {anchor: top-left, size: [200, 100]}", "20 1800 220 1900"},
        {"UiRect: {anchor: bottom-right, pivot: bottom-right, margin: 10, size: 100}", "970 10 1070 110"},
        {"UiRect: {anchor: fill, margin: [10, 20, 30, 40]}", "10 40 1050 1900"},
        {"UiRect: {anchor: bottom-edge, size: [-80, 300]}", "40 0 1040 300"},
        {"UiRect: {anchor: [0.5, 0, 1, 0.25]}", "540 0 1080 480"},
        {"at: [5, 0]", "5 0 1085 1920"},
    };
    for (const auto& [fields, edges] : cases) {
        LoadInterface(std::string("{name: It, ") + fields + "}");
        EXPECT_EQ(Edges("It"), edges) << fields;
    }
}

TEST_F(LayoutTest, OffsetsSizeAndPositionsAreOneState) {
    LoadInterface("{name: Panel, UiRect: {anchor: fill}, children: "
                  "[{name: Badge, active: false, UiRect: {anchor: top-right, size: 50}}]}");
    UiRect& panel = On<UiRect>("Panel");
    panel.SetOffsetMax({-80, -120});
    panel.SetOffsetMin({0, 40});
    // The corners are now (0, 40) and (1000, 1800). Their middle, (500, 920), lies 40 left of and
    // 40 below the middle of the anchors at (540, 960).
    EXPECT_EQ(panel.Size(), (Vec2{1000, 1760}));
    EXPECT_EQ(panel.SizeDelta(), (Vec2{-80, -160}));
    EXPECT_EQ(panel.AnchoredPosition(), (Vec2{-40, -40}));
    // Badge is inactive and no frame has passed, yet it has to follow the panel's corner.
    EXPECT_EQ(Named("Badge").Position(), (Vec2{1000, 1800}));

    Named("Badge").SetPosition({990, 1790});
    EXPECT_EQ(On<UiRect>("Badge").AnchoredPosition(), (Vec2{-10, -10}));
}

TEST_F(LayoutTest, ANewParentKeepsThePlaceOrTheAnchorsAsAsked) {
    LoadInterface("{name: Slot, at: [-300, 0], UiRect: {size: 200}, children: "
                  "[{name: Tool, UiRect: {anchor: fill, margin: 10}}]}");
    SceneObject& copy = World::Instantiate(Named("Tool"), Named("Canvas"));
    copy.SetName("Copy");
    EXPECT_EQ(Edges("Copy"), "10 10 1070 1910");
    // Anchors and margins carry over, so the copy takes the slot's 140 to 340 less 10 on either
    // side.
    copy.SetParent(Named("Slot"), Keep::LocalPlace);
    EXPECT_EQ(Edges("Copy"), "150 870 330 1050");
    copy.SetParent(Named("Canvas"), Keep::WorldPlace);
    // Shows that the next frame does not undo the kept place.
    Step();
    EXPECT_EQ(Edges("Copy"), "150 870 330 1050");
}

TEST_F(LayoutTest, TheDesignFrameStaysVisibleOnEveryScreenAndThroughAnyCamera) {
    const std::string corner = "UiRect: {anchor: top-right, pivot: top-right, size: 200}}";
    LoadInterface("{name: Over, " + corner, "{name: Eye, at: [30, 4], Camera: {size: 3}}, "
                                            "{name: Near, Canvas: {mode: Camera}, children: [{name: Seen, " +
                                                corner + "]}");
    // The smaller ratio to 1080 by 1920 sets the scale: 1440 by 1920 gives 1.33 and 1, so it stays
    // at 1. At half scale the corner of 200 covers 100 pixels.
    const std::tuple<int, int, float, const char*> screens[] = {{540, 960, 0.5f, "440 860 540 960"},
                                                                {1440, 1920, 1, "1240 1720 1440 1920"},
                                                                {1080, 2520, 1, "880 2320 1080 2520"}};
    for (const auto& [width, height, scale, edges] : screens) {
        Screen::SetSize(width, height);
        EXPECT_FLOAT_EQ(On<Canvas>("Canvas").ScaleFactor(), scale);
        Step();
        EXPECT_EQ(Edges("Over"), edges);
        EXPECT_EQ(Edges("Seen"), edges);
    }
}

TEST_F(LayoutTest, LayoutsPlaceTheirLastChildAndWrapTheirContent) {
    struct Case {
        const char* fields;
        const char* box;
        const char* last;
    };
    // The first box measures 5 + 100 + 10 + 100 + 10 + 100 + 5 = 330, so its last item starts at
    // 225. Spread gives each item 100 of the spare 300, half on either side, which puts the last
    // at 450. Two grid cells of 80 and a gap of 20 fill the 180, so the third cell opens a second
    // row.
    const Case cases[] = {
        {"RowLayout: {spacing: 10, padding: 5}", "0 0 330 60", "225 5 325 55"},
        {"ColumnLayout: {spacing: 10, stretch: true}, UiRect: {width: 400}", "0 0 400 170", "0 0 400 50"},
        {"RowLayout: {align: top-right}, UiRect: {size: 600}", "0 0 600 600", "500 550 600 600"},
        {"RowLayout: {spread: true}, UiRect: {width: 600}", "0 0 600 50", "450 0 550 50"},
        {"GridLayout: {cell: 80, spacing: 20, align: top-left}, UiRect: {width: 180}", "0 0 180 180",
         "0 0 80 80"},
    };
    // Hidden and Free are far larger than the items, so counting either one would show in the
    // numbers.
    store.AddYaml("kit.yaml", R"(
Box:
  UiRect: {anchor: bottom-left, pivot: bottom-left}
  children:
    - {name: "Item${index}", each: 3, UiRect: {size: [100, 50]}}
    - {name: Hidden, active: false, UiRect: {size: 999}}
    - {name: Free, UiRect: {size: 999, ignoreLayout: true}}
)");
    for (const Case& one : cases) {
        LoadInterface(std::string("{name: Box, template: kit#Box, ") + one.fields + "}");
        EXPECT_EQ(Edges("Box"), one.box) << one.fields;
        EXPECT_EQ(Edges("Item2"), one.last) << one.fields;
    }
}

TEST_F(LayoutTest, ALayoutLeavesABorrowedChildAloneUntilSomethingChanges) {
    LoadInterface("{name: List, UiRect: {anchor: top-edge}, ColumnLayout: {}, children: ["
                  "{name: Part, ColumnLayout: {}, children: [{name: Row, UiRect: {size: 100}}]},"
                  "{name: Below, UiRect: {size: 100}}]}");
    // Moved out of its place by hand; a frame in which nothing else changes must not put it back.
    Named("Below").SetPosition({});
    Step();
    EXPECT_EQ(Named("Below").Position(), Vec2{});

    World::Instantiate(Named("Row"), Named("Part"));
    // The result depends on the inner column being measured too: two rows make Part 200 tall, List
    // becomes 300, and the middle of Below lies 250 under its top.
    Layout::Rebuild(Named("List"));
    EXPECT_EQ(On<UiRect>("List").Height(), 300);
    EXPECT_EQ(On<UiRect>("Below").AnchoredPosition(), (Vec2{540, -250}));
}

TEST_F(LayoutTest, MistakesInContentAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"UiRect: {anchor: top-lft}", "did you mean 'top-left'"},
        {"UiRect: {pivot: fill}", "a single point"},
        {"UiRect: {margin: [1, 2, 3]}", "one, two or four"},
        {"UiText: {term: Nonesuch}", "Nonesuch"},
        {"Slider: {value: 2}", "between its min and max"},
        {"UiRect: {}, ScrollView: {content: .}", "child of its viewport"},
    };
    int number = 0;
    for (const auto& [fields, message] : cases) {
        // Each case gets its own file, so the checked id holds one mistake.
        const std::string file = Format("broken{}", ++number);
        store.AddYaml(file + ".yaml", std::string("It: {") + fields + "}");
        EXPECT_TRUE(Contains(Join(Assets::Check(file + "#It"), "\n"), message)) << fields;
    }
}

} // namespace
} // namespace wenla
