#include "hosts/drive/script_reader.h"

#include "hosts/drive/drive_error.h"

#include <unistd.h>

#include <utility>

namespace wenla {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kDeepestInclude = 32;
/// Far more than any command needs; a longer line is no script's.
constexpr std::size_t kLongestLine = 64 * 1024;

/// The next line from `read`, which gives one character at a time and false at the end. A line too long
/// fails as soon as it is seen, and the next read passes over the rest of it.
template <class Read>
std::optional<std::string> ReadBoundedLine(bool& inLongLine, Read read) {
    std::string line;
    bool any = false;
    for (char letter = 0; read(letter);) {
        any = true;
        if (letter == '\n') {
            if (std::exchange(inLongLine, false)) {
                any = false;
                continue;
            }
            return line;
        }
        if (inLongLine) {
            continue;
        }
        if (line.size() == kLongestLine) {
            inLongLine = true;
            throw DriveError("the line is longer than {} characters", kLongestLine);
        }
        line += letter;
    }
    return any && !inLongLine ? std::optional(line) : std::nullopt;
}

/// Unbuffered, so that a relaunch loses none of the lines that are waiting.
std::optional<std::string> ReadInputLine(bool& inLongLine) {
    return ReadBoundedLine(inLongLine, [](char& letter) { return read(STDIN_FILENO, &letter, 1) == 1; });
}

std::optional<std::string> ReadFileLine(bool& inLongLine, std::FILE* stream) {
    return ReadBoundedLine(inLongLine, [&](char& letter) {
        const int got = std::getc(stream);
        letter = static_cast<char>(got);
        return got != EOF;
    });
}

} // namespace

void ScriptReader::Open(const Place& place) {
    Script script{{place.file, 0}};
    if (!place.file.empty()) {
        script.stream.reset(std::fopen(place.file.c_str(), "re"));
        if (!script.stream || fs::is_directory(place.file)) {
            throw DriveError("the script {} cannot be read", place.file.string());
        }
    }
    open_.push_back(std::move(script));
    // Resumed after a relaunch: the lines up to the command that was running have been answered. Those of
    // standard input were taken from it by then.
    while (!place.file.empty() && open_.back().place.line < place.line && ReadLine()) {
    }
    open_.back().place.line = place.line;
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
    ++script.place.line;
    return script.place.file.empty() ? ReadInputLine(script.inLongLine)
                                     : ReadFileLine(script.inLongLine, script.stream.get());
}

std::vector<ScriptReader::Place> ScriptReader::Places() const {
    std::vector<Place> places;
    for (const Script& script : open_) {
        places.push_back(script.place);
    }
    return places;
}

} // namespace wenla
