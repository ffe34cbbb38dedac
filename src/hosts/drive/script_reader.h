/// Reads lines from a script or from standard input, and from the scripts that those include.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wenla {

class ScriptReader {
public:
    /// How far one script has been read. An empty file is standard input.
    struct Place {
        std::filesystem::path file;
        int line = 0;
    };

    /// Reads on in `place.file`, after `place.line`. Throws when it cannot be read.
    void Open(const Place& place);
    /// `file` is looked for beside the script being read, and then in the working folder.
    void Include(const std::filesystem::path& file);
    /// The innermost script's next line; none at its end. Throws on a line too long to be a command, which
    /// is passed over.
    std::optional<std::string> ReadLine();
    void CloseInnermost() { open_.pop_back(); }

    std::size_t Depth() const { return open_.size(); }
    /// The outermost first.
    std::vector<Place> Places() const;

private:
    /// Read a line at a time, so that a script that never ends (a device, a pipe) takes no more memory
    /// than one line.
    struct Script {
        Place place;
        /// Closed on a relaunch, which replaces the process.
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream{nullptr, &std::fclose};
        /// Within a line that was too long, whose rest is passed over.
        bool inLongLine = false;
    };

    std::vector<Script> open_;
};

} // namespace wenla
