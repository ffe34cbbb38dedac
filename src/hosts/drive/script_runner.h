/// The drive host's main loop: reads commands, has them carried out, and answers each with a line of JSON.
#pragma once

#include "hosts/drive/driver.h"
#include "hosts/drive/script_reader.h"

#include <optional>

namespace wenla {

class ScriptRunner {
public:
    struct Start {
        DriveOptions options;
        /// The script, and after a relaunch those that it was including.
        std::vector<ScriptReader::Place> scripts;
        /// This process goes on where one that was killed left off.
        bool resumed = false;
        /// A crash came in the middle of the command that the resumed script had reached.
        bool interrupted = false;
        bool dataIsTemporary = false;

        /// From the program's arguments.
        static Start From(Arguments arguments);
    };

    explicit ScriptRunner(const Start& start);

    /// Returns the program's exit status.
    int Run();

private:
    void RunNextLine();
    void RunCommand(Arguments words);
    void RunScriptCommand(Arguments words);
    bool Holds(Arguments& condition);
    /// An included script's commands are not answered; the `include` is, once.
    void Answer(const Value& value) const;
    void ReportFailure(std::string_view error);
    std::optional<std::string> LeaveScreenshot();
    [[noreturn]] void Kill();
    [[noreturn]] void KillAndRelaunch(std::size_t depth, bool interrupted);
    /// `relaunch after kill when CONDITION` or `in SECONDS`: a crash in the middle of the next command.
    void ArmKill(Arguments& words);
    /// Fails when the command that a crash was armed for has ended without one.
    void EndArmedCommand();

    /// The crash that is waiting for its moment, and the depth of the script that asked for it.
    struct ArmedKill {
        std::size_t depth = 0;
        std::string moment;
        /// The next command has begun.
        bool begun = false;
    };

    ScriptReader reader_;
    std::optional<ArmedKill> armed_;
    std::optional<Driver> driver_;
    /// Empty for standard input, where a failure ends only its command.
    std::filesystem::path script_;
    std::string line_;
    bool over_ = false;
    bool failed_ = false;
};

} // namespace wenla
