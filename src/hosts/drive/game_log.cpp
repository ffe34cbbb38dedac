/*
 * Listens to the process's log while a GameLog lives, and keeps the lines. Taking and matching
 * each move an index of their own through the one list, so neither hides lines from the other.
 * Errors are kept a second time, in a list that a check empties.
 */
#include "hosts/drive/game_log.h"

#include "engine/core/text_tools.h"
#include "hosts/drive/drive_error.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace wenla {

GameLog::GameLog() {
    formerSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
        lines_.emplace_back(line);
        if (level == LogLevel::Error) {
            uncheckedErrors_.emplace_back(line);
        }
        const std::string label = level == LogLevel::Info ? "" : ToLower(EnumName(level)) + ": ";
        // The stored copy is printed, since a string_view need not end in a null character.
        std::fprintf(stderr, "%s%s\n", label.c_str(), lines_.back().c_str());
    });
}

GameLog::~GameLog() {
    Log::SetSink(std::move(formerSink_));
}

std::vector<std::string> GameLog::TakeNewLines() {
    const auto first = static_cast<std::ptrdiff_t>(std::exchange(firstUntaken_, lines_.size()));
    return {lines_.begin() + first, lines_.end()};
}

std::size_t GameLog::Find(std::string_view text) const {
    std::size_t index = firstUnmatched_;
    while (index < lines_.size() && !Contains(lines_[index], text)) {
        ++index;
    }
    return index;
}

bool GameLog::Match(std::string_view text) {
    const std::size_t index = Find(text);
    if (index == lines_.size()) {
        return false;
    }
    firstUnmatched_ = index + 1;
    return true;
}

std::optional<std::string> GameLog::TakeError(const std::vector<std::string>& allowed) {
    // The list is emptied first, so errors behind the one returned are forgotten too.
    for (const std::string& error : std::exchange(uncheckedErrors_, {})) {
        if (std::none_of(allowed.begin(), allowed.end(),
                         [&](const std::string& text) { return Contains(error, text); })) {
            return error;
        }
    }
    return std::nullopt;
}

void GameLog::CheckErrors(const std::vector<std::string>& allowed) {
    if (const std::optional<std::string> error = TakeError(allowed)) {
        throw DriveError("the game logged an error: {}", *error);
    }
}

} // namespace wenla
