/// The pixels behind a Texture, as draw lists and the backend share them.
#pragma once

#include "engine/render/bitmap.h"

#include <functional>

namespace wenla {

/// Apart from Texture so that a frame already listed can be drawn after its assets are gone. It always holds
/// the pixels or the means to get them again, so the backend may drop its copy at any time.
class TextureData {
public:
    /// Makes the pixels, on any thread; an empty bitmap when the file is damaged. If that many eighths of
    /// the size will do, rounded up, it may give that, where it is quicker.
    using Decoder = std::function<Bitmap(int eighthsWillDo)>;
    /// Reads what the decoder needs, on the main thread.
    using Opener = std::function<Decoder()>;

    /// Pixels that stay in memory and may be edited.
    explicit TextureData(Bitmap pixels);
    /// Pixels that are decoded whenever someone needs them.
    TextureData(int width, int height, bool opaque, Opener open);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsOpaque() const { return opaque_; }

    /// The pixels if they are in memory, else null.
    const Bitmap* Kept() const { return kept_.IsEmpty() ? nullptr : &kept_; }
    /// For pixels that are not. The decoder gives the whole size, the one that will do, or nothing.
    Decoder Open() const;
    /// Decodes the pixels if need be and keeps them.
    const Bitmap& Keep();
    Bitmap& Edit(const PixelRect& area);
    /// Lets go of kept pixels if decoding would give the same ones.
    void Forget();
    /// Whether decoding would give the pixels: they come from a file, and are not edited.
    bool CanReopen() const { return open_ && revision_ == 0; }

    /// Never 0, and never the same for two textures.
    unsigned Serial() const { return serial_; }
    /// Grows with each edit.
    unsigned Revision() const { return revision_; }
    /// What was edited since the last call.
    PixelRect TakeEdits();

private:
    static inline unsigned lastSerial_ = 0;

    unsigned serial_ = ++lastSerial_;
    int width_;
    int height_;
    bool opaque_ = false;
    Opener open_;
    Bitmap kept_;
    PixelRect edited_;
    unsigned revision_ = 0;
};

} // namespace wenla
