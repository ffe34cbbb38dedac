/*
 * Turns taps and strokes into calls of `CheatService::Toggle`. The tap button counts only on a
 * trusted device. The stroke catcher samples the pointer when a press begins and when it ends,
 * classifies the difference, and compares the latest strokes with the configured code.
 */
#include "frame/cheats/cheat_gestures.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/types/type_table.h"
#include "frame/cheats/cheat_service.h"

namespace wenla {

namespace {

constexpr int kCodeLength = 10;
constexpr int kSwypesAcrossScreen = 5;

} // namespace

void CheatBtnForTrustedDevice::Describe(TypeTable<CheatBtnForTrustedDevice>& type) {
    type.Inject(&CheatBtnForTrustedDevice::cheatService_);
}

void CheatBtnForTrustedDevice::OnPointerClick(const PointerEvent&) {
    // The count rises before the comparison, so taps one to five do nothing and the sixth toggles
    // and starts again from zero. On an unsupported device the first test fails and taps are not
    // even counted.
    if (isSupported_ && ++clicksCount_ > CLICKS_MAX_COUNT) {
        clicksCount_ = 0;
        cheatService_->Toggle();
    }
}

void KonamiCodeCatcher::Describe(TypeTable<KonamiCodeCatcher>& type) {
    type.Inject(&KonamiCodeCatcher::cheatService_);
}

void KonamiCodeCatcher::OnStart() {
    konameCodeSwypes_ = TrustedDevicesData::Load().SwypeCode;
    // The longer side counts, so turning the screen gives the same distance: 1920 by 1080 and 1080
    // by 1920 both give 384 pixels.
    const int pixels = Max(Screen::Width(), Screen::Height()) / kSwypesAcrossScreen;
    minSwypeDistance_ = static_cast<float>(pixels);
}

void KonamiCodeCatcher::OnUpdate() {
    const bool pressed = !Input::Touches().empty() || Input::MouseHeld();
    // Stores the new state while comparing it with the old, so the code below runs only in the
    // frame where a press begins or ends.
    if (pressed == std::exchange(lastPressedState_, pressed)) {
        return;
    }
    if (pressed) {
        lastMousePosition_ = Input::MousePosition();
    } else if (const SwypeType stroke = Classify(Input::MousePosition() - lastMousePosition_);
               stroke != SwypeType::None) {
        Record(stroke);
    }
}

// With a minimum of 384, a stroke of (100, 50) is a tap and (500, 20) goes right. A diagonal of
// (300, 300) is about 424 long, but neither axis passes 384, so it is `None` and is not recorded.
SwypeType KonamiCodeCatcher::Classify(Vec2 stroke) const {
    if (stroke.Length() < minSwypeDistance_) {
        return SwypeType::Tap;
    }
    const std::pair<float, SwypeType> reaches[] = {{stroke.x, SwypeType::Right},
                                                   {stroke.y, SwypeType::Up},
                                                   {-stroke.x, SwypeType::Left},
                                                   {-stroke.y, SwypeType::Down}};
    for (const auto& [reach, direction] : reaches) {
        if (reach > minSwypeDistance_) {
            return direction;
        }
    }
    return SwypeType::None;
}

void KonamiCodeCatcher::Record(SwypeType stroke) {
    swypes_.push_back(stroke);
    // Keeps a sliding window of the last ten strokes, so wrong strokes before the code do no harm.
    // A configured code of any other length can't match.
    if (Count(swypes_) > kCodeLength) {
        swypes_.erase(swypes_.begin());
    }
    // The code switches both ways, so a second entry hides the tools again.
    if (Count(swypes_) == kCodeLength && swypes_ == konameCodeSwypes_) {
        cheatService_->Toggle();
    }
}

void KonamiCodeCatcher::EnableCheats() {
    cheatService_->Toggle();
}

} // namespace wenla
