#include "hosts/common/gl_textures.h"

#include "engine/core/log.h"
#include "engine/render/pipeline/texture_data.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace wenla {
namespace {

/// A texture not drawn for this many pictures is dropped; on a sweep, much sooner.
constexpr unsigned kIdleFrames = 1200;
constexpr unsigned kIdleFramesOnSweep = 2;
/// Beyond this the longest unused textures go at once. Those of the current picture always stay.
constexpr std::size_t kBudgetBytes = std::size_t{96} << 20;

#ifdef __EMSCRIPTEN__
constexpr auto kDecodePolicy = std::launch::deferred;
#else
constexpr auto kDecodePolicy = std::launch::async;
#endif
/// Each holds a whole picture or two in memory while it works.
constexpr std::size_t kDecodersAtOnce = 4;
/// How often the main thread looks for pictures that are ready, while it can do nothing else.
constexpr std::chrono::milliseconds kWhileWaiting{1};

std::int64_t Pixels(const TextureData& data) {
    return std::int64_t{data.Width()} * data.Height();
}
/// Pictures that come and go leave the allocator's memory full of holes, which it keeps unless it is asked
/// to give them back. After this much, once decoding is done, it is asked: a millisecond or two.
constexpr std::size_t kChurnBeforeTrim = std::size_t{8} << 20;

/// On a small screen most textures are never needed at full size. On a large one, a texture that is first
/// seen small is probably just growing into view. Pixels that are edited are kept whole; those that are kept
/// only to be read, as an atlas is for a copy of one of its sprites, need not be.
bool MayBeReduced(const TextureData& data) {
    return DrawList::IsScreenSmall() && (!data.Kept() || data.CanReopen()) && data.Revision() == 0 &&
           data.Width() > 1;
}

bool HalfWillDo(const TextureData& data, int finestWanted) {
    return finestWanted > 0 && MayBeReduced(data);
}

/// Pixels of a cut first level kept round what is drawn, for the filter and for draws that move a little.
constexpr int kCropMargin = 8;
/// A first level is cut only where the cut and the whole halved level beside it take at most this share of
/// what would be held otherwise: the whole first level, and the halved one if it is wanted and the first
/// cannot stand in for it.
constexpr std::int64_t kCropPaysBelow = 2;
constexpr std::int64_t kCropPaysOf = 3;

/// The texels that the batch's quads read, in the full texture's pixels.
PixelRect TexelsOf(const DrawList& list, const DrawList::Batch& batch) {
    return TexelsRead(list.QuadsOf(batch), batch.texture->Width(), batch.texture->Height());
}

bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return inner.IsEmpty() || outer.Intersection(inner) == inner;
}

/// Premultiplied, and made no larger than that, by halving and then shrinking.
Bitmap ReadyForUpload(Bitmap pixels, bool opaque, int width, int height) {
    if (!opaque) {
        pixels.Premultiply();
    }
    while (pixels.Width() > width && (pixels.Width() + 1) / 2 >= width) {
        pixels = pixels.Halved();
    }
    if (pixels.Width() > width || pixels.Height() > height) {
        pixels = pixels.Shrunk(width, height);
    }
    return pixels;
}

} // namespace

