/// The programs that sound is baked with: abc2midi, fluidsynth and oggenc.
#pragma once

#include "bake/sound/samples.h"

#include <string>
#include <string_view>

namespace wenla {

/// Plays a tune in ABC notation, in stereo, as a seamless loop. Throws a `ContentError` at the line of
/// `path` where the notation is wrong.
Samples RenderTune(std::string_view notation, std::string_view path);

/// `quality` is from 0 to 10. The same sound gives the same bytes.
std::string EncodeOgg(const Samples& sound, int quality);

} // namespace wenla
