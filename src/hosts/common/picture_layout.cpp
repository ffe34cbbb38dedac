/*
 * Limits each side of the picture by the window's other side, then centres it.
 */
#include "hosts/common/picture_layout.h"

#include <algorithm>

namespace wenla {

PixelRect FitPicture(PixelSize window, Orientation orientation) {
    const bool portrait = orientation == Orientation::Portrait;
    const int across = portrait ? window.width : window.height;
    const int along = portrait ? window.height : window.width;
    // A portrait window of 1000 by 1000 gives 750 by 1000, with bars of 125 left and right.
    const int shortSide = std::max(1, std::min(across, along * 3 / 4));
    const int longSide = std::max(2, std::min(along, across * 21 / 9));
    const int width = portrait ? shortSide : longSide;
    const int height = portrait ? longSide : shortSide;
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

} // namespace wenla
