/*
 * Reads the program's arguments into a Start, opens the scripts it names, and then runs one line
 * after another until the script ends, quits or fails. Commands that steer the run itself are
 * handled here and the rest go to the driver; exceptions from them end in ReportFailure. A crash
 * is played by replacing the process: KillAndRelaunch writes the open scripts and their lines into
 * the new arguments, Start::From reads them back, and the constructor answers the command that was
 * cut short.
 */
#include "hosts/drive/script_runner.h"

#include "engine/core/text_tools.h"
#include "engine/render/rendering.h"
#include "hosts/common/folder_files.h"
#include "hosts/drive/condition.h"
#include "hosts/drive/drive_error.h"
#include "hosts/drive/picture_match.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace wenla {
namespace fs = std::filesystem;
namespace {

// What a relaunch tells the new process: "--resume LINE FILE" for each open script.
constexpr const char* kResumeOption = "--resume";
constexpr const char* kTemporaryDataOption = "--temporary-data";
constexpr const char* kInterruptedOption = "--interrupted";
// The value that the new process answers for a command that an armed crash cut short; after other
// relaunches it is null.
constexpr std::string_view kInterruptedAnswer = "killed";

Value Success(const Value& value) {
    return Value::Map({{"ok", true}, {"value", value}});
}

/// One that names what this scene lacks does not hold in it.
bool HoldsHere(const Condition& condition) {
    // Only a DriveError counts as "does not hold"; other exceptions pass through.
    try {
        return condition.Holds();
    } catch (const DriveError&) {
        return false;
    }
}

void Print(const Value& answer) {
    std::puts(answer.ToJson().c_str());
    // Needed before `_exit` and `execv`, neither of which writes out what stdio still buffers.
    std::fflush(stdout);
}

} // namespace

ScriptRunner::Start ScriptRunner::Start::From(Arguments arguments) {
    Start start;
    while (!arguments.IsEmpty()) {
        if (start.options.TakeOption(arguments)) {
            continue;
        }
        if (arguments.TakeIf(kResumeOption)) {
            const int line = ParseInt(arguments.Take("a line")).value_or(0);
            start.scripts.push_back({arguments.Take("a script"), line});
            start.resumed = true;
        } else if (arguments.TakeIf(kTemporaryDataOption)) {
            start.dataIsTemporary = true;
        } else if (arguments.TakeIf(kInterruptedOption)) {
            start.interrupted = true;
        } else {
            const std::string word = arguments.Take("a script");
            if (word.starts_with("--") || !start.scripts.empty()) {
                throw UsageError(Format("'{}' is not an option", word));
            }
            start.scripts.push_back({word == "-" ? "" : word});
        }
    }
    if (start.scripts.empty()) {
        start.scripts.emplace_back();
    }
    return start;
}

ScriptRunner::ScriptRunner(const Start& start) : script_(start.scripts.front().file) {
    // The scripts are opened before the driver is made, so one that cannot be read fails before a
    // game exists. Start::From never leaves the list empty, which `front()` relies on.
    for (const ScriptReader::Place& place : start.scripts) {
        reader_.Open(place);
    }
    driver_.emplace(start.options);
    // Whoever reads standard input may look at a shot as soon as it is answered.
    if (!script_.empty()) {
        driver_->WriteShotsAside();
    }
    if (start.resumed) {
        if (start.dataIsTemporary) {
            driver_->AdoptDataFolder();
        }
        // Stands in for the answer that the old process could not give. Answer looks at the depth,
        // so nothing is printed when the command was in an included script.
        Answer(start.interrupted ? Value(std::string(kInterruptedAnswer)) : Value());
    }
}

int ScriptRunner::Run() {
    while (!over_) {
        try {
            RunNextLine();
        } catch (const std::exception& error) {
            ReportFailure(error.what());
        }
    }
    // Shots may still be unwritten after the last answer, so a failure here can show only on
    // stderr and in the exit status.
    try {
        driver_->FinishShots();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "A shot could not be written: %s\n", error.what());
        failed_ = true;
    }
    return failed_ ? EXIT_FAILURE : EXIT_SUCCESS;
}

