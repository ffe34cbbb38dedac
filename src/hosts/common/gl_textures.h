/// The graphics card's copies of textures: made when first drawn, dropped when not drawn lately.
#pragma once

#include "engine/render/pipeline/draw_list.h"

#include <GLES2/gl2.h>

#include <functional>
#include <future>
#include <unordered_map>

namespace wenla {

struct GlTexture {
    GLuint name = 0;
    int width = 0;
    int height = 0;
    /// How many of the full texture's pixels it spans, across and up: more than its own when it is a smaller
    /// copy.
    float spanWidth = 0;
    float spanHeight = 0;
    /// Where it begins, in the full texture's pixels: away from its corner when it is cut to a part of it.
    float originX = 0;
    float originY = 0;

    /// Smoothly filtered, clamped at the edges, and left bound. `pixels` may be null. It spans its own size.
    static GlTexture Create(int width, int height, const Pixel* pixels);
    std::size_t Bytes() const { return static_cast<std::size_t>(width) * height * sizeof(Pixel); }
};

/// WebGL 1 has mipmaps only for sizes that are powers of two, and they are slow in software. So each halved
/// copy is a texture of its own, made only if some batch asks for it. On a small screen, the finest copy may
/// itself be smaller than the texture: as large as its densest draw needs, in eighths of the full size, and
/// cut to the part of the texture that is drawn from it, with the halved copy whole beside it.
class GlTextures {
public:
    /// Draws all of `from` into `to`, which spans the same, at its own size.
    using Resampler = std::function<void(const GlTexture& from, const GlTexture& to)>;

    explicit GlTextures(Resampler resample);
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;
    ~GlTextures();

    /// What to do about a texture that is there, but in less detail than is now wanted.
    enum class Detail { WaitFor, CatchUp };

    /// Brings all that the list draws up to date. Changes the bound texture and framebuffer. If pictures must
    /// be waited for, `whileDecoding` is called once they have begun: work that does not need them.
    void Prepare(const DrawList& list, Detail detail, const std::function<void()>& whileDecoding = nullptr);
    /// Begins to decode the pictures that the list draws or hides and that are not there at all, as many at
    /// once as decoders are free, and waits for none of them.
    void Foresee(const DrawList& list);
    /// Uploads the detail that was left to catch up and is ready. Says whether any texture has gained detail
    /// since the last call.
    bool TakeArrivals();

    /// For a texture of the list last prepared: that reduction, or the nearest there is, finer or coarser.
    const GlTexture& Get(const TextureData& data, int reduction) const;

    void Sweep();
    /// Has the allocator give back to the system what the whole program has left free. It takes a
    /// millisecond or two.
    static void GiveBackFreeMemory();
    /// For a lost context, whose textures are gone already.
    void Forget() { entries_.clear(); }
    std::size_t Bytes() const;

private:
    static constexpr int kLevels = DrawList::kMaxReduction + 1;

    /// What a decoder gives: the first level, and the halved one when the first is cut.
    struct Decoded {
        Bitmap first;
        Bitmap half;
    };

    struct Entry {
        std::weak_ptr<TextureData> data;
        /// By reduction.
        std::array<GlTexture, kLevels> levels;
        /// The level that was uploaded, and the last one derived from it since it last changed.
        int finest = kLevels;
        int coarsestFresh = kLevels;
        /// Of the full size, that the first level holds.
        int eighths = kWholeSize;
        /// The range of levels that the list being prepared draws, and the density of its densest draw at
        /// the first level.
        int finestWanted = 0;
        int coarsestWanted = 0;
        float densityWanted = 0;
        /// The least dense draw at the halved level.
        float leastDensityAtHalf = 0;
        /// In the full texture's pixels: what the list being prepared draws at the first level, and what the
        /// first level holds when it is cut (empty when it holds all).
        PixelRect areaWanted;
        PixelRect crop;
        unsigned lastDrawn = 0;
        /// Pixels on their way, and their reduction and size.
        std::future<Decoded> decoding;
        int decodingLevel = 0;
        int decodingEighths = kWholeSize;
        /// In the first level's own pixels; empty for all of it.
        PixelRect decodingCrop;

        /// The size of the first level, for what the list being prepared draws.
        int EighthsWanted() const;
        bool HasTheDetailWanted() const;
        /// Whether draws at the halved level may read a reduced first level, so that no halved copy is made.
        bool FirstLevelWillDoForHalf() const {
            return finest == 0 && crop.IsEmpty() && FirstLevelWouldDoForHalf(eighths);
        }
        /// The same, for a first level of that size.
        bool FirstLevelWouldDoForHalf(int firstEighths) const;
        /// Whether the cut first level holds all that is drawn from it.
        bool CropCovers() const;
        /// The part of a first level of that size to upload, if cutting it pays.
        PixelRect CropFor(const TextureData& source, int firstEighths) const;
        void StartDecoding();
        void Release();
    };

    /// Null for no texture. `area` is the part of it drawn at the first level.
    Entry* Want(const std::shared_ptr<TextureData>& data, int reduction, float density, float leastDensity,
                const PixelRect& area);
    void FinishDecoding(Entry& entry);
    void UploadMissing(Detail detail, const std::function<void()>& whileDecoding);
    /// While the main thread waits for pictures, it uploads one that was foreseen and is ready, if any.
    bool TakeForeseenBesides(const std::vector<Entry*>& awaited);
    std::size_t DecodingCount() const;
    /// Decodings not yet done, whether at work or waiting to be taken, as on the web.
    std::size_t BusyDecoders() const;
    void WantAll(const DrawList& list);
    static void UploadEdits(Entry& entry, TextureData& data);
    void Derive(Entry& entry);
    void DropIdleFor(unsigned frames);
    void KeepWithinBudget();
    /// Has the allocator give back the memory that pictures have left free, once enough has come and gone.
    void TrimWhenSettled();

    Resampler resample_;
    std::unordered_map<const TextureData*, Entry> entries_;
    std::vector<Entry*> wanted_;
    /// Never 0, which a new entry has as its last frame drawn.
    unsigned frame_ = 1;
    bool sharpened_ = false;
    std::size_t churnedSinceTrim_ = 0;
};

} // namespace wenla
