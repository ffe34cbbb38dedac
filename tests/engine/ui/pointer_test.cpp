/*
 * Follows a pointer from the raycast, which lists what lies under a point from front to back, to
 * the handlers that hear of it. Small listener components write the calls they get into one shared
 * list, as the object's name and the event, and a test drains that list after a gesture and
 * compares it as one string. Order, bubbling to a parent and missing events all show up there. The
 * raycast is also tested alone, by the names of what it hits.
 */
#include "engine/types/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/pointer/pointers.h"
#include "engine/ui/pointer/raycast.h"

#include <set>
#include <stdexcept>

namespace wenla {
namespace {

// Shared by all listeners and outlives a single test, so the fixture empties it before each one.
std::vector<std::string> heard;

class Listener : public Component {
protected:
    void Note(const char* what) const { heard.push_back(Name() + '.' + what); }
};

class PressListener final : public Listener, public IPressHandler, public IClickHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

class DragListener final : public Listener, public IDragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

class HoverListener final : public Listener, public IHoverHandler {
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

// Destroys its own object from inside the handler and then throws, so whoever called it comes back
// to an object that is gone.
class Saboteur final : public Component, public IPressHandler {
    void OnPointerDown(const PointerEvent&) override {
        Owner().DestroyNow();
        throw std::runtime_error("sabotage");
    }
};

constexpr Vec2 kMiddle{540, 960};

class PointerTest : public InterfaceTest {
protected:
    PointerTest() {
        // The scenes name these components in YAML, so they are registered before a test loads
        // anything.
        TypeRegistry::Instance().Add<PressListener, DragListener, HoverListener, Saboteur>();
        heard.clear();
    }

