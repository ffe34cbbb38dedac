/// The game's log. An error means a fault: play tests fail on any that they did not allow.
#pragma once

#include "engine/core/format.h"

#include <functional>

namespace wenla {

WENLA_ENUM(LogLevel, Info, Warning, Error)

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view line)>;

    /// With no arguments the text is written as it stands; with some, it is a pattern for `Format`.
    template <class... Args>
    static void Info(std::string_view text, const Args&... args) {
        Write(LogLevel::Info, text, {FormatArgument(args)...});
    }
    template <class... Args>
    static void Warning(std::string_view text, const Args&... args) {
        Write(LogLevel::Warning, text, {FormatArgument(args)...});
    }
    template <class... Args>
    static void Error(std::string_view text, const Args&... args) {
        Write(LogLevel::Error, text, {FormatArgument(args)...});
    }
    static void Write(LogLevel level, std::string_view text, std::initializer_list<FormatArgument> args = {});

    /// Returns the sink that it replaces. An empty one means standard error.
    static Sink SetSink(Sink sink);
};

} // namespace wenla
