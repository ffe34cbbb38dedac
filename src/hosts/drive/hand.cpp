/*
 * Turns pointer commands into touch or mouse events, and runs a frame of the game after each. The
 * hand remembers where it is and whether it is held, so a press must come before a release, an aim
 * or a rub. Rubs follow a zigzag cut into one point a frame. Once a tool's tip is aimed, moves and
 * rubs subtract its offset from the finger, so that the tip arrives.
 */
#include "hosts/drive/hand.h"

#include "engine/input/input_queue.h"
#include "engine/input/screen.h"
#include "engine/ui/inspection.h"
#include "hosts/drive/condition.h"
#include "hosts/drive/drive_error.h"
#include "hosts/drive/driven_game.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace wenla {
namespace {

constexpr int kFinger = 0;

constexpr int kFramesBetweenTaps = 12;

// A rub's measures, in pixels of the design frame.
constexpr float kRubStep = 36;
constexpr float kRubRowGap = 44;
constexpr float kSmallestRub = 60;
constexpr float kRubWidening = 70;
constexpr int kRubWidenings = 4;

float PixelsPerDesignPixel() {
    const Vec2 screen = Screen::Size();
    // Short side goes with width and long side with height, so turning the screen keeps the scale.
    return std::min(std::min(screen.x, screen.y) / Screen::kDesignWidth,
                    std::max(screen.x, screen.y) / Screen::kDesignHeight);
}

/// The corners of a zigzag over `area`. Passes take turns across and down, and every second one strays
/// further out, since a dragged tool seldom works right under the finger.
std::vector<Vec2> Zigzag(Rect area, int pass) {
    const float scale = PixelsPerDesignPixel();
    // The integer division pairs the passes: 0 and 1 get no margin, 2 and 3 get 70 design pixels a
    // side, 6 and 7 get 210, and 8 starts over.
    const float margin = static_cast<float>(pass / 2 % kRubWidenings) * kRubWidening * scale;
    const Vec2 size{std::max(area.Width(), kSmallestRub * scale),
                    std::max(area.Height(), kSmallestRub * scale)};
    area = Rect::Around(area.Center(), size + Vec2::All(2 * margin));

    const bool across = pass % 2 == 0;
    // The smallest side of 60 at a gap of 44 still gives two rows, so there is always a path.
    const int rows =
        static_cast<int>(std::ceil((across ? area.Height() : area.Width()) / (kRubRowGap * scale)));
    std::vector<Vec2> corners;
    for (int row = 0; row < rows; ++row) {
        const float along = (static_cast<float>(row) + 0.5f) / static_cast<float>(rows);
        // Even rows run from side 0 to 1 and odd rows back, so each row starts where the last one
        // ended.
        for (const int end : {row % 2, 1 - row % 2}) {
            const auto side = static_cast<float>(end);
            corners.push_back(area.At(across ? Vec2{side, 1 - along} : Vec2{along, side}));
        }
    }
    return corners;
}

/// Where the finger is on each frame of its way from `start` through `corners`.
std::deque<Vec2> Trace(Vec2 start, const std::vector<Vec2>& corners) {
    std::deque<Vec2> way;
    for (const Vec2 corner : corners) {
        // The exact comparison relies on MoveTowards landing on the corner itself once it is
        // within a step.
        while (start != corner) {
            start = MoveTowards(start, corner, kRubStep * PixelsPerDesignPixel());
            way.push_back(start);
        }
    }
    return way;
}

Rect Shifted(const Rect& area, Vec2 offset) {
    return {area.min + offset, area.max + offset};
}

} // namespace

void Hand::SetKind(Kind kind) {
    // Release reports by the current kind, so a change while held would end a touch as a mouse
    // press.
    if (held_) {
        throw DriveError("the pointer is held; `up` first");
    }
    kind_ = kind;
}

void Hand::ExpectGameInReach() {
    game_.EnsureLaunched();
    if (game_.IsPaused()) {
        throw DriveError("the game is paused; `resume` first");
    }
}

