/// How often a host that runs in real time steps the game and draws it.
#pragma once

namespace wenla {

/// A screen that nobody touches, where only small things move (a bobbing title, turning rays, a pulsing
/// button), is stepped and drawn at half the rate: slow loops look the same, and in software drawing costs
/// half as much; left alone for longer, at a third. Input brings the full rate back at once, and so does a
/// frame in which much of the picture changes, as in a cut scene or a transition.
class FramePace {
public:
    /// Touches, keys, the mouse and its wheel, at `now` in seconds.
    void Touched(double now) { lastInput_ = now; }
    /// After each frame: the share of the picture that changed, 0 when it was not drawn.
    void Drew(double now, float changedShare);

    /// The seconds from one frame to the next.
    double Period(double now, int framesPerSecond) const;
    bool IsIdle(double now) const;

private:
    double StillFor(double now) const;

    double lastInput_ = 0;
    double lastBusy_ = 0;
};

} // namespace wenla