void ScriptRunner::RunNextLine() {
    const std::optional<std::string> line = reader_.ReadLine();
    line_ = line.value_or("(the end)");
    if (line) {
        if (Arguments words = Arguments::FromLine(*line); !words.IsEmpty()) {
            RunCommand(std::move(words));
        }
    } else if (reader_.Depth() > 1) {
        // The script is closed first, because both calls after it go by the depth. Back at depth
        // 1, the `include` counts as ended for an armed crash and gets its one answer.
        reader_.CloseInnermost();
        EndArmedCommand();
        Answer({});
    } else {
        // Set before the calls that may throw, so that a failure here still ends the loop.
        over_ = true;
        EndArmedCommand();
        driver_->Quit();
    }
}

void ScriptRunner::RunCommand(Arguments words) {
    // The command that arms a crash passes here while `armed_` is empty, so it does not count as
    // the next one. Deeper commands do not count either: with a crash armed at depth 1, an
    // `include` begins it, and the lines inside belong to that command.
    if (armed_ && reader_.Depth() <= armed_->depth) {
        armed_->begun = true;
    }
    RunScriptCommand(std::move(words));
}

void ScriptRunner::RunScriptCommand(Arguments words) {
    if (words.TakeIf("include")) {
        const std::string file = words.Take("the script to include");
        // When the condition holds, no script is opened, so the answer is given at once; otherwise
        // it waits until the included script ends.
        if (words.TakeIf("unless") && Holds(words)) {
            Answer({});
            return;
        }
        words.ExpectEnd();
        reader_.Include(file);
    } else if (words.TakeIf("match")) {
        // Relative to the folder of the script being read, while the evidence goes to the working
        // folder. For standard input both are the working folder.
        const fs::path stored = reader_.Places().back().file.parent_path() / words.Take("the stored picture");
        words.ExpectEnd();
        driver_->Game().EnsureLaunched();
        MatchPicture(Rendering::TakeScreenshot(), fs::absolute(stored), fs::current_path());
        Answer({});
    } else if (words.TakeIf("quit")) {
        words.ExpectEnd();
        over_ = true;
        driver_->Quit();
        // Printed directly, because Answer is silent inside an included script and the loop ends
        // before the `include` could be answered.
        Print(Success({}));
    } else if (words.TakeIf("kill")) {
        words.ExpectEnd();
        Kill();
    } else if (words.TakeIf("relaunch")) {
        // Tried on a copy, so that for "after quit" the words are still whole when they are read
        // below.
        if (Arguments crash = words; crash.TakeIf("after") && crash.TakeIf("kill")) {
            if (crash.IsEmpty()) {
                // Does not return, so ArmKill is reached only when a moment follows.
                KillAndRelaunch(reader_.Depth(), false);
            }
            ArmKill(crash);
            Answer({});
            return;
        }
        const std::string manner = words.IsEmpty() ? "after quit" : words.TakeRest("");
        if (manner != "after quit") {
            throw DriveError("usage: relaunch [after quit|after kill [when CONDITION|in SECONDS]]");
        }
        driver_->Restart();
        Answer({});
    } else {
        const Value value = driver_->Run(std::move(words));
        // Comes before the answer, so that a command that outlived its armed crash is reported as
        // a failure and not as a success.
        EndArmedCommand();
        Answer(value);
    }
}

bool ScriptRunner::Holds(Arguments& condition) {
    return Condition(driver_->Game(), condition).Holds();
}

void ScriptRunner::Answer(const Value& value) const {
    if (reader_.Depth() == 1) {
        Print(Success(value));
    }
}

void ScriptRunner::ReportFailure(std::string_view error) {
    // A crash armed for the command that failed is no longer awaited.
    if (armed_) {
        armed_.reset();
        driver_->Game().SetAfterFrame(nullptr);
    }
    // Taken before any script is closed, so that the message names the innermost one. A failure
    // there reads like "menu.txt:7: the command: the error"; on standard input it is the error
    // alone.
    const ScriptReader::Place place = reader_.Places().back();
    const std::string where = place.file.empty() ? "" : Format("{}:{}: ", place.file.string(), place.line);
    const std::string message =
        where.empty() ? std::string(error) : Format("{}{}: {}", where, Trim(line_), error);
    Value answer = Value::Map({{"ok", false}, {"error", message}});
    if (script_.empty()) {
        // Standard input reads on, but the included scripts are given up as a whole, and the one
        // answer below serves for the `include` that began them.
        while (reader_.Depth() > 1) {
            reader_.CloseInnermost();
        }
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
        // No picture is tried once the run is over, as the game may have quit by then.
        if (const std::optional<std::string> picture = over_ ? std::nullopt : LeaveScreenshot()) {
            std::fprintf(stderr, "The screen at the failure: %s\n", picture->c_str());
            answer.Set("screenshot", *picture);
        }
        over_ = true;
        failed_ = true;
    }
    Print(answer);
}

