/// Text from a pattern with "{}" or "{0}" places. Booleans print as True and False, enumerations by name.
#pragma once

#include "engine/core/enums.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace wenla {

/// Keeps the formatting library out of the headers that every component includes.
struct FormatArgument {
    enum class Kind { Text, Integer, Float, Double };

    FormatArgument(std::string_view value) : text(value) {}
    FormatArgument(const std::string& value) : text(value) {}
    FormatArgument(const char* value) : text(value) {}
    FormatArgument(char value) : text(1, value) {}
    FormatArgument(float value) : kind(Kind::Float), real(value) {}
    FormatArgument(double value) : kind(Kind::Double), real(value) {}
    template <class T>
        requires std::is_integral_v<T>
    FormatArgument(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            text = value ? "True" : "False";
        } else {
            kind = Kind::Integer;
            integer = static_cast<std::int64_t>(value);
        }
    }
    template <NamedEnum E>
    FormatArgument(E value) : text(EnumName(value)) {}
    template <class T>
        requires requires(const T& value) { value.ToText(); }
    FormatArgument(const T& value) : text(value.ToText()) {}

    Kind kind = Kind::Text;
    std::string text;
    std::int64_t integer = 0;
    double real = 0;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Takes fmt's syntax ("{:.1f}"), and throws when the pattern does not fit the arguments.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArgument(args)...});
}

} // namespace wenla
