/*
 * Builds, reads, edits and compares the nodes of a document tree. The kind decides which field
 * holds the content; booleans share the integer field, and constructors leave the other fields at
 * their defaults, which Find and the comparison rely on. The typed readers go through Expect,
 * which throws an error carrying the value's origin when the kind does not fit.
 */
#include "engine/core/value.h"

#include "engine/core/format.h"
#include "engine/core/text_tools.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace wenla {

// The defaulted members are defined here because Member is still incomplete inside the class that
// holds a vector of it.
Value::Value() = default;
Value::Value(bool value) : kind_(Kind::Bool), integer_(value) {}
Value::Value(int value) : kind_(Kind::Integer), integer_(value) {}
Value::Value(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}
// Widening 0.1f directly would store 0.10000000149011612. Infinity and NaN, which ParseNumber
// refuses, are widened as they are.
Value::Value(float value) : Value(ParseNumber(Format("{}", value)).value_or(value)) {}
Value::Value(double value) : kind_(Kind::Real), real_(value) {}
Value::Value(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Value::Value(std::string_view value) : Value(std::string(value)) {}
// Without this overload a string literal would turn into a bool, since a pointer converts to that
// first.
Value::Value(const char* value) : Value(std::string(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::List(std::vector<Value> items) {
    Value list;
    list.kind_ = Kind::List;
    list.items_ = std::move(items);
    return list;
}

Value Value::Map() {
    return Map({});
}

Value Value::Map(std::vector<Member> members) {
    Value map;
    map.kind_ = Kind::Map;
    map.members_ = std::move(members);
    return map;
}

void Value::Expect(bool matches, std::string_view wanted) const {
    if (matches) {
        return;
    }
    if (IsNull()) {
        Fail(Format("expected {}, found nothing (a value that starts with # needs quotes)", wanted));
    }
    Fail(Format("expected {}, found {}", wanted, IsList() ? "a list" : IsMap() ? "a map" : ToJson()));
}

bool Value::AsBool() const {
    Expect(kind_ == Kind::Bool, "true or false");
    return integer_ != 0;
}

int Value::AsInt() const {
    const std::int64_t whole = AsInteger();
    // Checked before the cast, which would otherwise change a number that does not fit.
    Expect(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max(),
           "a whole number of 32 bits");
    return static_cast<int>(whole);
}

std::int64_t Value::AsInteger() const {
    constexpr double kLargestExact = 9007199254740992;
    // 3.0 reads as 3, while 3.5 fails. NaN fails because it is not equal to itself, and infinity
    // because of the limit, beyond which a double can no longer tell neighbouring whole numbers
    // apart.
    const bool isWholeReal =
        kind_ == Kind::Real && std::trunc(real_) == real_ && std::abs(real_) <= kLargestExact;
    Expect(kind_ == Kind::Integer || isWholeReal, "a whole number");
    return isWholeReal ? static_cast<std::int64_t>(real_) : integer_;
}

float Value::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double Value::AsDouble() const {
    Expect(IsNumber(), "a number");
    return kind_ == Kind::Real ? real_ : static_cast<double>(integer_);
}

std::string Value::AsText() const {
    Expect(!IsNull() && !IsList() && !IsMap(), "a text");
    // A text comes back bare, since ToJson would put quotes round it.
    return IsText() ? text_ : ToJson();
}

const std::vector<Value>& Value::Items() const {
    Expect(IsList(), "a list");
    return items_;
}

std::vector<Value>& Value::Items() {
    Expect(IsList(), "a list");
    return items_;
}

const std::vector<Value::Member>& Value::Members() const {
    Expect(IsMap(), "a map");
    return members_;
}

std::vector<Value::Member>& Value::Members() {
    Expect(IsMap(), "a map");
    return members_;
}

const Value* Value::Find(std::string_view key) const {
    const auto found = std::find_if(members_.begin(), members_.end(),
                                    [&](const Member& member) { return member.key == key; });
    return found == members_.end() ? nullptr : &found->value;
}

Value* Value::Find(std::string_view key) {
    // The as_const picks the other overload; without it this one would call itself forever.
    // Casting const away is sound because this object is not const here.
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::At(std::string_view key) const {
    // Tested first, so that a list is reported as no map rather than as lacking the key.
    Expect(IsMap(), "a map");
    const Value* found = Find(key);
    if (!found) {
        Fail(Format("'{}' is missing", key));
    }
    return *found;
}

Value& Value::Set(std::string_view key, Value value) {
    // A replaced member keeps its place in the order. On anything but a map Find gives null, and
    // Members then throws.
    if (Value* existing = Find(key)) {
        *existing = std::move(value);
    } else {
        Members().push_back({std::string(key), std::move(value)});
    }
    return *this;
}

std::optional<Value> Value::Take(std::string_view key) {
    Value* found = Find(key);
    if (!found) {
        return std::nullopt;
    }
    // Moved out before the erase, which shifts the members and would leave the pointer on another
    // one.
    Value taken = std::move(*found);
    std::erase_if(members_, [&](const Member& member) { return member.key == key; });
    return taken;
}

Value& Value::SetWrittenAt(const Origin& origin) {
    origin_ = origin;
    return *this;
}

void Value::Fail(std::string_view message) const {
    throw ContentError(origin_, message);
}

bool Value::operator==(const Value& other) const {
    // The integer 1 equals the real 1.0, though they sit in different fields. This holds inside
    // lists and maps too, as their items are compared by this same operator.
    if (IsNumber() && other.IsNumber() && kind_ != other.kind_) {
        return AsDouble() == other.AsDouble();
    }
    // Members are compared in order, so maps with the same keys in another order differ.
    return kind_ == other.kind_ && integer_ == other.integer_ && real_ == other.real_ &&
           text_ == other.text_ && items_ == other.items_ && members_ == other.members_;
}

} // namespace wenla
