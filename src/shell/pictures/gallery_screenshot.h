/// Saves a picture of the scene to the device's gallery.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class GalleryScreenshot final : public Component {
public:
    /// With the name by which the picture can be shared.
    static inline Event<const std::string&> onExportSuccess;
    static inline Event<> onExportFailure;

    /// What the main camera sees, without the interface, once this frame is complete.
    void Capture() { StartRoutine(CaptureAtEndOfFrame()); }

private:
    Routine CaptureAtEndOfFrame();
};

} // namespace wenla
