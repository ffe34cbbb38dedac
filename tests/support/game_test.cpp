/*
 * Passes a test's command lines to a driver that runs the game in this process, and opens the
 * game's objects to it between commands.
 */
#include "support/game_test.h"

#include "engine/core/text_tools.h"
#include "hosts/drive/drive_error.h"
#include "hosts/drive/driver.h"

namespace wenla {

GameTest::GameTest(std::string_view options) : driver_(std::make_unique<Driver>(DriveOptions{})) {
    if (!options.empty()) {
        Play(Format("options {}", options));
    }
}

GameTest::~GameTest() {
    EXPECT_NO_THROW(driver_->Quit());
}

Value GameTest::Play(std::string_view commands) {
    Value last;
    for (const std::string& line : Split(commands, '\n')) {
        try {
            // A line without words is passed over and leaves the last value as it was.
            if (Arguments words = Arguments::FromLine(line); !words.IsEmpty()) {
                last = driver_->Run(std::move(words));
            }
        } catch (const std::exception& error) {
            // Adds the failing line to the message, since a script may have many.
            throw DriveError("{}: {}", Trim(line), error.what());
        }
    }
    return last;
}

std::string GameTest::FailureOf(std::string_view commands) {
    try {
        Play(commands);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no failure";
}

void GameTest::Relaunch() {
    driver_->Restart();
}

SceneObject& GameTest::Find(std::string_view target) {
    // No command may have launched the game yet, and a target needs its world.
    driver_->Game().EnsureLaunched();
    return Target(std::string(target)).FindObject();
}

RecordingPlatform& GameTest::Phone() {
    return driver_->Game().GetPlatform();
}

} // namespace wenla
