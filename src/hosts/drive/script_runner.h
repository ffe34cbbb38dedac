/// The drive host's main loop: reads commands, has them carried out, and answers each with a line of JSON.
#pragma once

#include "hosts/drive/driver.h"
#include "hosts/drive/script_reader.h"

namespace wenla {

class ScriptRunner {
public:
    struct Start {
        DriveOptions options;
        /// The script, and after a relaunch those that it was including.
        std::vector<ScriptReader::Place> scripts;
        /// This process goes on where one that was killed left off.
        bool resumed = false;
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
    bool Holds(Arguments& condition);
    /// An included script's commands are not answered; the `include` is, once.
    void Answer(const Value& value) const;
    void ReportFailure(std::string_view error);
    std::optional<std::string> LeaveScreenshot();
    [[noreturn]] void Kill();
    [[noreturn]] void KillAndRelaunch();

    ScriptReader reader_;
    std::optional<Driver> driver_;
    /// Empty for standard input, where a failure ends only its command.
    std::filesystem::path script_;
    std::string line_;
    bool over_ = false;
    bool failed_ = false;
};

} // namespace wenla
