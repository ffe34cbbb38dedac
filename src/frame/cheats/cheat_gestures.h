/// The two hidden ways to switch the developer tool while the game runs.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "frame/cheats/trusted_devices_data.h"

namespace wenla {

class CheatService;

/// Every sixth tap, on a trusted device.
class CheatBtnForTrustedDevice final : public Component, public IClickHandler {
public:
    static constexpr int CLICKS_MAX_COUNT = 5;

    static void Describe(TypeTable<CheatBtnForTrustedDevice>& type);

private:
    void OnStart() override { isSupported_ = TrustedDevicesData::HasThisDevice(); }
    void OnPointerClick(const PointerEvent&) override;

    Ref<CheatService> cheatService_;
    int clicksCount_ = 0;
    bool isSupported_ = false;
};

/// The configured run of ten strokes, anywhere on the screen.
class KonamiCodeCatcher final : public Component {
public:
    static void Describe(TypeTable<KonamiCodeCatcher>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    SwypeType Classify(Vec2 stroke) const;
    void Record(SwypeType stroke);
    void EnableCheats();

    Ref<CheatService> cheatService_;
    std::vector<SwypeType> konameCodeSwypes_;
    std::vector<SwypeType> swypes_;
    bool lastPressedState_ = false;
    Vec2 lastMousePosition_;
    float minSwypeDistance_ = 0;
};

} // namespace wenla
