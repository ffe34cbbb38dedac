/// Converts between screen pixels and the units of the canvas above a component.
#pragma once

#include "engine/core/ref.h"

namespace wenla {

class Canvas;
class Component;

class CanvasInfo {
public:
    /// Keeps the canvas that it found before. Throws when there is none above.
    void Init(const Component& component);
    bool IsInited() const { return static_cast<bool>(canScl_); }

    /// Exact for any blend of width and height: the inverse of the canvas's own scale.
    float pixels2canvas() const;
    /// Throws for a blend of width and height other than all of one: nothing asks for one yet.
    float canvas2pixels() const;

private:
    Ref<Canvas> canScl_;
};

} // namespace wenla
