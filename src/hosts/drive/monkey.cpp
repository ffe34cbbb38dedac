#include "hosts/drive/monkey.h"

#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/input/input_queue.h"
#include "engine/input/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/pointer/pointers.h"
#include "hosts/common/folder_files.h"
#include "hosts/drive/condition.h"
#include "hosts/drive/drive_error.h"
#include "hosts/drive/driven_game.h"
#include "hosts/drive/target.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

namespace wenla {
namespace {

// Far from the hand's finger, so that a script's held pointer and the monkey's never mix.
constexpr int kFirstFinger = 10;
constexpr int kSecondFinger = 11;

/// Points tried across and down the screen, besides the middle of everything that takes presses.
constexpr int kGridColumns = 9;
constexpr int kGridRows = 16;
/// The dead-end watch looks this often, in frames; the spots are found anew before every move anyway.
constexpr int kFramesBetweenWatches = 30;
constexpr std::size_t kMovesRemembered = 12;
/// Beyond this, what it has touched more often is chosen no less.
constexpr int kMostTouchesCounted = 12;
/// A scene that changes this soon after a touch is taken to follow from it.
constexpr int kFramesToLeave = 6 * DrivenGame::kFramesPerSecond;
constexpr int kFramesToLookAtAScene = 2 * DrivenGame::kFramesPerSecond;
/// How long it plays a scene before it goes back to what it has learnt leads out of it.
constexpr int kFramesBeforeLeaving = 60 * DrivenGame::kFramesPerSecond;

/// What it does, and how often, out of the sum of the weights.
enum class Move { Tap, DoubleTap, TapAnywhere, Drag, TwoFingers, Escape, Pause, Resize, Type, Idle };
struct Weighted {
    Move move;
    int weight;
};
constexpr Weighted kMoves[] = {
    {Move::Tap, 34},       {Move::DoubleTap, 10}, {Move::TapAnywhere, 10}, {Move::Drag, 20},
    {Move::TwoFingers, 7}, {Move::Escape, 4},     {Move::Pause, 2},        {Move::Resize, 1},
    {Move::Type, 1},       {Move::Idle, 11},
};

/// The pointing hands of tutorials and hints all show this drawing, with its pivot at the finger's tip.
constexpr std::string_view kHandSprite = "hand";
/// How much likelier than anything else a child is to take what a hand shows.
constexpr int kGuidedWeight = 20;
/// How long a hand's path is remembered, for dragging a tool to where the hand took it.
constexpr int kFramesOfHandTrail = 3 * DrivenGame::kFramesPerSecond;
/// Often enough to see where a hint's hand sets out from.
constexpr int kFramesBetweenHandWatches = 6;
/// With no hand about, in a scene where hands have shown, it now and then waits for a while, as a child does
/// who looks for what to do; the hints come after a quiet moment.
constexpr int kChanceToWaitForAHand = 5;
constexpr int kFramesSinceAHandToWait = 4 * DrivenGame::kFramesPerSecond;
/// How much more often it drags, or taps, when a hand shows a tool, or a button.
constexpr int kGuidedMoveFactor = 3;

/// How far a rubbing finger goes in a frame, in pixels of the design frame.
constexpr float kRubPixelsAFrame = 40;

/// Out of 10000, on each frame that a finger is down.
constexpr int kEscapeWhileHeld = 25;
constexpr int kPauseWhileHeld = 10;
constexpr int kResizeWhileHeld = 4;

template <class Handler>
bool AnyRunning(const SceneObject& object, const std::function<bool(const Component&)>& counts) {
    for (const Ref<Handler>& handler : object.GetAll<Handler>()) {
        const Ref<Component> component = handler.template As<Component>();
        if (component && component->IsRunning() && counts(*component)) {
            return true;
        }
    }
    return false;
}

bool IsUsableIfControl(const Component& component) {
    const auto* control = dynamic_cast<const Control*>(&component);
    return !control || control->IsUsable();
}

/// Whether pressing there can take the player anywhere: not only set a value or scroll a list.
bool LeadsOn(const PressTargets& targets) {
    if (targets.click && AnyRunning<IClickHandler>(*targets.click, [](const Component& each) {
            return IsUsableIfControl(each) && !dynamic_cast<const Toggle*>(&each);
        })) {
        return true;
    }
    if (targets.drag && AnyRunning<IDragHandler>(*targets.drag, [](const Component& each) {
            return IsUsableIfControl(each) && !dynamic_cast<const Slider*>(&each) &&
                   !dynamic_cast<const ScrollView*>(&each);
        })) {
        return true;
    }
    // A tool that works while it is held, say; the interface's own controls show themselves as clicks or
    // drags.
    return targets.press && AnyRunning<IPressHandler>(*targets.press, [](const Component& each) {
               return !dynamic_cast<const Control*>(&each);
           });
}

bool IsScrollingList(const SceneObject& object) {
    const Ref<ScrollView> list = object.Get<ScrollView>();
    return list && list->IsRunning();
}

/// The list that a button in it scrolls with, when a drag there would scroll it.
SceneObject* ListAround(const PressTargets& targets) {
    if (targets.drag && targets.click && targets.click.Get() != targets.drag.Get() &&
        IsScrollingList(*targets.drag)) {
        return targets.drag.Get();
    }
    return nullptr;
}

/// What a press there is for: a tool that is dragged, or a button, a button in a list being one of its own.
SceneObject* Heard(const PressTargets& targets) {
    if (targets.drag && !ListAround(targets)) {
        return targets.drag.Get();
    }
    return targets.click ? targets.click.Get() : targets.press.Get();
}

bool HasOwnHandler(const SceneObject& object) {
    const auto running = [](const Component& component) { return component.IsRunning(); };
    return AnyRunning<IClickHandler>(object, running) || AnyRunning<IDragHandler>(object, running) ||
           AnyRunning<IPressHandler>(object, running);
}

std::string Describe(Vec2 point) {
    const Vec2 fraction = point / Screen::Size();
    return Format("{:.2f},{:.2f}", fraction.x, 1 - fraction.y);
}

std::string Describe(const SceneObject* object, Vec2 point) {
    return object ? Format("{} at {}", UniquePath(*object), Describe(point)) : Describe(point);
}

float DesignPixels(float pixels) {
    return pixels * std::min(Screen::Size().x, Screen::Size().y) / Screen::kDesignWidth;
}

Ref<Sprite> ShownSprite(const SceneObject& object) {
    if (const Ref<UiImage> image = object.Get<UiImage>(); image && image->IsRunning()) {
        return image->sprite;
    }
    if (const Ref<SpriteRenderer> renderer = object.Get<SpriteRenderer>();
        renderer && renderer->IsRunning()) {
        return renderer->sprite;
    }
    return {};
}

/// Where the finger of a pointing hand is on the screen; none for anything else.
std::optional<Vec2> FingerTip(const SceneObject& object) {
    const Ref<Sprite> sprite = ShownSprite(object);
    if (!sprite || sprite->Name() != kHandSprite || !IsVisible(object)) {
        return std::nullopt;
    }
    const Vec2 size = sprite->PixelSize();
    if (size.x <= 0 || size.y <= 0) {
        return std::nullopt;
    }
    return ScreenRectOf(object).At(sprite->pivot / size);
}

} // namespace

Monkey::Monkey(DrivenGame& game, Memory& memory, std::uint64_t seed, std::vector<PixelSize> sizes)
    : game_(game), memory_(memory), random_(seed), sizes_(std::move(sizes)),
      firstSize_{Screen::Width(), Screen::Height()} {}

Value Monkey::Play(double seconds) {
    game_.EnsureLaunched();
    if (game_.IsPaused()) {
        throw DriveError("the game is paused; `resume` first");
    }
    const std::int64_t lastFrame = DrivenGame::FramesIn(seconds);
    while (frames_ < lastFrame) {
        Act();
    }
    CancelFingers();
    if (Screen::Width() != firstSize_.width || Screen::Height() != firstSize_.height) {
        ResizeTo(firstSize_);
    }
    Frame();

    std::vector<Value> moves;
    for (const auto& [name, count] : counts_) {
        moves.push_back(Value::Map({{"move", name}, {"times", count}}));
    }
    return Value::Map({{"seconds", static_cast<double>(frames_) / DrivenGame::kFramesPerSecond},
                       {"moves", Value::List(std::move(moves))},
                       {"scenes", Value::List({scenes_.begin(), scenes_.end()})},
                       {"leftForLater", Value::List({memory_.waysOut.begin(), memory_.waysOut.end()})}});
}

void Monkey::Act() {
    std::vector<Spot> spots = FindSpots();
    for (Spot& spot : spots) {
        spot.guided = IsShown(*spot.object);
    }
    // A new screen is looked at first, long enough for a hint to show; now and then not.
    if (frames_ - sceneSince_ < kFramesToLookAtAScene && random_.Int(0, 4) > 0) {
        Idle(random_.Int(20, 60));
        return;
    }
    if (memory_.scenesWithHands.contains(lastScene_) && frames_ - lastHandFrame_ > kFramesSinceAHandToWait &&
        random_.Int(0, kChanceToWaitForAHand) == 0) {
        Note("waits", "wait for a hint");
        Idle(random_.Int(120, 300));
        return;
    }
    // Where there are tools to drag, it drags twice as often; and more when a hand shows one.
    const auto any = [&](auto test) { return std::any_of(spots.begin(), spots.end(), test); };
    const bool tools = any([](const Spot& spot) { return spot.drags && spot.leadsOn; });
    const bool shownTool = any([](const Spot& spot) { return spot.guided && spot.drags; });
    const bool shownButton = any([](const Spot& spot) { return spot.guided && !spot.drags; });
    const auto weightOf = [&](const Weighted& each) {
        if (each.move == Move::Drag) {
            return each.weight * (tools ? 2 : 1) * (shownTool ? kGuidedMoveFactor : 1);
        }
        return each.move == Move::Tap && shownButton ? each.weight * kGuidedMoveFactor : each.weight;
    };
    int total = 0;
    for (const Weighted& each : kMoves) {
        total += weightOf(each);
    }
    int roll = random_.Int(0, total);
    Move move = Move::Idle;
    for (const Weighted& each : kMoves) {
        if (roll < weightOf(each)) {
            move = each.move;
            break;
        }
        roll -= weightOf(each);
    }

    switch (move) {
    case Move::Tap:
        if (const std::optional<Spot> spot = ChooseSpot(spots, false)) {
            // A tool that a hand shows is taken where the hand went, not tapped.
            if (spot->guided && spot->drags) {
                Drag(*spot);
            } else {
                Tap(spot->point, Describe(spot->object, spot->point));
            }
            break;
        }
        [[fallthrough]];
    case Move::TapAnywhere: {
        // Anywhere, though a child keeps a hand off the buttons that ended the fun before.
        Vec2 point = AnyPoint();
        for (int tries = 0; tries < 3 && LeadsOut(point); ++tries) {
            point = AnyPoint();
        }
        Tap(point, Describe(point));
        break;
    }
    case Move::DoubleTap:
        if (const std::optional<Spot> spot = ChooseSpot(spots, false)) {
            DoubleTap(*spot);
        }
        break;
    case Move::Drag:
        if (const std::optional<Spot> spot = ChooseSpot(spots, random_.Int(0, 4) > 0)) {
            Drag(*spot);
        }
        break;
    case Move::TwoFingers:
        TwoFingers();
        break;
    case Move::Escape:
        PressEscape();
        break;
    case Move::Pause:
        PauseAWhile();
        break;
    case Move::Resize:
        Resize();
        break;
    case Move::Type:
        Note("texts", "type");
        InputQueue::TextTyped(random_.Int(0, 2) == 0 ? "ab" : "Wenla 7!");
        Frame();
        break;
    case Move::Idle:
        break;
    }
    // Sometimes straight on, sometimes a look at what happened.
    Idle(random_.Int(0, 3) == 0 ? random_.Int(20, 150) : random_.Int(0, 12));
}

void Monkey::Tap(Vec2 point, const std::string& what) {
    Note("taps", "tap " + what);
    // Whatever it was aimed at, what it hit is what it learns from.
    if (const SceneObject* heard = Heard(Pointers::TargetsAt(point))) {
        lastChosen_ = UniquePath(*heard);
        lastChosenFrame_ = frames_;
    }
    Down(kFirstFinger, point);
    for (int held = random_.Int(0, 8); held > 0 && IsDown(kFirstFinger); --held) {
        Frame();
        MaybeInterrupt();
    }
    Up(kFirstFinger);
}

void Monkey::DoubleTap(const Spot& spot) {
    Tap(spot.point, Describe(spot.object, spot.point));
    for (int again = random_.Int(0, 4) == 0 ? random_.Int(2, 6) : 1; again > 0; --again) {
        Idle(random_.Int(1, 10));
        Tap(spot.point, "it again");
    }
}

void Monkey::Drag(const Spot& from) {
    const std::vector<Rect> drops = FindDropAreas();
    Vec2 goal = AnyPoint();
    const std::optional<Vec2> shown = from.guided ? WhereTheHandLed(from.point) : std::nullopt;
    if (shown && random_.Int(0, 4) > 0) {
        goal = *shown;
    } else if (!drops.empty() && random_.Int(0, 3) > 0) {
        goal = drops[random_.Int(0, static_cast<int>(drops.size()))].Center();
    }
    // What a hand has shown is worked at, as a hint's hand does.
    const bool rubs = random_.Int(0, shown ? 2 : 3) == 0;
    Note(rubs ? "rubs" : "drags", Format("{} {} to {}", rubs ? "rub with" : "drag",
                                         Describe(from.object, from.point), Describe(goal)));
    Down(kFirstFinger, from.point);
    const int frames = random_.Int(6, 45);
    Vec2 at = from.point;
    for (int frame = 1; frame <= frames && IsDown(kFirstFinger); ++frame) {
        const float jitter = DesignPixels(6);
        at = from.point + (goal - from.point) * (static_cast<float>(frame) / static_cast<float>(frames));
        MoveFinger(kFirstFinger, at + Vec2{random_.Float(-jitter, jitter), random_.Float(-jitter, jitter)});
        MaybeInterrupt();
    }
    if (rubs) {
        const std::vector<Vec2> strokes = StrokesFor(from.point, goal, shown && goal == *shown, drops);
        for (int stroke = random_.Int(4, shown ? 90 : 30); stroke > 0 && IsDown(kFirstFinger); --stroke) {
            const Vec2 next = strokes[random_.Int(0, static_cast<int>(strokes.size()))];
            // As fast as a child scrubs, so that what counts the time of a touch sees it.
            const int steps =
                std::clamp(static_cast<int>(Distance(at, next) / DesignPixels(kRubPixelsAFrame)), 2, 20);
            for (int frame = 0; frame < steps && IsDown(kFirstFinger); ++frame) {
                at = MoveTowards(at, next, Distance(at, next) / static_cast<float>(steps - frame));
                MoveFinger(kFirstFinger, at);
                MaybeInterrupt();
            }
        }
    }
    for (int held = random_.Int(0, 20); held > 0 && IsDown(kFirstFinger); --held) {
        Frame();
    }
    if (IsDown(kFirstFinger) && random_.Int(0, 30) == 0) {
        Note("cancels", "the touch is cancelled");
        CancelFingers();
    }
    Up(kFirstFinger);
}

void Monkey::TwoFingers() {
    const std::vector<Spot> spots = FindSpots();
    const std::optional<Spot> first = ChooseSpot(spots, false);
    const std::optional<Spot> second = ChooseSpot(spots, false);
    const Vec2 a = first ? first->point : AnyPoint();
    const Vec2 b = second && random_.Int(0, 4) > 0 ? second->point : AnyPoint();
    Note("two fingers", Format("two fingers on {} and {}", Describe(first ? first->object : nullptr, a),
                               Describe(second ? second->object : nullptr, b)));
    if (random_.Int(0, 3) == 0) {
        // Both in one frame, as when a palm comes down.
        fingers_[kFirstFinger] = a;
        InputQueue::TouchBegan(kFirstFinger, a);
    } else {
        Down(kFirstFinger, a);
        Idle(random_.Int(0, 15));
    }
    Down(kSecondFinger, b);
    const Vec2 wander{DesignPixels(random_.Float(-300, 300)), DesignPixels(random_.Float(-300, 300))};
    const int frames = random_.Int(0, 40);
    for (int frame = 1; frame <= frames; ++frame) {
        const float along = static_cast<float>(frame) / static_cast<float>(frames);
        if (IsDown(kFirstFinger)) {
            MoveFinger(kFirstFinger, a + wander * along);
        }
        if (IsDown(kSecondFinger)) {
            MoveFinger(kSecondFinger, b - wander * along);
        }
        if (!IsDown(kFirstFinger) && !IsDown(kSecondFinger)) {
            break;
        }
        MaybeInterrupt();
    }
    const bool firstUpFirst = random_.Int(0, 2) == 0;
    Up(firstUpFirst ? kFirstFinger : kSecondFinger);
    Idle(random_.Int(0, 10));
    Up(firstUpFirst ? kSecondFinger : kFirstFinger);
}

void Monkey::PressEscape() {
    Note("Escapes", "Escape");
    InputQueue::KeyPressed(Key::Escape);
    Frame();
    InputQueue::KeyReleased(Key::Escape);
    Frame();
}

void Monkey::PauseAWhile() {
    Note("pauses", "pause");
    // As a phone does when another app comes to the front.
    CancelFingers();
    game_.SetPaused(true);
    Idle(random_.Int(1, 180));
    game_.SetPaused(false);
    Note("resumes", "resume");
}

void Monkey::Resize() {
    const PixelSize size = sizes_[random_.Int(0, static_cast<int>(sizes_.size()))];
    Note("resizes", Format("resize to {}x{}", size.width, size.height));
    ResizeTo(size);
}

void Monkey::ResizeTo(PixelSize size) {
    // A point of each finger's is nowhere on the new screen; the phone cancels them.
    CancelFingers();
    try {
        game_.Resize(size);
    } catch (const DriveError& error) {
        Fail(error.what());
    }
    ++frames_;
}

void Monkey::Idle(int frames) {
    for (; frames > 0; --frames) {
        Frame();
    }
}

void Monkey::Down(int finger, Vec2 point) {
    if (game_.IsPaused()) {
        return;
    }
    fingers_[finger] = point;
    InputQueue::TouchBegan(finger, point);
    Frame();
}

void Monkey::MoveFinger(int finger, Vec2 point) {
    const Vec2 screen = Screen::Size();
    point = {std::clamp(point.x, 0.0f, screen.x), std::clamp(point.y, 0.0f, screen.y)};
    fingers_.at(finger) = point;
    InputQueue::TouchMoved(finger, point);
    Frame();
}

void Monkey::Up(int finger) {
    if (const auto held = fingers_.find(finger); held != fingers_.end()) {
        InputQueue::TouchEnded(finger, held->second);
        fingers_.erase(held);
        Frame();
    }
}

void Monkey::CancelFingers() {
    for (const auto& [finger, point] : fingers_) {
        InputQueue::TouchCanceled(finger);
    }
    fingers_.clear();
}

void Monkey::Frame() {
    try {
        game_.Step();
    } catch (const DriveError& error) {
        Fail(error.what());
    }
    ++frames_;
    if (World::SceneName() != lastScene_) {
        // A child soon learns which buttons end the fun, and leaves them for later.
        if (!lastScene_.empty() && !lastChosen_.empty() && frames_ - lastChosenFrame_ < kFramesToLeave) {
            memory_.waysOut.insert(lastChosen_);
        }
        lastScene_ = World::SceneName();
        sceneSince_ = frames_;
        scenes_.insert(lastScene_);
    }
    if (frames_ % kFramesBetweenHandWatches == 0) {
        WatchHands();
    }
    WatchForDeadEnds();
}

void Monkey::MaybeInterrupt() {
    const int roll = random_.Int(0, 10000);
    if (roll < kEscapeWhileHeld) {
        PressEscape();
    } else if (roll < kEscapeWhileHeld + kPauseWhileHeld) {
        PauseAWhile();
    } else if (roll < kEscapeWhileHeld + kPauseWhileHeld + kResizeWhileHeld) {
        Resize();
    }
}

std::vector<Monkey::Spot> Monkey::FindSpots() const {
    std::vector<Spot> spots;
    std::set<const SceneObject*> seen;
    const auto add = [&](Vec2 point, const PressTargets& targets) {
        SceneObject* object = Heard(targets);
        if (object && seen.insert(object).second) {
            spots.push_back({point, object, object == targets.drag.Get(), LeadsOn(targets)});
        }
        // The list itself, to scroll it; it leads nowhere, though what it holds may.
        if (SceneObject* list = ListAround(targets); list && seen.insert(list).second) {
            spots.push_back({point, list, true, false});
        }
    };
    // The middle of all that takes presses first, since that is where a child aims.
    ForEachObject([&](SceneObject& object) {
        if (!object.IsActiveInWorld() || !HasOwnHandler(object)) {
            return;
        }
        const Rect area = ScreenRectOf(object).Intersection(Screen::Area());
        if (!area.IsEmpty() && PressReaches(object, area.Center())) {
            add(area.Center(), Pointers::TargetsAt(area.Center()));
        }
    });
    const Rect screen = Screen::Area();
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const Vec2 point = screen.At({(static_cast<float>(column) + 0.5f) / kGridColumns,
                                          (static_cast<float>(row) + 0.5f) / kGridRows});
            add(point, Pointers::TargetsAt(point));
        }
    }
    return spots;
}

