/// What the engine asks of whatever turns draw lists into pixels.
#pragma once

#include "engine/render/bitmap.h"

#include <cstddef>

namespace wenla {

class DrawList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// Draws a closed list off screen and reads it back, at the list's size.
    virtual Bitmap Capture(const DrawList& list) = 0;
    /// Begins to make ready what a closed list will draw, without waiting for it.
    virtual void Foresee(const DrawList& /*list*/) {}
    /// Gives back the memory of textures that were not drawn lately. They return when drawn again.
    virtual void Sweep() = 0;
    virtual std::size_t TextureBytes() const = 0;
};

} // namespace wenla
