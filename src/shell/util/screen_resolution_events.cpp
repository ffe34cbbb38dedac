/*
 * Compares the screen's size with the last one seen at each update, and schedules the event when
 * they differ.
 */
#include "shell/util/screen_resolution_events.h"

#include "engine/input/screen.h"

namespace wenla {

namespace {

constexpr float kSettleSeconds = 0.05f;

} // namespace

void ScreenResolutionEvents::OnStart() {
    lastResolution_ = Screen::Size();
}

void ScreenResolutionEvents::OnUpdate() {
    // The exchange stores the new size in the same step, so one change schedules one broadcast and
    // not another at every later update.
    if (std::exchange(lastResolution_, Screen::Size()) != Screen::Size()) {
        CallAfter(kSettleSeconds, {*this, &ScreenResolutionEvents::BroadCastResolutionChangedEvent});
    }
}

} // namespace wenla
