#include "engine/render/pipeline/draw_list.h"

#include "engine/input/screen.h"
#include "engine/render/pipeline/texture_data.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wenla {
namespace {

constexpr std::uint8_t kFull = 255;

/// A small screen leaves the full size sooner, even through pulses and slight zooms. That is a shade softer
/// and takes a quarter of the memory.
constexpr float kSmallScreenScale = 0.58f;

/// A sprite baked below the usual density is soft on purpose. When it takes up less of its texture than this,
/// a small screen finds it not worth having the whole texture at full size for.
constexpr float kMinorShare = 0.1f;

/// A sprite's quad reaches this far into the clear gap round it in its atlas, so that its edge fades out by
/// filtering and is not cut off in steps by the rasteriser.
constexpr int kEdgeMarginPixels = 2;

/// A piece of a sprite cut to less than this many texels along one side shows a single line of the sprite
/// along it, however far it is stretched that way, so only the other side says how much detail it needs. A
/// tray's hem, stretched far upright to carry its colour down, is mostly cut away like that.
constexpr float kSliverTexels = 1;

/// How many batches a quad may move back past to join one of its own kind.
constexpr int kBatchLookBack = 16;

std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * kFull + 0.5f) : 0;
}

Pixel Premultiplied(Color color, float glow) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(alpha * (1 - glow))};
}

Pixel VertexColor(const Paint& paint, Color color) {
    if (paint.shading == Shading::ColorShift) {
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }
    return Premultiplied(color, paint.glow);
}

/// Along the less shrunken side, so that a squashed sprite does not blur.
float DensityOf(const PlacedQuad& vertices) {
    float squared = 0;
    for (const PlacedVertex& to : {vertices[1], vertices[3]}) {
        const PlacedVertex& from = vertices[0];
        const float texels = (to.u - from.u) * (to.u - from.u) + (to.v - from.v) * (to.v - from.v);
        const float pixels = (to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y);
        squared = std::max(squared, texels > 0 ? pixels / texels : 0);
    }
    return squared > 0 ? std::sqrt(squared) : 1;
}

/// One axis of a stretched sprite: where its cuts lie on the target, and in its texture.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> texel;
    /// At the two ends.
    float unitsPerTexel = 0;

    /// Moves the outer cuts out by the edge margin, as far as the texture reaches.
    void Widen(int textureSize) {
        const float before = std::min<float>(kEdgeMarginPixels, texel[0]);
        const float after = std::min<float>(kEdgeMarginPixels, textureSize - texel[3]);
        texel[0] -= before;
        texel[3] += after;
        position[0] -= before * unitsPerTexel;
        position[3] += after * unitsPerTexel;
    }
};

/// Borders that do not fit between `from` and `to` shrink together.
Cuts Slice(float from, float to, int firstTexel, int texels, float before, float after, float unitsPerTexel) {
    if (before + after > 0) {
        unitsPerTexel = std::min(unitsPerTexel, std::abs(to - from) / (before + after));
        unitsPerTexel = std::copysign(unitsPerTexel, to - from);
    } else {
        unitsPerTexel = (to - from) / static_cast<float>(texels);
    }
    const auto start = static_cast<float>(firstTexel);
    const auto end = static_cast<float>(firstTexel + texels);
    return {{from, from + before * unitsPerTexel, to - after * unitsPerTexel, to},
            {start, start + before, end - after, end},
            unitsPerTexel};
}

/// Unlike Rect::Overlaps, touching does not count.
bool ShareArea(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

Rect ToRect(const PixelRect& area) {
    return {{static_cast<float>(area.x), static_cast<float>(area.y)},
            {static_cast<float>(area.Right()), static_cast<float>(area.Top())}};
}

} // namespace

void DrawList::Begin(int width, int height, Color background) {
    width_ = width;
    height_ = height;
    background_ = Premultiplied(background, 0);
    covered_ = false;
    smallScreen_ = IsScreenSmall();
    quads_.clear();
    DropQuads();
    hidden_.clear();
    ResetState();
}

void DrawList::ResetState() {
    transform_ = {};
    opacity_ = 1;
    clips_.assign(1, ToRect({0, 0, width_, height_}));
    mask_.reset();
}

