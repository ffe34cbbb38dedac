#include "hosts/drive/script_reader.h"

#include "hosts/drive/drive_error.h"

#include <unistd.h>

#include <fstream>

namespace wenla {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kDeepestInclude = 32;

/// Unbuffered, so that a relaunch loses none of the lines that are waiting.
std::optional<std::string> ReadInputLine() {
    std::string line;
    char letter = 0;
    while (read(STDIN_FILENO, &letter, 1) == 1) {
        if (letter == '\n') {
            return line;
        }
        line += letter;
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

} // namespace

void ScriptReader::Open(const Place& place) {
    Script script{place, {}};
    if (!place.file.empty()) {
        std::ifstream stream(place.file);
        if (!stream || fs::is_directory(place.file)) {
            throw DriveError("the script {} cannot be read", place.file.string());
        }
        for (std::string line; std::getline(stream, line);) {
            script.lines.push_back(line);
        }
    }
    open_.push_back(std::move(script));
}

void ScriptReader::Include(const fs::path& file) {
    if (Depth() > kDeepestInclude) {
        throw DriveError("{} includes itself", file.string());
    }
    const fs::path beside = open_.back().place.file.parent_path() / file;
    Open({fs::exists(beside) || !fs::exists(file) ? beside : file});
}

std::optional<std::string> ScriptReader::ReadLine() {
    Script& script = open_.back();
    const auto index = static_cast<std::size_t>(script.place.line++);
    if (script.place.file.empty()) {
        return ReadInputLine();
    }
    return index < script.lines.size() ? std::optional(script.lines[index]) : std::nullopt;
}

std::vector<ScriptReader::Place> ScriptReader::Places() const {
    std::vector<Place> places;
    for (const Script& script : open_) {
        places.push_back(script.place);
    }
    return places;
}

} // namespace wenla
