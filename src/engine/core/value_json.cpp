/*
 * Turns a Value tree into JSON text and back, with nlohmann's ordered_json as the form between.
 * Two recursive functions mirror each other, one for each direction, and the public pair wraps
 * them with the text handling. The ordered type keeps members in the order they were added, so a
 * map comes back in its written order. Parsing checks depth before any recursion of this code
 * starts.
 */
#include "engine/core/value.h"

#include <nlohmann/json.hpp>

namespace wenla {

namespace {

using Json = nlohmann::ordered_json;

/// Stored text is not trusted to be shallow enough for the stack.
constexpr int kDeepestNesting = 64;

Json ToLibrary(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Null:
        break;
    case Value::Kind::Bool:
        return value.AsBool();
    case Value::Kind::Integer:
        return value.AsInteger();
    case Value::Kind::Real:
        return value.AsDouble();
    case Value::Kind::Text:
        return value.AsText();
    case Value::Kind::List: {
        Json list = Json::array();
        for (const Value& item : value.Items()) {
            list.push_back(ToLibrary(item));
        }
        return list;
    }
    case Value::Kind::Map: {
        Json map = Json::object();
        for (const Value::Member& member : value.Members()) {
            // Assigning by key means that a key held twice is written once, in its first place
            // with its last value.
            map[member.key] = ToLibrary(member.value);
        }
        return map;
    }
    }
    // Null leaves the switch to arrive here, and becomes a JSON null.
    return nullptr;
}

Value FromLibrary(const Json& json) {
    if (json.is_array()) {
        Value list = Value::List();
        for (const Json& item : json) {
            list.Items().push_back(FromLibrary(item));
        }
        return list;
    }
    if (json.is_object()) {
        Value map = Value::Map();
        for (const auto& member : json.items()) {
            map.Members().push_back({member.key(), FromLibrary(member.value())});
        }
        return map;
    }
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_number()) {
        // Integers above the signed range become reals: 9223372036854775807 stays an integer,
        // 9223372036854775808 is read as a double.
        const bool isReal = json.is_number_float() || (json.is_number_unsigned() &&
                                                       json.get<std::uint64_t>() > std::uint64_t{INT64_MAX});
        return isReal ? Value(json.get<double>()) : Value(json.get<std::int64_t>());
    }
    return json.is_string() ? Value(json.get<std::string>()) : Value();
}

} // namespace

std::string Value::ToJson() const {
    // With `replace`, bytes that are not valid UTF-8 come out as the replacement character, where
    // the default handler would throw.
    return ToLibrary(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> Value::ParseJson(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        // Once set, the flag stays set, so all later events are turned down as well.
        tooDeep = tooDeep || depth > kDeepestNesting;
        return !tooDeep;
    };
    const Json json = Json::parse(text, watchDepth, false);
    // Malformed text yields a discarded value, since exceptions are off. The text "null" is valid
    // and gives a Null value, not none.
    return tooDeep || json.is_discarded() ? std::nullopt : std::optional(FromLibrary(json));
}

} // namespace wenla
