/// Which pack each source file belongs to, as packs.yaml at the content root says.
#pragma once

#include "engine/content/content_index.h"
#include "engine/core/value.h"

namespace wenla {

class PackPlan {
public:
    static constexpr std::string_view kFileName = "packs.yaml";
    /// The built-in pack that holds whatever no other claims.
    static constexpr std::size_t kCore = 0;

    /// `sourcePaths` are all the files below the content root, and their sections.
    /// Mistakes are appended to `errors`.
    PackPlan(std::string_view yaml, const std::vector<std::string>& sourcePaths,
             std::vector<std::string>& errors);

    /// With their names and labels, whether they are remote, and the needs that the file states.
    const std::vector<ContentPack>& Packs() const { return packs_; }
    /// The claim on the path itself, or else on the nearest file or folder that holds it, decides.
    std::size_t PackOf(std::string_view path) const;

private:
    void ReadEntry(const Value::Member& entry, const std::vector<std::string>& sourcePaths);
    std::size_t EarlierPack(const Value& name) const;
    std::size_t AddPack(ContentPack pack, const Value& where);
    void Claim(const std::string& path, std::size_t pack, const Value& where);

    std::vector<ContentPack> packs_;
    ContentIndex::Table<std::size_t> claims_;
};

} // namespace wenla
