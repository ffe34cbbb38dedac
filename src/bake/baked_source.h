/// What one source file contributes to a pack, in the form that is cached.
#pragma once

#include "bake/bake_step.h"

namespace wenla {

struct BakedSource {
    struct Document {
        std::string id;
        std::string address;
        int line = 1;
        /// From `EncodeValue`.
        std::string bytes;
        std::string section;
    };

    std::string path;
    bool alwaysBuiltIn = false;
    std::vector<Document> documents;
    std::vector<BakeOutput::File> files;

    void Take(BakeOutput output);
    /// How packs.yaml names a section of this source; its plain path for the empty one.
    std::string PathOf(const std::string& section) const {
        return section.empty() ? path : path + "#" + section;
    }

    /// The documents and files alone.
    std::string Encode() const;
    /// Throws `DamagedData`, and then changes nothing.
    void Decode(std::string_view bytes);
};

} // namespace wenla
