/// The data folder as real files.
#pragma once

#include "engine/device/data_files.h"

#include <filesystem>
#include <functional>

namespace wenla {

/// Writes `bytes` beside `target` and renames them over it, making its folders. Throws on failure.
void WriteWholeFile(const std::filesystem::path& target, std::string_view bytes);

class FolderFiles final : public DataFiles {
public:
    /// `onChanged` serves a host whose file system must be told to keep what was written.
    explicit FolderFiles(std::filesystem::path root, std::function<void()> onChanged = {});

    std::optional<std::string> ReadRange(std::string_view name, std::int64_t offset,
                                         std::int64_t length) const override;
    bool Write(std::string_view name, std::string_view bytes) override;
    std::optional<std::int64_t> Size(std::string_view name) const override;
    bool Remove(std::string_view name) override;
    bool Rename(std::string_view from, std::string_view to) override;
    std::vector<std::string> List(std::string_view folder) const override;
    std::string FullPath(std::string_view name) const override;
    std::optional<std::int64_t> FreeSpace() const override;

private:
    void NoteChange() const;

    std::filesystem::path root_;
    std::function<void()> onChanged_;
};

} // namespace wenla
