/*
 * Brings the game up on a platform, from its types and device to the content store and the engine
 * built on it, and takes it down so that the run's state is reset last; the free functions give
 * real-time hosts their clock and seed.
 */
#include "hosts/common/game_run.h"

#include "engine/content/pack_store.h"
#include "engine/core/per_run.h"
#include "engine/device/device.h"
#include "game/game_types.h"

#include <chrono>
#include <ctime>
#include <random>

namespace wenla {

GameRun::GameRun(Platform& platform) {
    RegisterAllTypes();
    Device::Attach(platform);
}

GameRun::~GameRun() {
    // Ended here by hand, engine before store, because the members' own destruction would come
    // only after the reset below.
    engine_.reset();
    store_.reset();
    // The engine does this as it ends, but there may never have been one.
    ResetRunState();
}

void GameRun::Launch(std::uint64_t seed, const FrameTime& now) {
    store_ = std::make_unique<PackStore>();
    engine_ = std::make_unique<Engine>(*store_, seed);
    engine_->Launch(now);
}

FrameTime RealFrameTime(double elapsed) {
    const double seconds =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const auto wholeSeconds = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    return {.elapsed = elapsed,
            .utc = DateTime::FromUnixSeconds(seconds),
            .utcOffsetSeconds = static_cast<int>(local.tm_gmtoff)};
}

std::uint64_t RandomSeed() {
    return std::random_device()();
}

} // namespace wenla
