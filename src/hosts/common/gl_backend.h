/// Draws lists with OpenGL ES 2, which is also WebGL 1.
#pragma once

#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/picture_tiles.h"
#include "engine/render/pipeline/render_backend.h"

#include <memory>

namespace wenla {

/// The host makes a context (8 bits a channel; no depth, stencil or multisampling) and keeps it current for
/// as long as the backend lives. Each frame:
///
///     if (backend.Present(Rendering::Frame(), layout)) { swap the buffers }
class GlBackend final : public RenderBackend {
public:
    /// Where in the window the picture goes, in pixels.
    struct Layout {
        int windowWidth = 0;
        int windowHeight = 0;
        /// From the bottom left. What is left of the window gets `barColor`.
        PixelRect picture;
        Pixel barColor{0, 0, 0, 255};

        bool operator==(const Layout&) const = default;
    };

    /// In software every pixel costs, so there it pays to keep the last picture and repaint what changed.
    enum class Repaint { AsSuitsTheDriver, Everything, Changes };

    explicit GlBackend(Repaint repaint = Repaint::AsSuitsTheDriver);
    ~GlBackend() override;

    /// Draws to the window, unless it shows that very picture already. Returns whether it drew.
    bool Present(const DrawList& list, const Layout& layout);
    /// How much of the picture the last Present changed, from 0 to 1. A picture drawn again as it was, say
    /// after a resize, changes none of it.
    float ChangedShare() const { return changedShare_; }
    /// Makes the next Present draw, for a window that lost its contents.
    void Invalidate();
    /// Call when a lost context is back. Everything is uploaded again as it is needed.
    void OnContextRestored();

    Bitmap Capture(const DrawList& list) override;
    void Foresee(const DrawList& list) override;
    void Sweep() override;
    std::size_t TextureBytes() const override;

private:
    class Device;

    /// Sets the changed share, from the tiles of the picture shown before.
    void NoteChanges(const DrawList& list);

    std::unique_ptr<Device> device_;
    bool repaintsChanges_;
    PictureTiles shownTiles_;
    PictureTiles keptTiles_;
    DrawList shown_;
    std::optional<Layout> shownLayout_;
    float changedShare_ = 0;
};

} // namespace wenla
