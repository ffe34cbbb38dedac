/*
 * Gives a texture its pixels, whether they were baked into files or made in the running game. Both
 * kinds sit behind one shared TextureData, to which drawing, reading and editing are passed on.
 * For a baked texture OnLoaded must run first, since it builds that data from the described
 * fields; the files are opened only when pixels are wanted.
 */
#include "engine/render/texture.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/pipeline/texture_data.h"
#include "engine/render/rendering.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {
namespace {

/// What every phone's graphics chip can hold.
constexpr int kLargestSide = 4096;

// A missing file is logged and gives no bytes instead of a throw.
Bytes ReadFile(const std::string& name) {
    std::optional<Bytes> bytes = Assets::Store().File(name);
    if (!bytes) {
        Log::Error("The picture {0} is missing.", name);
    }
    return bytes ? std::move(*bytes) : Bytes();
}

// Only a view: the bytes must outlive every use of it.
std::string_view AsText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The files are read here, once, and the returned decoder owns their bytes, so it can run later
// without the store. A failed decode becomes an empty bitmap.
TextureData::Decoder OpenFiles(const std::string& file, const std::string& alphaFile) {
    return [color = ReadFile(file), alpha = alphaFile.empty() ? Bytes() : ReadFile(alphaFile)](int eighths) {
        return DecodeBitmap(AsText(color), AsText(alpha), eighths).value_or(Bitmap());
    };
}

} // namespace

Ref<Texture> Texture::Create(Bitmap pixels) {
    return Create(std::make_shared<TextureData>(pixels.IsEmpty() ? Bitmap(1, 1) : std::move(pixels)));
}

Ref<Texture> Texture::Create(std::shared_ptr<TextureData> data) {
    const Ref<Texture> texture = Assets::Create<Texture>();
    texture->width_ = data->Width();
    texture->height_ = data->Height();
    texture->data_ = std::move(data);
    return texture;
}

bool Texture::IsOpaque() const {
    return data_->IsOpaque();
}

const Bitmap& Texture::Pixels() const {
    return data_->Keep();
}

Bitmap Texture::ReadArea(const PixelRect& area) const {
    // Kept pixels come first because they may hold edits that the file lacks.
    if (const Bitmap* kept = data_->Kept()) {
        return kept->Cropped(area);
    }
    std::optional<Bitmap> read;
    if (!file_.empty()) {
        const Bytes alpha = alphaFile_.empty() ? Bytes() : ReadFile(alphaFile_);
        read = DecodeBitmapArea(AsText(ReadFile(file_)), AsText(alpha), area);
    } else {
        const Bitmap whole = data_->Open()(kWholeSize);
        read = whole.IsEmpty() ? std::nullopt : std::optional(whole.Cropped(area));
    }
    // As Pixels does, a damaged file gives clear pixels.
    return read ? std::move(*read) : Bitmap(area.width, area.height);
}

Bitmap& Texture::Edit(const PixelRect& area) {
    return data_->Edit(area);
}

void Texture::OnLoaded() {
    // Captures copies of the names, not the texture, because draw lists can share this data beyond
    // the texture's life.
    data_ = std::make_shared<TextureData>(width_, height_, opaque_, [file = file_, alphaFile = alphaFile_] {
        return OpenFiles(file, alphaFile);
    });
}

void Texture::OnSweep() {
    data_->Forget();
    Rendering::Sweep();
}

void Texture::Validate(ContentCheck& check) const {
    // 4096 by 1 passes; 0 or 4097 on either side fails.
    check.Expect(Min(width_, height_) > 0 && Max(width_, height_) <= kLargestSide,
                 "a texture's sides must be from 1 to {0} pixels, not {1} by {2}", kLargestSide, width_,
                 height_);
}

void Texture::Describe(TypeTable<Texture>& type) {
    type.Required("file", &Texture::file_)
        .Field("alphaFile", &Texture::alphaFile_)
        .Required("width", &Texture::width_)
        .Required("height", &Texture::height_)
        .Field("opaque", &Texture::opaque_);
}

} // namespace wenla
