/// Enumerations that know their member names, for content, saved keys and the log.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// `WENLA_ENUM(Weather, Sunny, Rainy = 10, Snowy)` declares `enum class Weather`.
#define WENLA_ENUM(Name, ...) WENLA_DECLARE_ENUM(inline, Name, __VA_ARGS__)
/// The same, inside a class.
#define WENLA_NESTED_ENUM(Name, ...) WENLA_DECLARE_ENUM(friend, Name, __VA_ARGS__)

#define WENLA_DECLARE_ENUM(linkage, Name, ...)                                                               \
    enum class Name : int { __VA_ARGS__ };                                                                   \
    [[maybe_unused]] linkage constexpr const char* DeclaredMembers(Name) {                                   \
        return #__VA_ARGS__;                                                                                 \
    }

namespace wenla {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DeclaredMembers(value); };

class EnumTable {
public:
    struct Member {
        std::string name;
        int value = 0;
    };

    /// From the text between an enumeration's braces; values must be whole-number literals.
    explicit EnumTable(std::string_view declaration);

    const std::vector<Member>& Members() const { return members_; }
    /// A value that no member has is named by its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members_;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(DeclaredMembers(E{}));
    return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf<E>().Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

} // namespace wenla