GlTexture GlTexture::Create(int width, int height, const Pixel* pixels) {
    GlTexture texture{0, width, height, static_cast<float>(width), static_cast<float>(height)};
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

int GlTextures::Entry::EighthsWanted() const {
    const std::shared_ptr<TextureData> source = data.lock();
    if (finestWanted > 0 || !MayBeReduced(*source)) {
        return kWholeSize;
    }
    return std::clamp(static_cast<int>(std::ceil(densityWanted * kWholeSize)), kWholeSize / 2, kWholeSize);
}

bool GlTextures::Entry::HasTheDetailWanted() const {
    const bool edited = data.lock()->Revision() > 0;
    if (edited) {
        return finest == 0 && eighths == kWholeSize && crop.IsEmpty();
    }
    if (finest == 0 && finestWanted == 0 && !CropCovers()) {
        return false;
    }
    return finest < finestWanted || (finest == finestWanted && (finest > 0 || eighths >= EighthsWanted()));
}

bool GlTextures::Entry::CropCovers() const {
    return crop.IsEmpty() || Holds(crop, areaWanted);
}

PixelRect GlTextures::Entry::CropFor(const TextureData& source, int firstEighths) const {
    // Where the reduced first level would serve the halved draws, they would read a halved copy instead.
    const PixelRect area = areaWanted.Union(crop);
    const bool halfWanted = coarsestWanted > 0;
    if (area.IsEmpty() || (halfWanted && FirstLevelWouldDoForHalf(firstEighths))) {
        return {};
    }
    const int width = InEighths(source.Width(), firstEighths);
    const int height = InEighths(source.Height(), firstEighths);
    const auto along = [](int from, int to, int side, int levelSide) {
        const std::int64_t first = std::int64_t{from} * levelSide / side - kCropMargin;
        const std::int64_t last = (std::int64_t{to} * levelSide + side - 1) / side + kCropMargin;
        return std::pair{static_cast<int>(std::max<std::int64_t>(first, 0)),
                         static_cast<int>(std::min<std::int64_t>(last, levelSide))};
    };
    const auto [left, right] = along(area.x, area.Right(), source.Width(), width);
    const auto [bottom, top] = along(area.y, area.Top(), source.Height(), height);
    const PixelRect cut{left, bottom, right - left, top - bottom};
    const std::int64_t cutPixels = std::int64_t{cut.width} * cut.height;
    const std::int64_t halfPixels = std::int64_t{(source.Width() + 1) / 2} * ((source.Height() + 1) / 2);
    const std::int64_t whole = std::int64_t{width} * height + (halfWanted ? halfPixels : 0);
    if ((cutPixels + halfPixels) * kCropPaysOf > whole * kCropPaysBelow) {
        return {};
    }
    return cut;
}

void GlTextures::Entry::StartDecoding() {
    const std::shared_ptr<TextureData> source = data.lock();
    const Bitmap* kept = source->Kept();
    TextureData::Decoder decode =
        kept ? [pixels = *kept](int) mutable { return std::move(pixels); } : source->Open();
    source->TakeEdits();
    const bool halved = HalfWillDo(*source, finestWanted);
    decodingLevel = halved ? 1 : 0;
    decodingEighths = halved ? kWholeSize : EighthsWanted();
    decodingCrop = halved || !MayBeReduced(*source) ? PixelRect{} : CropFor(*source, decodingEighths);
    const int eighths = halved ? kWholeSize / 2 : decodingEighths;
    decoding = std::async(
        // Pixels kept only to be read are copied, so their copy can be shrunk on another thread.
        kept && !source->CanReopen() ? std::launch::deferred : kDecodePolicy,
        [decode = std::move(decode), opaque = source->IsOpaque(), eighths,
         width = InEighths(source->Width(), eighths), height = InEighths(source->Height(), eighths),
         cut = decodingCrop, halfWidth = (source->Width() + 1) / 2, halfHeight = (source->Height() + 1) / 2] {
            Decoded decoded{ReadyForUpload(decode(eighths), opaque, width, height)};
            if (!cut.IsEmpty() && !decoded.first.IsEmpty()) {
                decoded.half = ReadyForUpload(decoded.first, true, halfWidth, halfHeight);
                decoded.first = decoded.first.Cropped(cut.Intersection(decoded.first.Area()));
            }
            return decoded;
        });
}

void GlTextures::FinishDecoding(Entry& entry) {
    Decoded decoded = entry.decoding.get();
    Bitmap& pixels = decoded.first;
    if (pixels.IsEmpty()) {
        Log::Error("A picture could not be decoded; it is left blank.");
        pixels = Bitmap(1, 1);
        decoded.half = {};
        entry.decodingLevel = 0;
        entry.decodingEighths = kWholeSize;
    }
    entry.Release();
    entry.finest = entry.coarsestFresh = entry.decodingLevel;
    GlTexture& texture = entry.levels[entry.finest];
    texture = GlTexture::Create(pixels.Width(), pixels.Height(), pixels.Data());
    churnedSinceTrim_ += texture.Bytes();
    if (entry.finest > 0) {
        texture.spanWidth *= 2;
        texture.spanHeight *= 2;
        return;
    }
    const std::shared_ptr<TextureData> source = entry.data.lock();
    entry.eighths = entry.decodingEighths;
    texture.spanWidth = static_cast<float>(source->Width());
    texture.spanHeight = static_cast<float>(source->Height());
    if (decoded.half.IsEmpty()) {
        return;
    }
    // Cut: its pixels keep the size they have in the whole first level, and the halved level is whole.
    const float across = texture.spanWidth / static_cast<float>(InEighths(source->Width(), entry.eighths));
    const float up = texture.spanHeight / static_cast<float>(InEighths(source->Height(), entry.eighths));
    const PixelRect& cut = entry.decodingCrop;
    texture.spanWidth = static_cast<float>(texture.width) * across;
    texture.spanHeight = static_cast<float>(texture.height) * up;
    texture.originX = static_cast<float>(cut.x) * across;
    texture.originY = static_cast<float>(cut.y) * up;
    const auto first = [](int from, float scale) { return static_cast<int>(std::ceil(from * scale)); };
    const auto last = [](int to, float scale) { return static_cast<int>(std::floor(to * scale)); };
    entry.crop = {first(cut.x, across), first(cut.y, up), last(cut.Right(), across) - first(cut.x, across),
                  last(cut.Top(), up) - first(cut.y, up)};
    GlTexture& half = entry.levels[1];
    half = GlTexture::Create(decoded.half.Width(), decoded.half.Height(), decoded.half.Data());
    half.spanWidth = static_cast<float>(half.width * 2);
    half.spanHeight = static_cast<float>(half.height * 2);
    churnedSinceTrim_ += half.Bytes();
    entry.coarsestFresh = 1;
}

void GlTextures::Entry::Release() {
    for (GlTexture& level : levels) {
        glDeleteTextures(1, &level.name);
        level = {};
    }
    finest = kLevels;
    eighths = kWholeSize;
    crop = {};
}

GlTextures::GlTextures(Resampler resample) : resample_(std::move(resample)) {
#ifdef __GLIBC__
    // Left alone, the allocator takes to holding on to blocks the size of a picture, once for each decoding
    // thread.
    constexpr int kReturnedWhenFreed = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kReturnedWhenFreed);
#endif
}