void Hand::ExpectHeld() const {
    if (!held_) {
        throw DriveError("the pointer is not held; `down` first");
    }
}

void Hand::Press(const Target& target) {
    ExpectGameInReach();
    if (held_) {
        throw DriveError("the pointer is held already; `up` first");
    }
    position_ = target.PressPoint();
    // Set before the frame runs, so that it agrees with the reported event even if Step throws.
    held_ = true;
    if (kind_ == Kind::Touch) {
        InputQueue::TouchBegan(kFinger, position_);
    } else {
        InputQueue::MousePressed(position_);
    }
    game_.Step();
}

void Hand::Release() {
    ExpectHeld();
    held_ = false;
    tip_ = nullptr;
    if (kind_ == Kind::Touch) {
        InputQueue::TouchEnded(kFinger, position_);
    } else {
        InputQueue::MouseReleased(position_);
    }
    game_.Step();
}

double Hand::TapUntil(const Target& target, const Condition& condition, double patience) {
    ExpectGameInReach();
    int framesSeen = 0;
    return condition.Await(patience, [&] {
        // Eleven looks in a row at a pressable target only run a frame each, and the twelfth taps.
        // One look out of reach starts the count again.
        framesSeen = target.CanBePressed() ? framesSeen + 1 : 0;
        if (framesSeen < kFramesBetweenTaps) {
            game_.Step();
            return;
        }
        framesSeen = 0;
        Press(target);
        Release();
    });
}

void Hand::Aim(const Target& tip) {
    ExpectHeld();
    tip.Area(); // Throws unless it is to be seen.
    tip_ = tip.FindObject();
}

Vec2 Hand::Reach() const {
    return tip_ ? ScreenRectOf(*tip_).Center() - position_ : Vec2{};
}

void Hand::MoveTo(Vec2 position) {
    const Vec2 screen = Screen::Size();
    // A widened zigzag can leave the screen; the finger then waits at the edge while frames go by.
    position_ = {std::clamp(position.x, 0.0f, screen.x), std::clamp(position.y, 0.0f, screen.y)};
    if (kind_ == Kind::Touch) {
        InputQueue::TouchMoved(kFinger, position_);
    } else {
        InputQueue::MouseMoved(position_);
    }
    game_.Step();
}

void Hand::Move(const Target& target, double seconds) {
    ExpectGameInReach();
    // A mouse may also move with no button held.
    if (kind_ == Kind::Touch) {
        ExpectHeld();
    }
    Vec2 goal = target.Area().Center();
    for (int framesLeft = std::max(1, DrivenGame::FramesIn(seconds)); framesLeft > 0; --framesLeft) {
        // Covers an equal share of what is left: 300 pixels in 3 frames go 100, 100, 100. The last
        // share is the whole rest, so a goal that shifts on the way is still met.
        MoveTo(position_ + (goal - Reach() - position_) / static_cast<float>(framesLeft));
        try {
            goal = target.Area().Center();
        } catch (const DriveError&) {
            // It went away, perhaps because of this very drag: carry on to where it was.
        }
    }
}

void Hand::Rub(const Target& target) {
    ExpectGameInReach();
    ExpectHeld();
    // The path is fixed before the first move, so it is followed to its end even if the target
    // goes away.
    for (const Vec2 point : Trace(position_, Zigzag(Shifted(target.Area(), -Reach()), 0))) {
        MoveTo(point);
    }
}

double Hand::RubUntil(const Target& target, const Condition& condition, double patience) {
    ExpectGameInReach();
    ExpectHeld();
    std::optional<Rect> area;
    std::deque<Vec2> way;
    int pass = 0;
    return condition.Await(patience, [&] {
        if (way.empty()) {
            // What is rubbed away may go a while before the condition holds.
            if (!area || target.IsVisible()) {
                area = target.Area();
            }
            way = Trace(position_, Zigzag(Shifted(*area, -Reach()), pass++));
        }
        // There is a point here even after a refill, since a zigzag's corners differ and the
        // finger can stand on only one.
        MoveTo(way.front());
        way.pop_front();
    });
}

} // namespace wenla
