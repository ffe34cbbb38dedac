/*
 * Renders a pattern by passing fmt, for each argument, the one member that its kind selects.
 */
#include "engine/core/format.h"

#define FMT_HEADER_ONLY
#include <fmt/args.h>
#include <fmt/format.h>

namespace wenla {

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const FormatArgument& argument : arguments) {
        switch (argument.kind) {
        case FormatArgument::Kind::Text:
            store.push_back(std::string_view(argument.text));
            break;
        case FormatArgument::Kind::Integer:
            store.push_back(argument.integer);
            break;
        case FormatArgument::Kind::Float:
            // Narrowed back to the float it came from, so that 0.1f prints as 0.1 and not with the
            // extra digits of its double form, 0.10000000149011612.
            store.push_back(static_cast<float>(argument.real));
            break;
        case FormatArgument::Kind::Double:
            store.push_back(argument.real);
            break;
        }
    }
    return fmt::vformat(pattern, store);
}

} // namespace wenla