GlTextures::~GlTextures() {
    for (auto& [data, entry] : entries_) {
        entry.Release();
    }
}

void GlTextures::Prepare(const DrawList& list, Detail detail, const std::function<void()>& whileDecoding) {
    // First, so that a new texture at a dead one's address is never mistaken for it.
    DropIdleFor(kIdleFrames);
    WantAll(list);
    UploadMissing(detail, whileDecoding);
    for (Entry* entry : wanted_) {
        UploadEdits(*entry, *entry->data.lock());
        Derive(*entry);
    }
    KeepWithinBudget();
    TrimWhenSettled();
}

void GlTextures::WantAll(const DrawList& list) {
    ++frame_;
    wanted_.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!batch.texture) {
            continue;
        }
        const bool cuttable = batch.state.reduction == 0 && MayBeReduced(*batch.texture);
        Want(batch.texture, batch.state.reduction, batch.density, batch.leastDensity,
             cuttable ? TexelsOf(list, batch)
                      : PixelRect{0, 0, batch.texture->Width(), batch.texture->Height()});
    }
    for (const DrawList::MaskState& mask : list.Masks()) {
        Want(mask.texture, 0, 1, 1, mask.area);
    }
}

void GlTextures::Foresee(const DrawList& list) {
    // Where decoding waits to be taken, it would only move the work, not share it out.
    if (kDecodePolicy != std::launch::async) {
        return;
    }
    // Only what is not there at all is wanted, alongside whatever this frame wants already, so that its
    // detail is worked out from every draw; what is there is left to grow idle while it is hidden.
    std::vector<Entry*> missing;
    for (const auto* batches : {&list.Batches(), &list.Hidden()}) {
        for (const DrawList::Batch& batch : *batches) {
            const auto known = entries_.find(batch.texture.get());
            const bool there = known != entries_.end() &&
                               std::find(missing.begin(), missing.end(), &known->second) == missing.end() &&
                               (known->second.finest < kLevels || known->second.decoding.valid());
            if (!batch.texture || there || batch.texture->Kept()) {
                continue;
            }
            // A hidden batch has no quads left, only the box of texels they read.
            const bool cuttable = batch.state.reduction == 0 && MayBeReduced(*batch.texture);
            const PixelRect whole{0, 0, batch.texture->Width(), batch.texture->Height()};
            const PixelRect read = batch.quadCount > 0 ? TexelsOf(list, batch) : batch.hiddenTexels;
            Entry* entry = Want(batch.texture, batch.state.reduction, batch.density, batch.leastDensity,
                                cuttable ? read : whole);
            if (std::find(missing.begin(), missing.end(), entry) == missing.end()) {
                missing.push_back(entry);
            }
        }
    }
    std::stable_sort(missing.begin(), missing.end(), [](const Entry* one, const Entry* other) {
        return Pixels(*one->data.lock()) > Pixels(*other->data.lock());
    });
    for (Entry* entry : missing) {
        if (BusyDecoders() >= kDecodersAtOnce) {
            break;
        }
        entry->StartDecoding();
    }
}

