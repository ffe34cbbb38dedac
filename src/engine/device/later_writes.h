/// The data folder as the game sees it: files whose bytes take a while to make are made on another thread.
#pragma once

#include "engine/device/data_files.h"

#include <deque>
#include <functional>
#include <future>

namespace wenla {

/// Such a file is written on the main thread once its bytes are ready; one asked for twice is written in that
/// order. Anything that asks about it before then, or about its folder, waits for it, so nobody ever sees it
/// as it was.
class LaterWrites final : public DataFiles {
public:
    /// `files` must outlive it.
    explicit LaterWrites(DataFiles& files) : files_(files) {}
    LaterWrites(const LaterWrites&) = delete;
    LaterWrites& operator=(const LaterWrites&) = delete;

    /// `make` runs on another thread where there is one, and must touch nothing of the game's.
    void WriteWhenMade(std::string name, std::function<std::string()> make);
    /// Writes the files that are ready; with `waiting`, all of them.
    void WriteMade(bool waiting);
    bool IsWaiting() const { return !pending_.empty(); }

    std::optional<std::string> ReadRange(std::string_view name, std::int64_t offset,
                                         std::int64_t length) const override;
    bool Write(std::string_view name, std::string_view bytes) override;
    std::optional<std::int64_t> Size(std::string_view name) const override;
    bool Remove(std::string_view name) override;
    bool Rename(std::string_view from, std::string_view to) override;
    std::vector<std::string> List(std::string_view folder) const override;
    std::string FullPath(std::string_view name) const override;
    std::optional<std::int64_t> FreeSpace() const override { return files_.FreeSpace(); }

private:
    struct Pending {
        std::string name;
        std::future<std::string> bytes;
    };

    /// Writes the files that are `name` or lie below it, waiting for them.
    void WriteAllOf(std::string_view name) const;
    void WriteAt(std::size_t index) const;

    DataFiles& files_;
    // Reading a file that is on its way writes it first.
    mutable std::deque<Pending> pending_;
};

} // namespace wenla
