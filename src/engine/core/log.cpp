/*
 * Builds each line and hands it to one process-wide sink, or to standard error while that sink is
 * empty.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace wenla {

namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text, std::initializer_list<FormatArgument> args) {
    // Braces in a text without arguments survive, because it never reaches the formatter.
    const std::string line = args.size() == 0 ? std::string(text) : FormatList(text, args);
    if (const Sink& sink = CurrentSink()) {
        sink(level, line);
    } else {
        const std::string prefix = level == LogLevel::Info ? "" : EnumName(level) + ": ";
        std::fprintf(stderr, "%s%s\n", prefix.c_str(), line.c_str());
    }
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace wenla