bool GlTextures::TakeArrivals() {
    for (auto& [data, entry] : entries_) {
        if (entry.decoding.valid() &&
            entry.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
            FinishDecoding(entry);
            sharpened_ = true;
        }
    }
    TrimWhenSettled();
    return std::exchange(sharpened_, false);
}

const GlTexture& GlTextures::Get(const TextureData& data, int reduction) const {
    const Entry& entry = entries_.at(&data);
    int level = std::max(reduction, entry.finest);
    // Until a cut first level that no longer holds all that is drawn is decoded again.
    if (level == 0 && !entry.CropCovers()) {
        level = 1;
    }
    while (level > entry.finest && entry.levels[level].name == 0) {
        --level;
    }
    return entry.levels[level];
}

GlTextures::Entry* GlTextures::Want(const std::shared_ptr<TextureData>& data, int reduction, float density,
                                    float leastDensity, const PixelRect& area) {
    if (!data) {
        return nullptr;
    }
    Entry& entry = entries_[data.get()];
    if (entry.lastDrawn != frame_) {
        entry.data = data;
        entry.lastDrawn = frame_;
        entry.finestWanted = entry.coarsestWanted = reduction;
        entry.densityWanted = 0;
        entry.leastDensityAtHalf = std::numeric_limits<float>::infinity();
        entry.areaWanted = {};
        wanted_.push_back(&entry);
    }
    entry.finestWanted = std::min(entry.finestWanted, reduction);
    entry.coarsestWanted = std::max(entry.coarsestWanted, reduction);
    if (reduction == 0) {
        entry.densityWanted = std::max(entry.densityWanted, density);
        entry.areaWanted = entry.areaWanted.Union(area);
    } else if (reduction == 1) {
        entry.leastDensityAtHalf = std::min(entry.leastDensityAtHalf, leastDensity);
    }
    return &entry;
}

void GlTextures::UploadMissing(Detail detail, const std::function<void()>& whileDecoding) {
    // A new scene brings several large pictures at once, so they are decoded side by side.
    std::vector<Entry*> awaited;
    for (Entry* entry : wanted_) {
        if (entry->HasTheDetailWanted()) {
            continue;
        }
        const bool edited = entry->data.lock()->Revision() > 0;
        if (entry->finest == kLevels || edited || detail == Detail::WaitFor) {
            awaited.push_back(entry);
        } else if (!entry->decoding.valid() && DecodingCount() < kDecodersAtOnce) {
            entry->StartDecoding();
        }
    }
    // The frame waits for the slowest picture, so the largest go first, and the small ones are decoded and
    // uploaded beside them, in whatever order they come.
    std::stable_sort(awaited.begin(), awaited.end(), [](const Entry* one, const Entry* other) {
        return Pixels(*one->data.lock()) > Pixels(*other->data.lock());
    });
    std::vector<Entry*> underWay;
    bool warmed = !whileDecoding;
    for (std::size_t started = 0; started < awaited.size() || !underWay.empty();) {
        // Pictures foreseen for another list may be decoding too; those awaited that are already under way
        // are waited for whatever the count.
        for (; started < awaited.size(); ++started) {
            Entry& next = *awaited[started];
            if (!next.decoding.valid()) {
                if (!underWay.empty() && BusyDecoders() >= kDecodersAtOnce) {
                    break;
                }
                next.StartDecoding();
            }
            underWay.push_back(&next);
        }
        if (!warmed) {
            whileDecoding();
            warmed = true;
        }
        // A deferred decoding, as on the web, is done at once by taking it.
        const auto ready = std::find_if(underWay.begin(), underWay.end(), [](const Entry* entry) {
            return entry->decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
        });
        if (ready == underWay.end()) {
            if (!TakeForeseenBesides(awaited)) {
                underWay.front()->decoding.wait_for(kWhileWaiting);
            }
            continue;
        }
        sharpened_ = sharpened_ || (*ready)->finest < kLevels;
        FinishDecoding(**ready);
        underWay.erase(ready);
    }
}