void DrawList::End() {
    int quads = 0;
    for (Batch& batch : batches_) {
        batch.firstQuad = quads;
        quads += std::exchange(batch.quadCount, 0);
        // Not when the batch was opened: text adds letters to its texture while it is being listed.
        batch.revision = batch.texture ? batch.texture->Revision() : 0;
    }
    quads_.resize(pending_.size());
    for (const PendingQuad& pending : pending_) {
        Batch& batch = batches_[pending.batch];
        quads_[batch.firstQuad + batch.quadCount++] = pending.quad;
    }
    pending_.clear();
}

void DrawList::PushClip(const Rect& area) {
    clips_.push_back(clips_.back().Intersection(area));
}

void DrawList::PopClip() {
    if (clips_.size() > 1) {
        clips_.pop_back();
    }
}

void DrawList::SetMask(const Mask& mask) {
    MaskState state;
    state.texture = mask.sprite->texture->Data();
    state.revision = state.texture->Revision();
    // With the edge margin, or the shape would end in steps wherever it reaches the side of its sprite.
    const PixelRect& rect = mask.sprite->rect;
    constexpr int kMargin = kEdgeMarginPixels;
    state.area = mask.sprite->texture->Area().Intersection(
        {rect.x - kMargin, rect.y - kMargin, rect.width + 2 * kMargin, rect.height + 2 * kMargin});

    const Rect pixels = ToRect(state.area);
    const Vec2 pivot = ToRect(rect).min + mask.sprite->pivot;
    const float pixelsPerUnit = mask.sprite->pixelsPerUnit;
    const Rect bounds{(pixels.min - pivot) / pixelsPerUnit, (pixels.max - pivot) / pixelsPerUnit};
    if (const auto inverse = (mask.toTarget * Affine::From(bounds.min, 0, bounds.Size())).Inverse()) {
        state.fromTarget = {inverse->xAxis.x, inverse->yAxis.x, inverse->offset.x,
                            inverse->xAxis.y, inverse->yAxis.y, inverse->offset.y};
    } else {
        // Scaled to nothing: every pixel lies outside it.
        state.fromTarget = {0, 0, -1, 0, 0, -1};
    }

    constexpr float kSharpestFade = 0.5f / kFull;
    const float slope = 0.5f / std::max(mask.fade, kSharpestFade);
    state.slope = mask.showInside ? slope : -slope;
    state.offset = 0.5f - mask.cutoff * state.slope;
    mask_ = std::move(state);
}

void DrawList::Add(const Paint& paint, const Quad& quad) {
    TextureData* texture = paint.texture ? paint.texture->Data().get() : nullptr;
    const float width = texture ? static_cast<float>(texture->Width()) : 0;
    const float height = texture ? static_cast<float>(texture->Height()) : 0;
    const float first = paint.shading == Shading::ColorShift ? paint.gain : paint.edge;

    PlacedQuad vertices;
    bool visible = false;
    bool solid = paint.shading == Shading::Tint && !mask_ && (!texture || texture->IsOpaque());
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 at = transform_.Apply(quad[i].position);
        if (!std::isfinite(at.x + at.y)) {
            return;
        }
        Color color = quad[i].color;
        color.a *= opacity_;
        vertices[i] = {
            at.x,  at.y,           quad[i].uv.x * width, quad[i].uv.y * height, VertexColor(paint, color),
            first, paint.sharpness};
        visible = visible || ToByte(color.a) > 0;
        solid = solid && vertices[i].color.a == kFull;
    }
    const Rect box = BoundsOf(vertices);
    const Rect& clip = clips_.back();
    if (!visible || !ShareArea(box, clip)) {
        return;
    }

    const bool coversAll = solid && IsUpright(vertices) && Holds(box.Intersection(clip), clips_.front());
    if (coversAll) {
        // Their quads are still on their way to the list.
        for (const PendingQuad& pending : pending_) {
            Batch& batch = batches_[pending.batch];
            if (batch.texture) {
                batch.hiddenTexels = batch.hiddenTexels.Union(
                    TexelsRead({&pending.quad, 1}, batch.texture->Width(), batch.texture->Height()));
            }
        }
        for (Batch& batch : batches_) {
            if (batch.texture) {
                batch.quadCount = 0;
                hidden_.push_back(std::move(batch));
            }
        }
        DropQuads();
        covered_ = true;
    }

    BatchState state{texture, 0, texture ? paint.shading : Shading::Tint, solid && (texture || coversAll)};
    // Distance fields are never reduced, so they ask for all of their detail.
    float density = 1;
    if (texture && paint.shading != Shading::DistanceField) {
        density = paint.density > 0 ? paint.density : DensityOf(vertices);
        state.reduction = ReductionFor(density);
    }
    if (mask_) {
        const auto known = std::find(masks_.begin(), masks_.end(), *mask_);
        state.mask = static_cast<int>(known - masks_.begin());
        if (known == masks_.end()) {
            masks_.push_back(*mask_);
        }
    }
    // The target's own edges are left to the graphics card.
    if (clips_.size() == 1 || Holds(clip, box)) {
        Append(state, paint.texture, vertices, density);
        return;
    }
    std::vector<PlacedQuad> pieces;
    AppendClipped(vertices, clip, pieces);
    for (const PlacedQuad& piece : pieces) {
        const float pieceDensity = DensityOfPiece(piece, density);
        BatchState pieceState = state;
        if (pieceDensity != density) {
            pieceState.reduction = ReductionFor(pieceDensity);
        }
        Append(pieceState, paint.texture, piece, pieceDensity);
    }
}

