/// The catalogue file: which packs there are, and where in them each document and file lies.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wenla {

/// A pack's file is nothing but its entries' bytes, one after another.
struct ContentPack {
    std::string name;
    std::string hash;
    std::int64_t size = 0;
    /// It may be left out of a build and downloaded.
    bool remote = false;
    std::vector<std::string> labels;
    /// The other packs that its documents refer to, directly or not, by their place in the index.
    std::vector<std::size_t> needs;

    std::string FileName() const { return name + "-" + hash + ".pack"; }
};

struct ContentEntry {
    std::size_t pack = 0;
    std::int64_t offset = 0;
    std::int64_t size = 0;
};

struct ContentIndex {
    template <typename T>
    using Table = std::map<std::string, T, std::less<>>;

    static constexpr const char* kFileName = "catalogue.index";

    std::vector<ContentPack> packs;
    /// By id.
    Table<ContentEntry> documents;
    /// Pictures, sounds and fonts, by the name their documents use.
    Table<ContentEntry> files;
    /// From a public address to a document's id.
    Table<std::string> addresses;

    /// The document that has `key` as its address or, failing that, as its id; null when there is none.
    const Table<ContentEntry>::value_type* FindDocument(std::string_view key) const;

    std::string Encode() const;
    /// Throws `DamagedData` unless every name is safe to use as a file name and every entry lies in its pack.
    static ContentIndex Decode(std::string_view bytes);

    /// Lower-case letters, digits and underscores.
    static bool IsPackName(std::string_view name);
};

} // namespace wenla
