/// One picture as coloured, textured quads in few batches. It knows nothing of the graphics card.
#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/pipeline/placed_quad.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace wenla {

class Sprite;
class Texture;
class TextureData;

enum class Shading : std::uint8_t {
    /// The texture times the colour.
    Tint,
    /// The colour's red turns the texture's hue (0 and 1 leave it); green and blue scale saturation and
    /// value.
    ColorShift,
    /// The texture's alpha is a distance from an outline; what lies inside gets the colour.
    DistanceField,
};

/// How quads are filled.
struct Paint {
    /// None for plain colour.
    const Texture* texture = nullptr;
    Shading shading = Shading::Tint;
    /// Tint: 0 covers what is behind, 1 only adds light to it.
    float glow = 0;
    /// ColorShift: a further factor on the value.
    float gain = 1;
    /// DistanceField: coverage = (alpha - edge) * sharpness + 0.5.
    float edge = 0.5f;
    float sharpness = 1;
    /// How many of the target's pixels one of the texture's spans; 0 has it measured on each quad. Giving it
    /// keeps quads of many sizes in one batch.
    float density = 0;
};

struct Corner {
    Vec2 position;
    /// From (0, 0) at the texture's bottom left to (1, 1).
    Vec2 uv;
    Color color;
};

/// Corners in order round a convex shape, either way. Repeat the last for a triangle.
using Quad = std::array<Corner, 4>;

class DrawList {
public:
    /// Shows quads only where a sprite is solid, or only where it is not.
    struct Mask {
        const Sprite* sprite = nullptr;
        /// From the sprite's own units to the target's pixels.
        Affine toTarget;
        bool showInside = true;
        /// The alpha at which quads are half shown, and how far either side of it they fade.
        float cutoff = 0.5f;
        float fade = 0.5f;
    };

    /// Starts an empty picture of that many pixels.
    void Begin(int width, int height, Color background);
    /// Closes the picture, after which its batches can be read.
    void End();

    // What is set here applies to the quads added afterwards.

    /// As after Begin.
    void ResetState();
    /// From the positions given to the target's pixels, y up from its bottom left.
    void SetTransform(const Affine& toTarget) { transform_ = toTarget; }
    const Affine& GetTransform() const { return transform_; }
    /// Multiplies every alpha.
    void SetOpacity(float opacity) { opacity_ = opacity; }
    float Opacity() const { return opacity_; }
    /// Cuts quads to an area in the target's pixels, within any area pushed before.
    void PushClip(const Rect& area);
    void PopClip();
    void SetMask(const Mask& mask);
    void ClearMask() { mask_.reset(); }

    /// Later quads cover earlier ones. Invisible and off-target quads cost nothing.
    void Add(const Paint& paint, const Quad& quad);
    void AddRect(const Paint& paint, const Rect& area, const Rect& uv, Color color);
    /// Stretches a sprite over an area, with smooth edges. The paint's texture is not read.
    void AddSprite(const Sprite& sprite, const Rect& area, Color color, Paint paint = {});
    /// The same, but the sprite's border keeps its size: `borderScale` times what it is in the world.
    void AddSliced(const Sprite& sprite, const Rect& area, float borderScale, Color color, Paint paint = {});

    // For backends.

    /// Shrunken textures are read from a copy halved up to this often, which keeps their edges smooth.
    static constexpr int kMaxReduction = 2;
    /// The density below which the next smaller copy of a texture is read: as sharp as can be without
    /// shimmering.
    static constexpr float kHalveBelow = 0.42f;
    /// On a screen of about half the design's size or less, textures are rarely wanted at full size.
    static bool IsScreenSmall();

    struct MaskState {
        std::shared_ptr<TextureData> texture;
        unsigned revision = 0;
        /// The mask's part of its texture.
        PixelRect area;
        /// Rows of the matrix from the target's pixels to 0..1 across that part.
        std::array<float, 6> fromTarget{};
        /// coverage = alpha * slope + offset.
        float slope = 0;
        float offset = 0;

        bool operator==(const MaskState&) const = default;
    };

    /// All that the quads of one draw call share.
    struct BatchState {
        static constexpr int kNoMask = -1;

        TextureData* texture = nullptr;
        int reduction = 0;
        Shading shading = Shading::Tint;
        /// Nothing shows through, so blending can be skipped.
        bool solid = false;
        /// An index into Masks().
        int mask = kNoMask;

        bool operator==(const BatchState&) const = default;
    };

    struct Batch {
        BatchState state;
        /// Keeps `state.texture` alive.
        std::shared_ptr<TextureData> texture;
        unsigned revision = 0;
        int firstQuad = 0;
        int quadCount = 0;
        /// The most screen pixels to a texture pixel of any quad, which says how much of the texture's detail
        /// can show, and the fewest.
        float density = 0;
        float leastDensity = 0;
        /// Of a hidden batch, whose quads are gone: the texels they read.
        PixelRect hiddenTexels;

        bool operator==(const Batch&) const = default;
    };

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Premultiplied.
    Pixel Background() const { return background_; }
    /// Whether a solid quad hides all of the background.
    bool IsCovered() const { return covered_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    /// The textured batches that a solid quad came to hide, without their quads: what will show once it goes.
    const std::vector<Batch>& Hidden() const { return hidden_; }
    const std::vector<MaskState>& Masks() const { return masks_; }
    /// Batch after batch.
    const std::vector<PlacedQuad>& Quads() const { return quads_; }
    std::span<const PlacedQuad> QuadsOf(const Batch& batch) const {
        return {quads_.data() + batch.firstQuad, static_cast<std::size_t>(batch.quadCount)};
    }

    /// Whether two closed lists are certain to give the same pixels.
    bool LooksLike(const DrawList& other) const;
    /// A closed list that repaints these areas, background included, and leaves all else as it is.
    DrawList CutTo(const std::vector<PixelRect>& areas) const;

private:
    /// Roughly where a batch draws: never less than it does.
    struct Footprint {
        static constexpr int kBoxes = 24;

        std::array<Rect, kBoxes> boxes;
        int count = 0;

        void Add(const Rect& box);
        bool Overlaps(const Rect& box) const;
    };

    struct PendingQuad {
        PlacedQuad quad;
        int batch = 0;
    };

    void Append(const BatchState& state, const Texture* texture, const PlacedQuad& vertices, float density);
    int ReductionFor(float density) const;
    /// The density that a piece cut from a quad of that density needs, on a small screen.
    float DensityOfPiece(const PlacedQuad& piece, float density) const;
    int BatchFor(const BatchState& state, const Rect& box) const;
    void DropQuads();

    int width_ = 0;
    int height_ = 0;
    Pixel background_;
    bool covered_ = false;
    bool smallScreen_ = false;

    Affine transform_;
    float opacity_ = 1;
    /// The first is the whole target.
    std::vector<Rect> clips_;
    std::optional<MaskState> mask_;
    /// While a stretched sprite is added: its density across and up.
    std::optional<Vec2> sliceDensity_;

    std::vector<PendingQuad> pending_;
    std::vector<Batch> batches_;
    std::vector<Batch> hidden_;
    std::vector<Footprint> footprints_;
    std::vector<MaskState> masks_;
    std::vector<PlacedQuad> quads_;
};

} // namespace wenla
