/// Keeps the game's log for scripts to read, and passes it on to standard error.
#pragma once

#include "engine/core/log.h"

#include <string>
#include <vector>

namespace wenla {

class GameLog {
public:
    GameLog();
    ~GameLog();
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;

    /// The lines since the last call.
    std::vector<std::string> TakeNewLines();
    /// Whether a line since the last match contains `text`; that line is then the last match.
    bool Match(std::string_view text);
    /// As `Match`, but never moves on.
    bool Holds(std::string_view text) const { return Find(text) != lines_.size(); }
    /// The first error since the last look that contains none of the `allowed` texts.
    std::optional<std::string> TakeError(const std::vector<std::string>& allowed);
    /// Throws when there is one.
    void CheckErrors(const std::vector<std::string>& allowed);

private:
    std::size_t Find(std::string_view text) const;

    Log::Sink formerSink_;
    std::vector<std::string> lines_;
    std::vector<std::string> uncheckedErrors_;
    std::size_t firstUntaken_ = 0;
    std::size_t firstUnmatched_ = 0;
};

} // namespace wenla
