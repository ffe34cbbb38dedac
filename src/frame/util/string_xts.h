/// Colour tags for labels, and log lines for developers.
#pragma once

#include "engine/core/color.h"

#include <string>

namespace wenla {

class StringXts {
public:
    /// Written only in a development build.
    static void LogEditor(std::string_view text);
    static void LogEditor(std::string_view text, wenla::Color color) { LogEditor(Color(text, color)); }
    /// "<color=#FF0000>OK</color>"; the alpha is ignored.
    static std::string Color(std::string_view text, wenla::Color color);
};

} // namespace wenla
