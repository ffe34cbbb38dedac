/// Carries out the drive commands (docs/drive.md) on a game of its own.
#pragma once

#include "hosts/drive/content_server.h"
#include "hosts/drive/driven_game.h"
#include "hosts/drive/hand.h"
#include "hosts/drive/monkey.h"
#include "hosts/native/folders.h"

#include <deque>
#include <filesystem>
#include <future>

namespace wenla {

/// One at a time in a process. Commands that concern the script or the process (`include`, `match`, `quit`,
/// `kill`, `relaunch`) are `ScriptRunner`'s.
class Driver {
public:
    explicit Driver(DriveOptions options);

    /// Returns the command's value, and throws when it fails or the game logs an error meanwhile.
    Value Run(Arguments words);
    Value Run(std::string_view line) { return Run(Arguments::FromLine(line)); }

    DrivenGame& Game() { return *game_; }
    /// The options with which another run would go on from here: same data folder, device and clock.
    DriveOptions NextRunOptions() const;
    bool OwnsDataFolder() const { return temporaryData_.has_value(); }
    /// Makes it remove the data folder when it ends, as it would one of its own making.
    void AdoptDataFolder() { temporaryData_.emplace(options_.data); }
    /// Ends the game properly; no command can follow. Throws when that logs an error.
    void Quit();
    /// Ends the game properly and starts another on the same data folder.
    void Restart();
    /// From here on, a `shot` is encoded and written while the game goes on, for a script that nobody
    /// answers until it ends.
    void WriteShotsAside() { shotsAside_ = true; }
    /// Waits for the shots on their way. Throws when one could not be written.
    void FinishShots();

private:
    struct Command {
        std::string_view name;
        std::string_view usage;
        Value (Driver::*run)(Arguments&);
    };
    static const std::vector<Command>& Commands();

    void OpenGame();

    Value Wait(Arguments& arguments);
    Value Until(Arguments& arguments);
    Value Expect(Arguments& arguments);
    Value Allow(Arguments& arguments);
    Value Options(Arguments& arguments);

    Value Tap(Arguments& arguments);
    Value Down(Arguments& arguments);
    Value Aim(Arguments& arguments);
    Value Move(Arguments& arguments);
    Value Up(Arguments& arguments);
    Value Rub(Arguments& arguments);
    Value Pointer(Arguments& arguments);
    Value PressKey(Arguments& arguments);
    Value TypeText(Arguments& arguments);

    Value Setting(Arguments& arguments);
    Value Settings(Arguments& arguments);
    Value Field(Arguments& arguments);
    Value Text(Arguments& arguments);
    Value Tree(Arguments& arguments);
    Value LogLines(Arguments& arguments);
    Value DeviceState(Arguments& arguments);
    Value Stats(Arguments& arguments);
    Value Shot(Arguments& arguments);

    Value Clock(Arguments& arguments);
    Value Resize(Arguments& arguments);
    Value Pause(Arguments& arguments);
    Value Resume(Arguments& arguments);
    Value Page(Arguments& arguments);
    Value Load(Arguments& arguments);
    Value Serve(Arguments& arguments);
    Value PlayMonkey(Arguments& arguments);

    void RunFrames(int count);
    void LeaveBootScene();

    DriveOptions options_;
    std::optional<TemporaryFolder> temporaryData_;
    std::optional<DrivenGame> game_;
    std::optional<Hand> hand_;
    /// Outlives the runs of a script, as a server would.
    std::unique_ptr<ContentServer> server_;
    /// So that each `monkey` of a script plays differently, and the same on every run.
    int monkeysPlayed_ = 0;
    Monkey::Memory monkeyMemory_;
    bool shotsAside_ = false;
    struct ShotOnItsWay {
        std::filesystem::path file;
        std::future<void> written;
    };
    std::deque<ShotOnItsWay> shots_;
};

} // namespace wenla