std::vector<Rect> Monkey::FindDropAreas() const {
    std::vector<Rect> areas;
    ForEachObject([&](SceneObject& object) {
        if (!object.IsActiveInWorld() || !object.Get<Collider>() || HasOwnHandler(object)) {
            return;
        }
        const Rect area = ScreenRectOf(object).Intersection(Screen::Area());
        if (!area.IsEmpty()) {
            areas.push_back(area);
        }
    });
    return areas;
}

std::vector<Vec2> Monkey::StrokesFor(Vec2 from, Vec2 goal, bool followsTheHand,
                                     const std::vector<Rect>& drops) {
    constexpr int kPoints = 24;
    std::vector<Vec2> points;
    // Along the way that a hand went, where it went some way: a hint that draws a path to rub along.
    if (followsTheHand) {
        // Only the far end of its way: what lies between the tool and the work it only passed through.
        const float farEnd = 0.6f * Distance(goal, from);
        Rect traced = Rect::FromSize(goal, {});
        for (const Trace& trace : handTrail_) {
            if (Distance(trace.point, from) > std::max(farEnd, DesignPixels(120))) {
                points.push_back(trace.point);
                traced = traced.Including(trace.point);
            }
        }
        if (std::max(traced.Size().x, traced.Size().y) >= DesignPixels(150)) {
            const float near = DesignPixels(30);
            for (Vec2& point : points) {
                point += Vec2{random_.Float(-near, near), random_.Float(-near, near)};
            }
            return points;
        }
        points.clear();
    }
    // All over the smallest place to drop on that it is over, as a child scrubs the whole of it; else round
    // where it is.
    const Rect* over = nullptr;
    for (const Rect& area : drops) {
        if (area.Contains(goal) &&
            (!over || area.Size().x * area.Size().y < over->Size().x * over->Size().y)) {
            over = &area;
        }
    }
    const float reach = DesignPixels(random_.Float(60, 260));
    const Rect around =
        over && random_.Int(0, 3) > 0 ? *over : Rect::FromSize(goal - Vec2::All(reach), Vec2::All(2 * reach));
    for (int point = 0; point < kPoints; ++point) {
        points.push_back(around.At({random_.Float(0.1f, 0.9f), random_.Float(0.1f, 0.9f)}));
    }
    return points;
}

