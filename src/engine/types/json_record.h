/// Described records as JSON: written compactly in declaration order, read leniently.
#pragma once

#include "engine/types/type_table.h"

namespace wenla {

template <class T>
std::string ToJson(const T& record) {
    return Codec<T>::Write(record, WriteStyle::Stored).ToJson();
}

/// Unknown members are ignored and missing ones keep their defaults. None when the text is malformed or
/// a member has the wrong type.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    const std::optional<Value> value = Value::ParseJson(text);
    if (!value) {
        return std::nullopt;
    }
    try {
        T record{};
        ReadContext context;
        Codec<T>::Read(*value, record, context);
        return record;
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

} // namespace wenla
