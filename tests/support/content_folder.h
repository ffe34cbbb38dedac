/// A content folder written by a test, with places to bake it to. It is removed afterwards.
#pragma once

#include "bake/baker.h"
#include "engine/device/memory_files.h"

#include <map>

namespace wenla {

class ContentFolder {
public:
    /// From a path below the content root to the file's text.
    using Files = std::map<std::string, std::string>;

    explicit ContentFolder(const Files& files = {});
    ContentFolder(const ContentFolder&) = delete;
    ~ContentFolder();

    void Write(const Files& files) const;
    BakeResult Bake() const;
    /// A copy of the files that lie in `folder`.
    static MemoryFiles FilesIn(const std::filesystem::path& folder);

    BakeOptions options;

private:
    std::filesystem::path root_;
};

} // namespace wenla