float DrawList::DensityOfPiece(const PlacedQuad& piece, float density) const {
    if (!smallScreen_ || !sliceDensity_) {
        return density;
    }
    float uMin = piece[0].u;
    float uMax = piece[0].u;
    float vMin = piece[0].v;
    float vMax = piece[0].v;
    for (const PlacedVertex& corner : piece) {
        uMin = std::min(uMin, corner.u);
        uMax = std::max(uMax, corner.u);
        vMin = std::min(vMin, corner.v);
        vMax = std::max(vMax, corner.v);
    }
    if (vMax - vMin < kSliverTexels) {
        return std::min(density, sliceDensity_->x);
    }
    if (uMax - uMin < kSliverTexels) {
        return std::min(density, sliceDensity_->y);
    }
    return density;
}

void DrawList::AddRect(const Paint& paint, const Rect& area, const Rect& uv, Color color) {
    Add(paint, {{{{area.min.x, area.min.y}, {uv.min.x, uv.min.y}, color},
                 {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
                 {{area.max.x, area.max.y}, {uv.max.x, uv.max.y}, color},
                 {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}});
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, Color color, Paint paint) {
    AddSliced(sprite, area, 0, color, paint);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& area, float borderScale, Color color,
                         Paint paint) {
    if (sprite.rect.IsEmpty()) {
        return;
    }
    const Texture& texture = *sprite.texture;
    paint.texture = &texture;
    const Sprite::Border border = borderScale > 0 ? sprite.border : Sprite::Border{};
    const float unitsPerTexel = borderScale / sprite.pixelsPerUnit;
    const PixelRect& rect = sprite.rect;
    Cuts columns =
        Slice(area.min.x, area.max.x, rect.x, rect.width, border.left, border.right, unitsPerTexel);
    Cuts rows = Slice(area.min.y, area.max.y, rect.y, rect.height, border.bottom, border.top, unitsPerTexel);
    if (!texture.IsOpaque()) {
        columns.Widen(texture.Width());
        rows.Widen(texture.Height());
    }
    std::optional<Vec2> densities;
    if (paint.density <= 0) {
        densities = Vec2{transform_.ApplyToVector({columns.unitsPerTexel, 0}).Length(),
                         transform_.ApplyToVector({0, rows.unitsPerTexel}).Length()};
        const Vec2 share = sprite.Uv().Size();
        if (smallScreen_ && share.x * share.y < kMinorShare) {
            *densities = *densities * std::min(sprite.pixelsPerUnit / Sprite::kPixelsPerUnit, 1.0f);
        }
        paint.density = std::max(densities->x, densities->y);
    }

    const auto corner = [&](int column, int row) {
        return Corner{{columns.position[column], rows.position[row]},
                      {columns.texel[column] / texture.Width(), rows.texel[row] / texture.Height()},
                      color};
    };
    // An axis without borders is one span from the first cut to the last.
    const int columnStep = border.left + border.right > 0 ? 1 : 3;
    const int rowStep = border.bottom + border.top > 0 ? 1 : 3;
    sliceDensity_ = densities;
    for (int row = 0; row < 3; row += rowStep) {
        for (int column = 0; column < 3; column += columnStep) {
            Add(paint, {corner(column, row), corner(column + columnStep, row),
                        corner(column + columnStep, row + rowStep), corner(column, row + rowStep)});
        }
    }
    sliceDensity_.reset();
}

bool DrawList::LooksLike(const DrawList& other) const {
    return width_ == other.width_ && height_ == other.height_ && background_ == other.background_ &&
           batches_ == other.batches_ && masks_ == other.masks_ && quads_ == other.quads_;
}

DrawList DrawList::CutTo(const std::vector<PixelRect>& areas) const {
    DrawList part;
    part.Begin(width_, height_, {});
    part.covered_ = true;
    part.masks_ = masks_;
    const auto addBatch = [&](Batch batch, std::span<const PlacedQuad> quads) {
        batch.firstQuad = static_cast<int>(part.quads_.size());
        for (const PlacedQuad& quad : quads) {
            const Rect box = BoundsOf(quad);
            for (const PixelRect& area : areas) {
                if (ShareArea(box, ToRect(area))) {
                    AppendClipped(quad, ToRect(area), part.quads_);
                }
            }
        }
        batch.quadCount = static_cast<int>(part.quads_.size()) - batch.firstQuad;
        if (batch.quadCount > 0) {
            part.batches_.push_back(std::move(batch));
        }
    };
    if (!covered_) {
        const Vec2 far = clips_.front().max;
        const PlacedQuad backdrop{{{0, 0, 0, 0, background_},
                                   {far.x, 0, 0, 0, background_},
                                   {far.x, far.y, 0, 0, background_},
                                   {0, far.y, 0, 0, background_}}};
        addBatch({{.solid = true}, nullptr}, {&backdrop, 1});
    }
    for (const Batch& batch : batches_) {
        addBatch(batch, QuadsOf(batch));
    }
    return part;
}

void DrawList::Append(const BatchState& state, const Texture* texture, const PlacedQuad& vertices,
                      float density) {
    const Rect box = BoundsOf(vertices);
    const int index = BatchFor(state, box);
    if (index == static_cast<int>(batches_.size())) {
        batches_.push_back({state, texture ? texture->Data() : nullptr});
        batches_.back().leastDensity = density;
        footprints_.emplace_back();
    }
    ++batches_[index].quadCount;
    batches_[index].density = std::max(batches_[index].density, density);
    batches_[index].leastDensity = std::min(batches_[index].leastDensity, density);
    footprints_[index].Add(box);
    pending_.push_back({vertices, index});
}

bool DrawList::IsScreenSmall() {
    const Vec2 scale = Screen::Size() / Vec2{Screen::kDesignWidth, Screen::kDesignHeight};
    return std::min(scale.x, scale.y) < kSmallScreenScale;
}

int DrawList::ReductionFor(float density) const {
    int reduction = smallScreen_ && density < kSmallScreenScale ? 1 : 0;
    while (reduction < kMaxReduction && density * static_cast<float>(1 << reduction) < kHalveBelow) {
        ++reduction;
    }
    return reduction;
}

int DrawList::BatchFor(const BatchState& state, const Rect& box) const {
    // A quad may be drawn earlier than it was added as long as it touches nothing drawn in between.
    const int count = static_cast<int>(batches_.size());
    for (int index = count - 1; index >= std::max(0, count - kBatchLookBack); --index) {
        if (batches_[index].state == state) {
            return index;
        }
        if (footprints_[index].Overlaps(box)) {
            break;
        }
    }
    return count;
}

void DrawList::Footprint::Add(const Rect& box) {
    // The letters of a label, or the slices of a panel, follow one another closely and share a box.
    const Vec2 reach = Vec2::All(std::min(box.Width(), box.Height()));
    if (count < kBoxes && (count == 0 || !boxes[count - 1].Overlaps({box.min - reach, box.max + reach}))) {
        boxes[count++] = box;
    } else {
        boxes[count - 1] = boxes[count - 1].Union(box);
    }
}

bool DrawList::Footprint::Overlaps(const Rect& box) const {
    return std::any_of(boxes.begin(), boxes.begin() + count,
                       [&](const Rect& own) { return ShareArea(own, box); });
}

void DrawList::DropQuads() {
    pending_.clear();
    batches_.clear();
    footprints_.clear();
    masks_.clear();
}

} // namespace wenla