void Monkey::WatchHands() {
    while (!handTrail_.empty() && frames_ - handTrail_.front().frame > kFramesOfHandTrail) {
        handTrail_.pop_front();
    }
    std::vector<Vec2> tips;
    ForEachObject([&](SceneObject& object) {
        if (object.IsActiveInWorld()) {
            if (const std::optional<Vec2> tip = FingerTip(object)) {
                tips.push_back(*tip);
            }
        }
    });
    // What a hand shows is where it rests, or where it sets out from; not what it passes over on its way.
    const float still = DesignPixels(12);
    const float fromElsewhere = DesignPixels(200);
    const auto nearest = [&](Vec2 tip) {
        float least = std::numeric_limits<float>::max();
        for (const Vec2 before : lastTips_) {
            least = std::min(least, Distance(before, tip));
        }
        return least;
    };
    // A little round the tip too, for a finger that rests on the rim of what it shows.
    const float near = DesignPixels(24);
    if (!tips.empty()) {
        memory_.scenesWithHands.insert(lastScene_);
    }
    for (const Vec2 tip : tips) {
        lastHandFrame_ = frames_;
        Trace trace{tip, frames_, {}};
        if (const float moved = nearest(tip); moved <= still || moved > fromElsewhere) {
            for (const Vec2 offset : {Vec2{}, Vec2{0, -near}, Vec2{0, near}, Vec2{-near, 0}, Vec2{near, 0}}) {
                if (!Screen::Area().Contains(tip + offset)) {
                    continue;
                }
                if (const SceneObject* object = Heard(Pointers::TargetsAt(tip + offset))) {
                    trace.shown.insert(UniquePath(*object));
                }
            }
        }
        handTrail_.push_back(std::move(trace));
    }
    lastTips_ = std::move(tips);
}

