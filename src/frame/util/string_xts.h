/// Colour tags for labels, and log lines for developers.
#pragma once

#include "engine/core/color.h"

#include <string>

namespace wenla {

class StringXts {
public:
    /// Notes for whoever is laying out a scene. The game itself writes none of them, in any build.
    static void LogEditor(std::string_view text);
    static void LogEditor(std::string_view text, wenla::Color color);
    /// "<color=#FF0000>OK</color>"; the alpha is ignored.
    static std::string Color(std::string_view text, wenla::Color color);
};

} // namespace wenla