    // Empties the list as it reads it, so each expectation covers just what happened since the
    // last one.
    static std::string Heard() { return Join(std::exchange(heard, {}), " "); }
    static std::string HitsAt(Vec2 point) {
        std::vector<std::string> names;
        for (const PointerHit& hit : Raycast(point)) {
            names.push_back(hit.object->Name());
        }
        return Join(names, " ");
    }
};

TEST_F(PointerTest, WhatStopsThePointer) {
    // Being visible does not matter, but being enabled and having an area does: alpha 0 still
    // stops the pointer, a scale of 0 does not. The image at 70 begins 20 right of the middle, so
    // a reach of 30 covers it. The clip, 99 tall at the top edge, cuts away the part of its huge
    // child that lies in the middle.
    const std::pair<const char*, bool> cases[] = {
        {"UiImage: {alpha: 0}", true},
        {"UiImage: {}, UiGroup: {alpha: 0}", true},
        {"UiImage: {}, scale: [-1, 1]", true},
        {"UiImage: {reach: 30}, at: [70, 0], UiRect: {size: 100}", true},
        {"UiImage: {}, at: [70, 0], UiRect: {size: 100}", false},
        {"UiImage: {}, scale: [1, 0]", false},
        {"UiImage: {enabled: false}", false},
        {"UiImage: {catchesPointer: false}", false},
        {"UiText: {text: Hello}", false},
        {"UiGroup: {catchesPointer: false}, children: [{name: In, UiImage: {}}]", false},
        {"Canvas: {enabled: false}, children: [{name: In, Canvas: {order: 3}, UiImage: {}}]", false},
        {"UiRect: {anchor: top-edge, height: 99}, UiClip: {}, children: [{name: In, UiRect: {size: 9999}, "
         "UiImage: {}}]",
         false},
    };
    for (const auto& [fields, stops] : cases) {
        LoadInterface(std::string("{name: It, ") + fields + "}");
        EXPECT_EQ(!HitsAt(kMiddle).empty(), stops) << fields;
    }
}

TEST_F(PointerTest, HitsComeInTheOrderInWhichThingsAreSeen) {
    LoadInterface(
        "{name: Lifted, Canvas: {order: 30}, UiImage: {}},"
        "{name: First, UiImage: {}, children: [{name: Child, UiImage: {}}]}, {name: Second, UiImage: {}}",
        "{name: Eye, at: [50, 0], Camera: {layers: Default}},"
        "{name: Near, at: [50, 0], SpriteRenderer: {order: 9}, CircleCollider: {}},"
        "{name: Wall, Canvas: {mode: Camera, order: 5}, UiImage: {}},"
        "{name: Far, at: [50, 0], SpriteRenderer: {order: 1}, BoxCollider: {}},"
        "{name: Unseen, at: [50, 0], layer: UI, BoxCollider: {}}");
    // The overlay comes before the world. Within it the nested canvas of order 30 leads, later
    // siblings lie over earlier ones and children over parents. In the world the orders 9, 5 and 1
    // decide, for colliders and canvas alike. Unseen is on a layer that the camera leaves out.
    EXPECT_EQ(HitsAt(kMiddle), "Lifted Second Child First Near Wall Far");
    // Lifted goes too, although it has a canvas of its own.
    On<Canvas>("Canvas").SetEnabled(false);
    EXPECT_EQ(HitsAt(kMiddle), "Near Wall Far");
}

TEST_F(PointerTest, ManyPointsAtOnceHitWhatEachWouldAlone) {
    LoadInterface("{name: Lifted, Canvas: {order: 30}, UiRect: {size: 300}, UiImage: {}},"
                  "{name: Clipped, at: [200, 0], UiRect: {size: 200}, UiClip: {},"
                  " children: [{name: Inside, UiRect: {size: 900}, UiImage: {}}]}",
                  "{name: Eye, at: [50, 0], Camera: {layers: Default}},"
                  "{name: Near, at: [50, 0], SpriteRenderer: {order: 9}, CircleCollider: {}},"
                  "{name: Wall, Canvas: {mode: Camera, order: 5}, UiRect: {size: 500}, UiImage: {}}");
    std::vector<Vec2> points;
    for (float x = 0; x <= 1080; x += 60) {
        points.push_back({x, kMiddle.y});
        points.push_back({x, kMiddle.y + 120});
    }
    const std::vector<std::vector<PointerHit>> together = Raycast(points);
    ASSERT_EQ(together.size(), points.size());
    // Gathers the names hit, so the test cannot pass with points that all miss.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::vector<std::string> names;
        for (const PointerHit& hit : together[i]) {
            names.push_back(hit.object->Name());
            seen.insert(hit.object->Name());
        }
        EXPECT_EQ(Join(names, " "), HitsAt(points[i])) << points[i].x;
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Inside", "Lifted", "Near", "Wall"}));
}

TEST_F(PointerTest, APressBubblesAndADragTakesItOver) {
    LoadInterface("{name: List, DragListener: {}, children: [{name: Row, PressListener: {}, children: "
                  "[{name: Icon, UiRect: {size: 200}, UiImage: {}}]}]}");
    Down(kMiddle);
    // Exactly the threshold is not yet a drag, so the press still ends in a click.
    MoveBy({Pointers::DragThreshold(), 0});
    Up();
    EXPECT_EQ(Heard(), "Row.down Row.up Row.click");

    Down(kMiddle);
    // List takes the drag over, so Row gets its up before the drag begins, and no click. Two
    // moving frames give two drags, the three still ones none.
    MoveBy({40, 0}, 2);
    Step(3);
    Up();
    EXPECT_EQ(Heard(), "Row.down Row.up List.begin List.drag List.drag List.end");

    On<DragListener>("List").SetEnabled(false);
    Down(kMiddle);
    // Nobody takes this drag. The finger lets go at x 840, past Icon's edge at 640, and Row gets
    // its up without a click.
    MoveBy({300, 0});
    Up();
    EXPECT_EQ(Heard(), "Row.down Row.up");

    Down(kMiddle);
    InputQueue::TouchCanceled(0);
    Step();
    EXPECT_EQ(Heard(), "Row.down Row.up");
}

TEST_F(PointerTest, FingersActApartButNeverShareAnObject) {
    LoadInterface("{name: Left, UiRect: {anchor: left-edge, width: 500}, UiImage: {}, PressListener: {}},"
                  "{name: Right, UiRect: {anchor: right-edge, width: 500}, UiImage: {}, PressListener: {}}");
    // Not stepped, so this finger reaches Left in the same frame as the first tap and ahead of it.
    // Left then stays with it: the tap at (100, 900) goes unheard, and the click comes when finger
    // 5 lifts.
    InputQueue::TouchBegan(5, {100, 100});
    Tap({100, 900});
    Tap({900, 900});
    InputQueue::TouchEnded(5, {100, 100});
    Step();
    EXPECT_EQ(Heard(), "Left.down Right.down Right.up Right.click Left.up Left.click");
}

TEST_F(PointerTest, CollidersHearTheMouseThroughZonesThatHandleNothing) {
    LoadInterface("",
                  "{name: Eye, Camera: {}}, {name: Zone, SpriteRenderer: {order: 5}, BoxCollider: {size: 9}},"
                  "{name: Tower, CircleCollider: {}, PressListener: {}, HoverListener: {}}");
    InputQueue::MouseMoved(kMiddle);
    InputQueue::MousePressed(kMiddle);
    InputQueue::MouseReleased(kMiddle);
    InputQueue::MouseMoved({});
    Step(4);
    EXPECT_EQ(Heard(), "Tower.enter Tower.down Tower.up Tower.click Tower.exit");
    // A lifted finger hovers over nothing, so a tap ends in an exit as well.
    Tap(kMiddle);
    EXPECT_EQ(Heard(), "Tower.enter Tower.down Tower.up Tower.click Tower.exit");
}

TEST_F(PointerTest, AHandlerMayDestroyItsObjectAndThrow) {
    LoadInterface("{name: Under, UiImage: {}, PressListener: {}},"
                  "{name: Trap, UiImage: {}, Saboteur: {}, PressListener: {}, DragListener: {}}");
    Down(kMiddle);
    // The gesture outlives Trap. Under is bare now but must not hear the rest of a press that
    // began elsewhere, and Trap's other listeners must stay silent too.
    MoveBy({100, 0});
    Up();
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(log.TakeErrors("sabotage"), 1);
    Tap(kMiddle);
    EXPECT_EQ(Heard(), "Under.down Under.up Under.click");
}

TEST_F(PointerTest, ToolsFindTheUncoveredPartOfAnObjectOrNone) {
    LoadInterface(
        "{name: Button, UiRect: {size: 200}, UiImage: {}, Button: {}, children: [{name: Text, UiText: {}}]},"
        "{name: Cover, at: [-40, 0], UiRect: {size: 200}, UiImage: {alpha: 0}}",
        "{name: Eye, Camera: {}}, {name: Prop, at: [-0.4, 0], BoxCollider: {}}");
    // Button reaches from x 440 to 640 and Cover, unseen but in front, from 400 to 600, which
    // leaves the last 40. Text catches nothing itself, so a point that reaches its button will do.
    EXPECT_GT(PointThatReaches(Named("Text")).value().x, 600);
    EXPECT_EQ(PointThatReaches(Named("Prop")), std::nullopt);
    Named("Cover").SetPosition(kMiddle);
    EXPECT_EQ(PointThatReaches(Named("Button")), std::nullopt);
    Named("Canvas").SetActive(false);
    // With the canvas off Prop is bare, and its -0.4 units show as 40 pixels left of the middle at
    // 540.
    EXPECT_NEAR(PointThatReaches(Named("Prop")).value().x, 500, 0.1f);
}

} // namespace
} // namespace wenla