bool Monkey::IsShown(const SceneObject& object) const {
    const std::string path = UniquePath(object);
    return std::any_of(handTrail_.begin(), handTrail_.end(),
                       [&](const Trace& trace) { return trace.shown.contains(path); });
}

std::optional<Vec2> Monkey::WhereTheHandLed(Vec2 from) const {
    std::optional<Vec2> farthest;
    float farthestDistance = DesignPixels(120);
    for (const Trace& trace : handTrail_) {
        if (const float distance = Distance(trace.point, from); distance > farthestDistance) {
            farthest = trace.point;
            farthestDistance = distance;
        }
    }
    return farthest;
}

std::optional<Monkey::Spot> Monkey::ChooseSpot(const std::vector<Spot>& spots, bool dragsOnly) {
    // Ways on thrice as often as the rest, so that it gets somewhere; and what it has seldom touched before
    // rather than what it has often, so that it stays a while where there is much to touch.
    // Where a hand shows the way, the other ways on are no likelier than anything else.
    const bool handShowsTheWay =
        std::any_of(spots.begin(), spots.end(), [](const Spot& spot) { return spot.guided; });
    std::vector<int> weights;
    int total = 0;
    const auto weightOf = [&](const Spot& spot) {
        const std::string path = UniquePath(*spot.object);
        if (dragsOnly && !spot.drags) {
            return 0;
        }
        if (spot.guided) {
            return kGuidedWeight * kMostTouchesCounted;
        }
        if (memory_.waysOut.contains(path)) {
            return frames_ - sceneSince_ < kFramesBeforeLeaving ? 0 : 1;
        }
        const int touched = std::min(memory_.touches[path], kMostTouchesCounted - 1);
        return (spot.leadsOn && !handShowsTheWay ? 3 : 1) * kMostTouchesCounted / (1 + touched);
    };
    for (const Spot& spot : spots) {
        weights.push_back(weightOf(spot));
        total += weights.back();
    }
    if (total == 0) {
        return std::nullopt;
    }
    int roll = random_.Int(0, total);
    for (std::size_t index = 0; index < spots.size(); ++index) {
        if (roll < weights[index]) {
            if (spots[index].guided) {
                ++counts_["follows a hand"];
            }
            lastChosen_ = UniquePath(*spots[index].object);
            lastChosenFrame_ = frames_;
            ++memory_.touches[lastChosen_];
            return spots[index];
        }
        roll -= weights[index];
    }
    return std::nullopt;
}