// Named after the outermost script and put in the working folder: "tour.txt" leaves
// "tour.failure.png". Its own failure is caught, so that the first error still gets its answer.
std::optional<std::string> ScriptRunner::LeaveScreenshot() {
    const fs::path file = fs::absolute(script_.stem().string() + ".failure.png");
    try {
        WriteWholeFile(file, driver_->Game().Photograph());
        return file.string();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "No screenshot could be taken: %s\n", error.what());
        return std::nullopt;
    }
}

void ScriptRunner::Kill() {
    driver_->FinishShots();
    // `_exit` runs no destructors, so the shots and a temporary data folder are dealt with by
    // hand.
    if (driver_->OwnsDataFolder()) {
        fs::remove_all(driver_->NextRunOptions().data);
    }
    Print(Success({}));
    _exit(EXIT_SUCCESS);
}

void ScriptRunner::ArmKill(Arguments& words) {
    if (armed_) {
        throw DriveError("a crash is armed already, for {}", armed_->moment);
    }
    DrivenGame& game = driver_->Game();
    game.EnsureLaunched();
    const std::size_t depth = reader_.Depth();
    const auto crash = [this, depth] { KillAndRelaunch(depth, true); };
    // Read from a copy, for messages; the words themselves are still to be parsed. `armed_` is set
    // only after parsing, so a malformed moment leaves nothing armed.
    const std::string moment = Arguments(words).TakeRest("a moment");
    if (words.TakeIf("in")) {
        int frames = DrivenGame::FramesIn(words.TakeSeconds());
        words.ExpectEnd();
        armed_ = {depth, moment};
        // The hook keeps its own countdown: with 3 frames it crashes after the third, and with 0
        // after the first.
        game.SetAfterFrame([crash, frames]() mutable {
            if (--frames <= 0) {
                crash();
            }
        });
    } else if (words.TakeIf("when")) {
        // Shared, so that copies of the hook test the same condition.
        auto condition = std::make_shared<Condition>(game, words);
        armed_ = {depth, moment};
        game.SetAfterFrame([crash, condition] {
            if (HoldsHere(*condition)) {
                crash();
            }
        });
    } else {
        throw DriveError("usage: relaunch after kill [when CONDITION|in SECONDS]");
    }
}

void ScriptRunner::EndArmedCommand() {
    if (armed_ && armed_->begun && reader_.Depth() <= armed_->depth) {
        throw DriveError("the command ended before the crash that was armed {}", armed_->moment);
    }
}

// Replacing the process is a true crash: no hook runs, nothing is saved, and no static lives on. The
// scripts below `depth` are left, and the new process goes on after the command that was running there.
void ScriptRunner::KillAndRelaunch(std::size_t depth, bool interrupted) {
    driver_->FinishShots();
    std::vector<std::string> words = driver_->NextRunOptions().ToWords();
    words.insert(words.begin(), ProgramFile().string());
    const std::vector<ScriptReader::Place> places = reader_.Places();
    for (std::size_t index = 0; index < depth && index < places.size(); ++index) {
        const ScriptReader::Place& place = places[index];
        words.insert(words.end(), {kResumeOption, std::to_string(place.line), place.file.string()});
    }
    if (driver_->OwnsDataFolder()) {
        words.emplace_back(kTemporaryDataOption);
    }
    if (interrupted) {
        words.emplace_back(kInterruptedOption);
    }
    std::vector<char*> pointers;
    // The pointers refer into `words`, which must not change from here on; `execv` needs the null
    // at the end.
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    execv(pointers.front(), pointers.data());
    // Reached only when `execv` fails, since on success it does not return.
    throw std::system_error(errno, std::generic_category(), "the relaunch failed");
}

} // namespace wenla
