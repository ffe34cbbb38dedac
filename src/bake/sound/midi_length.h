/// Finds where a tune's last bar ends, which is where it has to loop.
#pragma once

#include <string_view>

namespace wenla {

/// The seconds to the end of a standard MIDI file's longest track, to the nearest eighth note. Throws on a
/// file that is cut short.
double MidiSeconds(std::string_view file);

} // namespace wenla
