/// The files of the game's data folder, by relative name ("Photos/12.jpg").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wenla {

/// No name can reach outside the folder: one that tries fails like any other unusable name.
/// Contents are bytes held in strings.
class DataFiles {
public:
    virtual ~DataFiles() = default;

    /// None when the file ends before the range does.
    virtual std::optional<std::string> ReadRange(std::string_view name, std::int64_t offset,
                                                 std::int64_t length) const = 0;
    /// Replaces the file wholly or not at all, making its folders. A failure is logged.
    virtual bool Write(std::string_view name, std::string_view bytes) = 0;
    /// None when there is no such file.
    virtual std::optional<std::int64_t> Size(std::string_view name) const = 0;
    /// Removes a file, or a folder with all that is in it. True when it is gone, or never was there.
    virtual bool Remove(std::string_view name) = 0;
    /// Moves a file, replacing `to`.
    virtual bool Rename(std::string_view from, std::string_view to) = 0;
    /// The names of all files below `folder`, sorted, each starting with `folder`.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
    /// Where the file lies, for showing to a person.
    virtual std::string FullPath(std::string_view name) const = 0;
    /// The bytes that new files may still take, where the host can tell.
    virtual std::optional<std::int64_t> FreeSpace() const { return std::nullopt; }

    std::optional<std::string> Read(std::string_view name) const;
    bool Exists(std::string_view name) const { return Size(name).has_value(); }

    /// Whether `name` is a plain relative path: no empty, "." or ".." step, no backslash.
    static bool IsSafeName(std::string_view name);

protected:
    bool HoldsRange(std::string_view name, std::int64_t offset, std::int64_t length) const;
};

} // namespace wenla
