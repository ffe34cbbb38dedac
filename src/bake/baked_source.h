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
    };

    std::string path;
    bool alwaysBuiltIn = false;
    std::vector<Document> documents;
    std::vector<BakeOutput::File> files;

    void Take(BakeOutput output);
    std::size_t ByteCount() const;

    /// The documents and files alone.
    std::string Encode() const;
    /// Throws `DamagedData`, and then changes nothing.
    void Decode(std::string_view bytes);
};

} // namespace wenla
