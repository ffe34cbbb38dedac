/// A document tree: what content, JSON records and the drive host's answers are made of.
#pragma once

#include "engine/core/origin.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wenla {

/// Each value knows where it was written, and the `As...` readers throw a `ContentError` that says so.
/// Maps keep their order.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, List, Map };
    struct Member;

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    /// Stores the shortest decimal that reads back as `value`, so 0.1f prints as 0.1.
    Value(float value);
    Value(double value);
    Value(std::string value);
    Value(std::string_view value);
    Value(const char* value);
    static Value List(std::vector<Value> items = {});
    static Value Map();
    static Value Map(std::vector<Member> members);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInteger() const;
    float AsFloat() const;
    double AsDouble() const;
    /// Numbers and booleans read as their text.
    std::string AsText() const;
    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// Null when this is no map or has no such key.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Fails when the key is missing.
    const Value& At(std::string_view key) const;
    /// Adds or replaces a member, and returns this map.
    Value& Set(std::string_view key, Value value);
    /// Removes a member and returns it.
    std::optional<Value> Take(std::string_view key);

    const Origin& WrittenAt() const { return origin_; }
    Value& SetWrittenAt(const Origin& origin);
    [[noreturn]] void Fail(std::string_view message) const;

    /// Compact JSON.
    std::string ToJson() const;
    /// None when the text is malformed or absurdly nested.
    static std::optional<Value> ParseJson(std::string_view text);

    /// Whatever their origins.
    bool operator==(const Value& other) const;

private:
    void Expect(bool matches, std::string_view wanted) const;

    Kind kind_ = Kind::Null;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    std::vector<Value> items_;
    std::vector<Member> members_;
    Origin origin_;
};

struct Value::Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};

} // namespace wenla
