/// An engine with an overlay canvas and a finger.
#pragma once

#include "engine/input/input_queue.h"
#include "engine/ui/inspection.h"
#include "support/engine_test.h"

namespace wenla {

class InterfaceTest : public EngineTest {
protected:
    /// `children` go on an overlay canvas, and `others` beside it. Both are YAML flow lists without brackets.
    void LoadInterface(const std::string& children, const std::string& others = "") {
        LoadObjects("[{name: Canvas, layer: UI, Canvas: {}, children: [" + children + "]}, " + others + "]");
    }

    static Vec2 MiddleOf(std::string_view name) { return ScreenRectOf(Named(name)).Center(); }
    /// "left bottom right top", to the nearest pixel.
    static std::string Edges(std::string_view name) {
        const Rect area = ScreenRectOf(Named(name));
        return Format("{} {} {} {}", RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.max.x),
                      RoundToInt(area.max.y));
    }

    void Down(Vec2 point) {
        InputQueue::TouchBegan(0, finger = point);
        Step();
    }
    void MoveBy(Vec2 offset, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            InputQueue::TouchMoved(0, finger += offset / static_cast<float>(frames));
            Step();
        }
    }
    void Up() {
        InputQueue::TouchEnded(0, finger);
        Step();
    }
    void Tap(Vec2 point) {
        Down(point);
        Up();
    }

    Vec2 finger;
};

} // namespace wenla
