/// Plays as a small child does: taps everything, twice, with two fingers, in the middle of every animation,
/// and watches for a state from which there is no way on.
#pragma once

#include "engine/core/random.h"
#include "engine/core/value.h"
#include "hosts/drive/drive_options.h"

#include <deque>
#include <map>
#include <set>

namespace wenla {

class DrivenGame;
class SceneObject;

/// All it does goes in as input events, through the same hit-testing as a finger's. It fails, with a
/// picture, on an error in the log and on a dead end: the loading cover up for `kLongestCover`, or for
/// `kLongestWithoutWayOn` no way on, that is, nothing on the screen that a press would reach and that could
/// lead anywhere: a usable button, or a tool or other game object that takes presses or drags. A slider, a
/// toggle, a list or a text field alone is no way on, so a window left with only those counts too.
class Monkey {
public:
    /// What it learns as it plays, kept from one `monkey` command to the next.
    struct Memory {
        /// How often each object was chosen, by its path.
        std::map<std::string, int> touches;
        /// Those that were soon followed by another scene.
        std::set<std::string> waysOut;
        /// Where a pointing hand has been seen, and so may show again after a quiet moment.
        std::set<std::string> scenesWithHands;
    };

    static constexpr double kLongestCover = 20;
    static constexpr double kLongestWithoutWayOn = 30;
    /// Where the picture of a failure goes, in the working folder.
    static constexpr const char* kFailurePicture = "monkey.failure.png";

    /// `sizes` are the screens that it turns the game to now and then; it ends on the one it began with.
    Monkey(DrivenGame& game, Memory& memory, std::uint64_t seed, std::vector<PixelSize> sizes);

    /// Plays for that much game time, then lifts its fingers. Returns what it did and where it went.
    Value Play(double seconds);

private:
    /// Somewhere a press would reach something that takes it.
    struct Spot {
        Vec2 point;
        /// What would hear of it.
        SceneObject* object = nullptr;
        bool drags = false;
        bool leadsOn = false;
        /// A pointing hand shows it.
        bool guided = false;
    };
    /// Where a pointing hand's finger was, when, and the paths of what a press there would reach.
    struct Trace {
        Vec2 point;
        std::int64_t frame = 0;
        std::set<std::string> shown;
    };

    void Act();
    void Tap(Vec2 point, const std::string& what);
    void DoubleTap(const Spot& spot);
    void Drag(const Spot& from);
    void TwoFingers();
    void PressEscape();
    void PauseAWhile();
    void Resize();
    void ResizeTo(PixelSize size);
    void Idle(int frames);

    /// Touches are reported, and frames run, only through these.
    void Down(int finger, Vec2 point);
    void MoveFinger(int finger, Vec2 point);
    void Up(int finger);
    void CancelFingers();
    bool IsDown(int finger) const { return fingers_.contains(finger); }
    /// Runs one frame, and fails on a dead end.
    void Frame();
    /// Now and then, while a finger is down: Escape, a pause or a resize.
    void MaybeInterrupt();

    std::vector<Spot> FindSpots() const;
    /// Follows the pointing hands on the screen, a tutorial's or a hint's, as a child's eyes would.
    void WatchHands();
    /// Whether a hand has lately pointed at it.
    bool IsShown(const SceneObject& object) const;
    /// Where a dragged tool might be meant to go: zones and places to drop on, on the screen.
    std::vector<Rect> FindDropAreas() const;
    /// Points to rub through with a tool that has come from `from` to `goal`.
    std::vector<Vec2> StrokesFor(Vec2 from, Vec2 goal, bool followsTheHand, const std::vector<Rect>& drops);
    std::optional<Spot> ChooseSpot(const std::vector<Spot>& spots, bool dragsOnly);
    /// Where a hand that began at a tool has lately led it; none if no hand has moved away from there.
    std::optional<Vec2> WhereTheHandLed(Vec2 from) const;
    Vec2 AnyPoint();
    /// Whether a tap there is one it has learnt to leave for later.
    bool LeadsOut(Vec2 point) const;
    void WatchForDeadEnds();
    /// `kind` is what it is counted as.
    void Note(std::string_view kind, std::string move);
    [[noreturn]] void Fail(std::string_view reason);

    DrivenGame& game_;
    Memory& memory_;
    RandomStream random_;
    std::vector<PixelSize> sizes_;
    PixelSize firstSize_;
    std::map<int, Vec2> fingers_;
    std::deque<std::string> lastMoves_;
    std::deque<Trace> handTrail_;
    std::vector<Vec2> lastTips_;
    std::int64_t lastHandFrame_ = 0;
    std::set<std::string> scenes_;
    std::map<std::string, int> counts_;
    /// The object last chosen, the frame, and the scene then.
    std::string lastChosen_;
    std::int64_t lastChosenFrame_ = 0;
    std::string lastScene_;
    std::int64_t sceneSince_ = 0;
    std::int64_t frames_ = 0;
    std::int64_t coveredFrames_ = 0;
    std::int64_t framesWithoutWayOn_ = 0;
    int framesToNextWatch_ = 0;
    bool failing_ = false;
};

} // namespace wenla
