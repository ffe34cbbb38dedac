/// The game on a platform, from before its launch to its end. Every host owns one.
#pragma once

#include "engine/engine.h"

#include <memory>

namespace wenla {

class Platform;

class GameRun {
public:
    /// `platform` must outlive the run. Its settings can be changed until the launch.
    explicit GameRun(Platform& platform);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// Throws, with a sentence for the player, when the content is missing.
    void Launch(std::uint64_t seed, const FrameTime& now);
    bool IsLaunched() const { return engine_ != nullptr; }
    /// Only once it is launched.
    Engine& GetEngine() { return *engine_; }

private:
    std::unique_ptr<AssetStore> store_;
    std::unique_ptr<Engine> engine_;
};

/// The computer's own clocks, for hosts that run in real time.
FrameTime RealFrameTime(double elapsed);
std::uint64_t RandomSeed();

} // namespace wenla