bool Monkey::LeadsOut(Vec2 point) const {
    const SceneObject* heard = Heard(Pointers::TargetsAt(point));
    return heard && memory_.waysOut.contains(UniquePath(*heard));
}

Vec2 Monkey::AnyPoint() {
    return Screen::Area().At({random_.Float(), random_.Float()});
}

void Monkey::WatchForDeadEnds() {
    if (game_.IsPaused()) {
        return;
    }
    if (--framesToNextWatch_ > 0) {
        return;
    }
    framesToNextWatch_ = kFramesBetweenWatches;
    if (IsSceneCovered()) {
        coveredFrames_ += kFramesBetweenWatches;
        if (coveredFrames_ > DrivenGame::FramesIn(kLongestCover)) {
            Fail(Format("the loading cover has been up for {} s", kLongestCover));
        }
        return;
    }
    coveredFrames_ = 0;
    const std::vector<Spot> spots = FindSpots();
    if (std::any_of(spots.begin(), spots.end(), [](const Spot& spot) { return spot.leadsOn; })) {
        framesWithoutWayOn_ = 0;
        return;
    }
    framesWithoutWayOn_ += kFramesBetweenWatches;
    if (framesWithoutWayOn_ > DrivenGame::FramesIn(kLongestWithoutWayOn)) {
        std::vector<std::string> found;
        for (const Spot& spot : spots) {
            found.push_back(Describe(spot.object, spot.point));
        }
        Fail(Format("for {} s nothing on the screen has led anywhere{}", kLongestWithoutWayOn,
                    found.empty() ? "; nothing takes a press at all"
                                  : "; there is only " + Join(found, ", ")));
    }
}

void Monkey::Note(std::string_view kind, std::string move) {
    ++counts_[std::string(kind)];
    Log::Info("monkey: {}", move);
    lastMoves_.push_back(
        Format("{:.2f} s: {}", static_cast<double>(frames_) / DrivenGame::kFramesPerSecond, std::move(move)));
    if (lastMoves_.size() > kMovesRemembered) {
        lastMoves_.pop_front();
    }
}

void Monkey::Fail(std::string_view reason) {
    if (failing_) {
        throw DriveError("{}", reason);
    }
    failing_ = true;
    std::string picture;
    try {
        WriteWholeFile(kFailurePicture, game_.Photograph());
        picture = Format("; the screen is in {}", std::filesystem::absolute(kFailurePicture).string());
    } catch (const std::exception& error) {
        picture = Format("; no picture could be taken: {}", error.what());
    }
    throw DriveError("the monkey, after {:.2f} s in '{}': {}{}; its last moves: {}",
                     static_cast<double>(frames_) / DrivenGame::kFramesPerSecond, World::SceneName(), reason,
                     picture, Join({lastMoves_.begin(), lastMoves_.end()}, "; "));
}

} // namespace wenla
