/// What the catalogue is asked about: addresses, ids and labels.
#pragma once

#include "engine/assets/address.h"

#include <string>
#include <vector>

namespace wenla {

/// A field that names a label of content/packs.yaml. The baker checks that some pack has it.
struct ContentLabel {
    std::string key;

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const ContentLabel&) const = default;
};

template <>
struct Codec<ContentLabel> {
    static void Read(const Value& value, ContentLabel& target, ReadContext& context);
    static Value Write(const ContentLabel& source, WriteStyle) { return source.key; }
};

/// One key or a list of them, made on the spot from texts, `Address`es or `ContentLabel`s.
struct ContentKeys {
    std::vector<std::string> keys;

    ContentKeys(const char* key) : keys{key} {}
    ContentKeys(std::string key) : keys{std::move(key)} {}
    ContentKeys(const ContentLabel& label) : keys{label.key} {}
    template <class T>
    ContentKeys(const Address<T>& address) : keys{address.key} {}
    template <class Key>
    ContentKeys(const std::vector<Key>& list) {
        for (const Key& key : list) {
            keys.push_back(ContentKeys(key).keys.front());
        }
    }
};

} // namespace wenla
