/// A data folder that lives in memory, for tests.
#pragma once

#include "engine/device/data_files.h"

#include <map>

namespace wenla {

class MemoryFiles final : public DataFiles {
public:
    /// While set, every write fails for want of room.
    bool full = false;
    /// While set, every write fails although there is room, as in a folder that may not be written.
    bool readOnly = false;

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
    std::map<std::string, std::string, std::less<>> files_;
};

} // namespace wenla
