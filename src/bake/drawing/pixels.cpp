/*
 * Answers questions about a bitmap's alpha and turns premultiplied colours into straight ones. For
 * the latter, StraightenColours loads a ColourField with colours and how far each is known, and
 * Complete fills the gaps from smaller and smaller copies. Clear pixels thus take on colours from
 * painted ones nearby, while alpha stays as it was.
 */
#include "bake/drawing/pixels.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace wenla {
namespace {

constexpr std::uint8_t kOpaque = 255;
/// From this alpha up, a premultiplied colour has enough precision to be believed entirely.
constexpr float kTrustedAlpha = 16;

/// One level of an image pyramid: straight colours, each with how far it is known (0 to 1) in `w`.
struct ColourField {
    int width;
    int height;
    std::vector<glm::vec4> cells;

    ColourField(int columns, int rows)
        : width(columns), height(rows), cells(static_cast<std::size_t>(columns) * rows, glm::vec4(0)) {}

    glm::vec4& At(int x, int y) {
        // Coordinates outside give the nearest edge cell, which Halved needs for odd sizes and
        // Complete for its neighbours.
        return cells[static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * width +
                     std::clamp(x, 0, width - 1)];
    }

    ColourField Halved() {
        ColourField half((width + 1) / 2, (height + 1) / 2);
        for (int y = 0; y < half.height; ++y) {
            for (int x = 0; x < half.width; ++x) {
                glm::vec4 sum(0);
                for (int corner = 0; corner < 4; ++corner) {
                    const glm::vec4 cell = At(2 * x + corner % 2, 2 * y + corner / 2);
                    // Colours count by how far they are known: 200 at weight 1 and 100 at 0.5
                    // average to about 167. The weights add up, capped at 1, so one fully known
                    // cell makes the coarser one fully known.
                    sum += glm::vec4(glm::vec3(cell), 1) * cell.w;
                }
                if (sum.w > 0) {
                    half.At(x, y) = glm::vec4(glm::vec3(sum) / sum.w, std::min(sum.w, 1.0f));
                }
            }
        }
        return half;
    }

    /// Fills in what is not known from ever coarser averages of what is.
    void Complete() {
        // Sizes halve rounding up, so both sides reach 1 provided that neither starts at 0.
        if (width == 1 && height == 1) {
            return;
        }
        ColourField half = Halved();
        half.Complete();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                glm::vec4& cell = At(x, y);
                if (cell.w >= 1) {
                    continue;
                }
                // The second coarse cell lies on the side that this cell leans to: x = 4 blends
                // cells 2 and 1, x = 5 blends 2 and 3. Its share is a quarter each way, which
                // hides the coarse blocks.
                const int besideX = x / 2 + (x % 2 == 0 ? -1 : 1);
                const int besideY = y / 2 + (y % 2 == 0 ? -1 : 1);
                const glm::vec4 nearRow = glm::mix(half.At(x / 2, y / 2), half.At(besideX, y / 2), 0.25f);
                const glm::vec4 farRow = glm::mix(half.At(x / 2, besideY), half.At(besideX, besideY), 0.25f);
                cell = glm::mix(glm::mix(nearRow, farRow, 0.25f), cell, cell.w);
            }
        }
    }
};

} // namespace

bool IsOpaque(const Bitmap& bitmap) {
    return std::all_of(bitmap.begin(), bitmap.end(), [](Pixel pixel) { return pixel.a == kOpaque; });
}

PixelRect PaintedArea(const Bitmap& bitmap) {
    PixelRect area;
    for (int y = 0; y < bitmap.Height(); ++y) {
        int first = 0;
        int end = bitmap.Width();
        while (first < end && bitmap.At(first, y).a == 0) {
            ++first;
        }
        while (first < end && bitmap.At(end - 1, y).a == 0) {
            --end;
        }
        // A clear row gives a strip of width 0, so this relies on Union leaving empty rectangles
        // out.
        area = area.Union({first, y, end - first, 1});
    }
    return area;
}

Bitmap StraightenColours(const Bitmap& premultiplied) {
    ColourField field(premultiplied.Width(), premultiplied.Height());
    for (std::size_t i = 0; i < field.cells.size(); ++i) {
        const Pixel pixel = premultiplied.Data()[i];
        if (pixel.a != 0) {
            const float alpha = pixel.a;
            const glm::vec3 colour = glm::vec3(pixel.r, pixel.g, pixel.b) * (kOpaque / alpha);
            // At alpha 2 a channel can only be 0, 1 or 2, so its straight value is very rough.
            // Alpha 8 gives weight 0.5, and Complete takes the other half from around it.
            field.cells[i] = glm::vec4(colour, std::min(alpha / kTrustedAlpha, 1.0f));
        }
    }
    field.Complete();

    Bitmap straight(premultiplied.Width(), premultiplied.Height());
    // Adding 0.5 makes the cast round, and the cap keeps 255 from overflowing a byte.
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f)); };
    for (std::size_t i = 0; i < field.cells.size(); ++i) {
        const glm::vec4 cell = field.cells[i];
        straight.Data()[i] = {toByte(cell.r), toByte(cell.g), toByte(cell.b), premultiplied.Data()[i].a};
    }
    return straight;
}

} // namespace wenla
