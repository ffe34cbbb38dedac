/// The real, baked game with no screen, inside the test's own process.
#pragma once

#include "engine/core/value.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace wenla {

class Driver;
class RecordingPlatform;

/// For what a play script cannot say: the test drives the game with the same commands, and in between
/// calls and inspects its objects. As in a script, the game launches at the first command that needs a
/// frame, and an error in its log fails the test unless `Play("allow TEXT")` came before.
class GameTest : public testing::Test {
protected:
    /// `options` are the drive host's: "--device api=33 --seed 7".
    explicit GameTest(std::string_view options = "");
    ~GameTest() override;

    /// Runs drive commands, one a line, and returns the last one's value. A failure ends the test.
    Value Play(std::string_view commands);
    /// Runs drive commands that should fail, and returns why they did ("no failure" when they did not).
    std::string FailureOf(std::string_view commands);
    /// Ends the game properly and starts another on the same save.
    void Relaunch();

    /// The object that a drive target names: "Tray/Sponge", "@MainMenu".
    SceneObject& Find(std::string_view target);
    /// The first component of that type in the world, active or not.
    template <class T>
    static T& The() {
        return *World::Find<T>(Search::IncludeInactive);
    }
    RecordingPlatform& Phone();

private:
    std::unique_ptr<Driver> driver_;
};

} // namespace wenla
