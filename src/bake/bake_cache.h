/// Keeps what the steps made, under a hash of all it was made from.
#pragma once

#include "bake/baked_source.h"

#include <filesystem>

namespace wenla {

/// Any number of checkouts and threads may share one folder: an entry appears whole and never changes.
/// The cache only ever saves time: a damaged entry or an unwritable folder is simply a miss.
class BakeCache {
public:
    /// $WENLA_BAKE_CACHE, or wenla/bake in the XDG cache folder.
    static std::filesystem::path DefaultFolder();

    /// With an empty `folder` nothing is kept.
    explicit BakeCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    static std::string KeyOf(const BakeStep& step, const SourceFile& source);
    bool Fetch(const std::string& key, BakedSource& baked) const;
    void Keep(const std::string& key, const BakedSource& baked) const;
    /// Removes the entries that no bake has used for some weeks.
    void Prune() const;

private:
    std::filesystem::path PathOf(const std::string& key) const;

    std::filesystem::path folder_;
};

} // namespace wenla
