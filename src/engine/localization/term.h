/// A field that names a translated text. The baker checks that the term exists.
#pragma once

#include "engine/types/field_kind.h"

#include <string>

namespace wenla {

struct Term {
    std::string key;

    /// In the current language; empty for an empty key.
    std::string Text() const;

    bool IsEmpty() const { return key.empty(); }
    explicit operator bool() const { return !key.empty(); }
    bool operator==(const Term&) const = default;
};

template <class T>
struct Codec;

template <>
struct Codec<Term> {
    static void Read(const Value& value, Term& target, ReadContext& context);
    static Value Write(const Term& source, WriteStyle) { return source.key; }
};

} // namespace wenla
