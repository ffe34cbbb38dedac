#include "engine/render/line_renderer.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

#include <algorithm>

namespace wenla {
namespace {

/// One quad of the first repeat along the line, from the right edge of the line to the left.
struct Strip {
    float bottom = 0;
    float height = 0;
    /// In the sprite's texels, from its foot.
    float firstRow = 0;
    float lastRow = 0;
};

class LineRendererTest : public EngineTest {
protected:
    /// A straight line to the right, one unit wide and four long, of a sprite twice as long as it is tall
    /// that fills its texture, so that it has no clear rim to reach into.
    std::vector<Strip> StripsOfFirstRepeat(Vec2 tiling) {
        LoadObjects(
            "[{name: Eye, Camera: {}}, {name: Line, LineRenderer: {points: [[-2, 0], [2, 0]], width: 1}}]");
        LineRenderer& line = On<LineRenderer>("Line");
        line.sprite = Sprite::Create(Texture::Create(Bitmap(40, 20, {255, 255, 255, 255})));
        line.tiling = tiling;
        Step();

        const std::vector<PlacedQuad>& quads = Rendering::Frame().Quads();
        EXPECT_FALSE(quads.empty());
        float firstLeft = 1e9f;
        for (const PlacedQuad& quad : quads) {
            firstLeft = std::min(firstLeft, BoundsOf(quad).min.x);
        }
        std::vector<Strip> strips;
        for (const PlacedQuad& quad : quads) {
            const Rect bounds = BoundsOf(quad);
            if (std::abs(bounds.min.x - firstLeft) > 0.5f) {
                continue;
            }
            const auto [low, high] = std::minmax({quad[0].v, quad[1].v, quad[2].v, quad[3].v});
            strips.push_back({bounds.min.y, bounds.Height(), low, high});
        }
        std::ranges::sort(strips, {}, &Strip::bottom);
        repeats = static_cast<int>(quads.size() / std::max<std::size_t>(strips.size(), 1));
        return strips;
    }

    int repeats = 0;
};

TEST_F(LineRendererTest, LaysWholeStripsAcrossItAndCutsTheLastOneShort) {
    const std::vector<Strip> plain = StripsOfFirstRepeat({1, 1});
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(repeats, 2) << "a line four times as long as wide holds two of a sprite twice as long as tall";
    EXPECT_NEAR(plain[0].firstRow, 0, 0.01f);
    EXPECT_NEAR(plain[0].lastRow, 20, 0.01f);
    const float bottom = plain[0].bottom;
    const float width = plain[0].height;

    struct Case {
        Vec2 tiling;
        /// Each strip's height as a share of the line's width, and the rows of the sprite that it shows.
        std::vector<std::array<float, 3>> strips;
        int repeats;
    };
    const std::vector<Case> cases = {
        {{1, 2}, {{0.5f, 0, 20}, {0.5f, 0, 20}}, 2},
        {{1, 1.5f}, {{2.f / 3, 0, 20}, {1.f / 3, 0, 10}}, 2},
        {{1, 0.5f}, {{1, 0, 10}}, 2},
        {{2, 3}, {{1.f / 3, 0, 20}, {1.f / 3, 0, 20}, {1.f / 3, 0, 20}}, 4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(Format("tiling {} {}", each.tiling.x, each.tiling.y));
        const std::vector<Strip> strips = StripsOfFirstRepeat(each.tiling);
        EXPECT_EQ(repeats, each.repeats) << "the strips change nothing along the line";
        ASSERT_EQ(strips.size(), each.strips.size());
        float edge = bottom;
        for (std::size_t i = 0; i < strips.size(); ++i) {
            EXPECT_NEAR(strips[i].bottom, edge, 0.01f) << "strip " << i << " meets the one before";
            EXPECT_NEAR(strips[i].height, each.strips[i][0] * width, 0.01f);
            EXPECT_NEAR(strips[i].firstRow, each.strips[i][1], 0.01f);
            EXPECT_NEAR(strips[i].lastRow, each.strips[i][2], 0.01f);
            edge += strips[i].height;
        }
        EXPECT_NEAR(edge, bottom + width, 0.01f) << "together they are as wide as the line";
    }
}

} // namespace
} // namespace wenla
