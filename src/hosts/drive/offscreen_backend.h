/// Draws with no window and no display.
#pragma once

#include "engine/render/pipeline/render_backend.h"

#include <memory>

namespace wenla {

/// A GL context is slow to make and large, so there is none until the first picture is wanted.
class OffscreenBackend final : public RenderBackend {
public:
    OffscreenBackend();
    ~OffscreenBackend() override;

    Bitmap Capture(const DrawList& list) override;
    void Foresee(const DrawList& list) override;
    void Sweep() override;
    std::size_t TextureBytes() const override;

private:
    class Context;

    std::unique_ptr<Context> context_;
    std::unique_ptr<RenderBackend> gl_;
};

} // namespace wenla