bool GlTextures::TakeForeseenBesides(const std::vector<Entry*>& awaited) {
    for (auto& [data, entry] : entries_) {
        if (entry.finest == kLevels && entry.decoding.valid() &&
            entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
            std::find(awaited.begin(), awaited.end(), &entry) == awaited.end()) {
            FinishDecoding(entry);
            return true;
        }
    }
    return false;
}

std::size_t GlTextures::DecodingCount() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const auto& pair) { return pair.second.decoding.valid(); });
}

std::size_t GlTextures::BusyDecoders() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& pair) {
        return pair.second.decoding.valid() &&
               pair.second.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    });
}

void GlTextures::UploadEdits(Entry& entry, TextureData& data) {
    const PixelRect area = data.TakeEdits();
    if (area.IsEmpty()) {
        return;
    }
    const Bitmap pixels = ReadyForUpload(data.Kept()->Cropped(area), false, area.width, area.height);
    glBindTexture(GL_TEXTURE_2D, entry.levels[0].name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Data());
    entry.coarsestFresh = 0;
}

bool GlTextures::Entry::FirstLevelWouldDoForHalf(int firstEighths) const {
    // It is then read no less densely than a halved copy would be, and the halved copy would be little
    // smaller.
    return firstEighths < kWholeSize &&
           leastDensityAtHalf * kWholeSize / static_cast<float>(firstEighths) >= DrawList::kHalveBelow;
}

void GlTextures::Derive(Entry& entry) {
    const bool halfFromFirst = entry.FirstLevelWillDoForHalf();
    for (int level = entry.finest + 1; level <= entry.coarsestWanted; ++level) {
        GlTexture& to = entry.levels[level];
        if ((level == 1 && halfFromFirst && to.name == 0) || (to.name != 0 && level <= entry.coarsestFresh)) {
            continue;
        }
        int source = level - 1;
        while (entry.levels[source].name == 0) {
            --source;
        }
        const GlTexture& from = entry.levels[source];
        if (to.name == 0) {
            // Each level is half the one before at full size, whatever the size of the first.
            const int side = 1 << level;
            const auto reduced = [side](float span) { return (static_cast<int>(span) + side - 1) / side; };
            to = GlTexture::Create(reduced(from.spanWidth), reduced(from.spanHeight), nullptr);
            to.spanWidth = static_cast<float>(to.width * side);
            to.spanHeight = static_cast<float>(to.height * side);
        }
        resample_(from, to);
    }
    entry.coarsestFresh = std::max(entry.coarsestFresh, entry.coarsestWanted);
}

void GlTextures::Sweep() {
    DropIdleFor(kIdleFramesOnSweep);
}

void GlTextures::DropIdleFor(unsigned frames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.data.expired() || frame_ - it->second.lastDrawn >= frames) {
            for (const GlTexture& level : it->second.levels) {
                churnedSinceTrim_ += level.Bytes();
            }
            it->second.Release();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlTextures::KeepWithinBudget() {
    while (Bytes() > kBudgetBytes) {
        unsigned longestIdle = 0;
        for (const auto& [data, entry] : entries_) {
            longestIdle = std::max(longestIdle, frame_ - entry.lastDrawn);
        }
        if (longestIdle < kIdleFramesOnSweep) {
            return;
        }
        DropIdleFor(longestIdle);
    }
}

void GlTextures::TrimWhenSettled() {
    if (churnedSinceTrim_ >= kChurnBeforeTrim && DecodingCount() == 0) {
        churnedSinceTrim_ = 0;
        GiveBackFreeMemory();
    }
}

void GlTextures::GiveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::size_t GlTextures::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [data, entry] : entries_) {
        for (const GlTexture& level : entry.levels) {
            bytes += level.Bytes();
        }
    }
    return bytes;
}

} // namespace wenla
