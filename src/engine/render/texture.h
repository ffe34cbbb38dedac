/// A picture that can be drawn: a baked file, or pixels made while the game runs.
#pragma once

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"

#include <memory>

namespace wenla {

class TextureData;

/// A baked one costs nothing until it is drawn or read.
class Texture final : public Asset {
public:
    /// It lives for as long as a `Ref` points to it. An empty bitmap gives one clear pixel.
    static Ref<Texture> Create(Bitmap pixels);
    static Ref<Texture> Create(std::shared_ptr<TextureData> data);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    PixelRect Area() const { return {0, 0, width_, height_}; }
    bool IsOpaque() const;

    /// A baked texture is decoded for this; the reference holds until the end of the frame.
    const Bitmap& Pixels() const;
    /// A copy of the pixels of `area`. A baked texture is decoded only as far as it takes, and not kept.
    Bitmap ReadArea(const PixelRect& area) const;
    /// The pixels, to be changed inside `area` only, and at once. Just that part is uploaded again.
    Bitmap& Edit(const PixelRect& area);
    Bitmap& Edit() { return Edit(Area()); }

    /// For draw lists.
    const std::shared_ptr<TextureData>& Data() const { return data_; }

    void OnLoaded() override;
    void OnSweep() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Texture>& type);

private:
    std::string file_;
    /// A grey picture that holds the alpha of a JPEG.
    std::string alphaFile_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    std::shared_ptr<TextureData> data_;
};

} // namespace wenla
