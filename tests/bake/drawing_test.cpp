/*
 * Bakes one SVG at a time in memory and compares the sprites, outlines and shapes that come out
 * with values worked out by hand. BakedSvg wraps the body in a root element, runs DrawingStep and
 * then looks up documents and files in the output, so a test can ask for a field or for the colour
 * at a point of the drawing. Drawings measure y downwards and the baked values upwards, at 100
 * drawing units to one unit, which explains most signs and decimals below. The last test leaves
 * baking aside and checks the path parser directly.
 */
#include "bake/drawing/drawing_step.h"
#include "bake/drawing/svg_geometry.h"
#include "engine/core/geometry.h"
#include "engine/render/bitmap_codec.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace wenla {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// One baked drawing, looked at as the game would: in its pixels from each sprite's place, y up.
class BakedSvg {
public:
    // The view box runs from -200 to 200 both ways, so the origin is in the middle. Errors are
    // checked here, so each drawing in these tests has to bake without one.
    explicit BakedSvg(const std::string& body, const std::string& rootAttributes = "") : output_("d.svg") {
        DrawingStep().Bake({"d.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-200 -200 400 400' " +
                                         rootAttributes + ">" + body + "</svg>"},
                           output_);
        EXPECT_THAT(output_.errors, testing::IsEmpty());
    }

    // The key is what follows the drawing's id: "#face" finds d#face, and an empty key finds the
    // drawing as a whole.
    const Value& Document(const std::string& key) const {
        const auto found = std::find_if(output_.documents.begin(), output_.documents.end(),
                                        [&](const auto& document) { return document.id == "d" + key; });
        if (found == output_.documents.end()) {
            throw std::out_of_range("the drawing has no " + key);
        }
        return found->body;
    }

    std::string Field(const std::string& key, const char* name) const {
        return Document(key).At(name).ToJson();
    }
    const Value& TextureOf(const std::string& key) const {
        return Document(Document(key).At("texture").AsText());
    }

    Bitmap PixelsOf(const std::string& key) const {
        const Value& texture = TextureOf(key);
        // A compressed page keeps its alpha in a second file and both are needed to decode it. A
        // page without `alphaFile` is complete in one.
        const Value* alpha = texture.Find("alphaFile");
        const std::string& colour = File(texture.At("file"));
        const Bitmap page = (alpha ? DecodeBitmap(colour, File(*alpha)) : DecodeBitmap(colour)).value();
        const std::vector<Value>& rect = Document(key).At("rect").Items();
        return page.Cropped({rect[0].AsInt(), rect[1].AsInt(), rect[2].AsInt(), rect[3].AsInt()});
    }

    /// What the sprite shows at a point of the drawing, when it is put at its place.
    Pixel Shown(const std::string& key, float x, float y) const {
        const Value& sprite = Document(key);
        // Flips y, turns drawing units into units, measures from the sprite's place and ends in
        // pixels from its corner. For the eye below, (110, -28) becomes (1.1, 0.28), which is 0.18
        // above the place. At 200 pixels per unit that is 36, and with the pivot at 40 the pixel
        // is (40, 76).
        const Vec2 at =
            (Vec2{x, -y} / 100 - PointOf(sprite.At("place"))) * sprite.At("pixelsPerUnit").AsFloat() +
            PointOf(sprite.At("pivot"));
        return PixelsOf(key)
            .Cropped({static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)), 1, 1})
            .At(0, 0);
    }

    static Vec2 PointOf(const Value& pair) { return {pair.Items()[0].AsFloat(), pair.Items()[1].AsFloat()}; }

private:
    const std::string& File(const Value& name) const {
        return std::find_if(output_.files.begin(), output_.files.end(),
                            [&](const auto& file) { return file.name == name.AsText(); })
            ->bytes;
    }

    BakeOutput output_;
};

TEST(DrawingTest, ASpriteIsItsOwnPaintAloneAndKeepsItsPlace) {
    const BakedSvg svg(R"svg(
        <rect x='-200' y='-200' width='400' height='400' fill='lime'/>
        <circle id='dot' r='10'/>
        <g transform='translate(100 -50)' display='none' fill='red'>
          <g id='face' class='sprite'>
            <rect width='40' height='20'/><use href='#dot' x='10' y='40'/>
            <circle id='touch' class='shape' r='90'/>
            <g id='eye' class='sprite' transform='scale(2)' data-pivot='5 20' data-scale='2'>
              <use href='#dot' x='5' y='20' fill='blue'/>
            </g>
          </g>
        </g>)svg");
    // The rectangle spans 0 to 20 and the dot 30 to 50, hence 40 by 50. The backdrop, the touch
    // shape of radius 90 and the nested eye must not enlarge it, and the hidden parent must not
    // empty it.
    EXPECT_EQ(svg.PixelsOf("#face").Area(), (PixelRect{0, 0, 40, 50}));
    EXPECT_EQ(svg.Field("#face", "place"), "[0,0]");
    EXPECT_EQ(svg.Shown("#face", 139.5f, -49.5f), kRed);
    EXPECT_EQ(svg.Shown("#face", 139.5f, -0.5f).a, 0);
    // The eye lies over this point in the drawing, but the face shows its own red dot there.
    EXPECT_EQ(svg.Shown("#face", 110, -10), kRed);

    EXPECT_EQ(svg.PixelsOf("#eye").Area(), (PixelRect{0, 0, 80, 80}));
    // The pivot is given in the eye's own coordinates: (5, 20) doubled is (10, 40), and the
    // parent's shift makes it (110, -10). The radius of 10 is doubled by the transform and again
    // by data-scale, so the pivot is 40 pixels in.
    EXPECT_EQ(svg.Field("#eye", "place"), "[1.1,0.1]");
    EXPECT_EQ(svg.Field("#eye", "pivot"), "[40,40]");
    EXPECT_EQ(svg.Shown("#eye", 110, -28), kBlue);
}

TEST(DrawingTest, TheRootGivesDefaultsAndBordersFollowTheDensity) {
    const BakedSvg svg("<g id='panel' class='sprite' data-border='10 8 6 4'>"
                       "<rect x='20' y='40' width='60' height='40' rx='8'/></g>",
                       "data-pivot='center' data-scale='0.5'");
    // The place is the rectangle's centre, (50, 60), with y turned up. At half density the picture
    // is 30 by 20 pixels, so its centre is at (15, 10), and the borders are halved too.
    EXPECT_EQ(svg.Field("#panel", "place"), "[0.5,-0.6]");
    EXPECT_EQ(svg.Field("#panel", "pivot"), "[15,10]");
    EXPECT_EQ(svg.Field("#panel", "border"), "[5,4,3,2]");
}

TEST(DrawingTest, ABlurredRoomIsOneOpaquePictureCutToItsViewBox) {
    const BakedSvg svg(R"svg(
        <filter id='soft'><feGaussianBlur stdDeviation='1'/></filter>
        <g filter='url(#soft)'><rect x='-200' y='-300' width='400' height='600' fill='pink'/></g>)svg",
                       "data-scale='0.75'");
    // The rectangle is 600 high, but the view box keeps 400, and 400 at 0.75 is 300.
    EXPECT_EQ(svg.Field("", "rect"), "[0,0,300,300]");
    EXPECT_TRUE(svg.TextureOf("").At("opaque").AsBool());
    // The rectangle ends exactly at x = -200, so a blur that mixed in the emptiness beyond would
    // darken this point. Pink has full red.
    EXPECT_NEAR(svg.Shown("", -199, 0).r, 255, 3);
}

TEST(DrawingTest, CompressedSpritesStayCloseToTheExactOnesRightUpToTheirEdges) {
    std::string body =
        "<radialGradient id='glow'><stop stop-color='#FFE8D3'/><stop offset='1' stop-color='#F2599A'/>"
        "</radialGradient><g id='flower' class='sprite' fill='url(#glow)' stroke='#17808A' stroke-width='3'>";
    for (int turn = 0; turn < 360; turn += 50) {
        body += "<ellipse cx='110' rx='80' ry='38' transform='rotate(" + std::to_string(turn) + ")'/>";
    }
    body += "</g><g id='ink' class='sprite'><circle r='60'/></g>";
    const BakedSvg compressed(body);
    ASSERT_TRUE(compressed.TextureOf("#flower").Find("alphaFile"));

    Bitmap got = compressed.PixelsOf("#flower");
    Bitmap exact = BakedSvg(body, "data-lossless='true'").PixelsOf("#flower");
    // The loop below walks both bitmaps but tests only the end of one, so their sizes must agree
    // first.
    ASSERT_EQ(got.Area(), exact.Area());
    // Premultiplying takes away the colour of transparent pixels, which is not seen and may differ
    // freely.
    got.Premultiply();
    exact.Premultiply();
    int worst = 0;
    double sum = 0;
    for (const Pixel *a = got.begin(), *b = exact.begin(); a != got.end(); ++a, ++b) {
        const int difference = std::max(
            {std::abs(a->r - b->r), std::abs(a->g - b->g), std::abs(a->b - b->b), std::abs(a->a - b->a)});
        worst = std::max(worst, difference);
        sum += difference;
    }
    EXPECT_LT(worst, 64);
    EXPECT_LT(sum / (got.Width() * got.Height()), 2);
}

TEST(DrawingTest, AnOutlineFollowsEachIslandAndIgnoresHolesAndSpecks) {
    const BakedSvg svg("<g id='parts' class='sprite'><rect x='150' width='20' height='2'/><rect x='-99' "
                       "width='1' height='1'/>"
                       "<path fill-rule='evenodd' d='M0 0H100V30H30V100H0Z M5 5h10v10h-10Z'/></g>");
    // The L shape comes without its square hole, and the single pixel at -99 is dropped, while the
    // strip 2 units high is kept as an island of its own.
    EXPECT_EQ(svg.Field("#parts", "outline"), "[[[0.3,-1],[0.3,-0.3],[1,-0.3],[1,0],[0,0],[0,-1]],"
                                              "[[1.7,-0.02],[1.7,0],[1.5,0],[1.5,-0.02]]]");
}

TEST(DrawingTest, ShapesAreInUnitsWithYUpAndAStraightEdgeGainsNoPoints) {
    const BakedSvg svg(
        "<g transform='translate(100) rotate(90)'><rect id='box' class='shape' width='20' height='10'/></g>"
        "<path id='way' class='shape' d='M0 0C0 -100 100 -100 100 0'/>");
    // The corner (20, 0) is turned to (0, 20) and moved to (100, 20), which is [1,-0.2] with y up.
    // Four corners must remain four points.
    EXPECT_EQ(svg.Field("#box", "points"), "[[1,0],[1,-0.2],[0.9,-0.2],[0.9,0]]");
    EXPECT_EQ(svg.Field("#box", "closed"), "true");
    // The curve keeps its control points and is not flattened.
    EXPECT_EQ(svg.Field("#way", "curve"), "[[0,0],[0,1],[1,1],[1,0]]");
    EXPECT_EQ(svg.Field("#way", "closed"), "false");
}

TEST(DrawingTest, EveryPathCommandPassesWhereItShould) {
    struct Case {
        const char* data;
        glm::dvec2 passes;
        glm::dvec2 ends;
    };
    const Case cases[] = {
        {"m1,1 2-1.5.5.5", {3, -0.5}, {3.5, 0}},         {"M0 0h4v3H1V1e1", {1, 3}, {1, 10}},
        {"M0 0c0 8 8 8 8 0s8-8 8 0", {12, -6}, {16, 0}}, {"M0 0Q4 8 8 0t8 0", {12, -4}, {16, 0}},
        {"M0 0A5 5 0 0 1 10 0", {5, -5}, {10, 0}},       {"M0 0a1 1 0 0010 0", {5, 5}, {10, 0}},
        {"M0 0A5 5 0 0 1 5 5", {3.536, 1.464}, {5, 5}},  {"M0 0A5 5 0 1 1 5 5", {10, 0}, {5, 5}},
        {"M0 0A8 4 90 0 0 0 16", {-4, 8}, {0, 16}},
    };
    for (const Case& path : cases) {
        const std::vector<glm::dvec2> points = ParseSvgPath(path.data).at(0).Flattened(1e-4);
        const auto isNear = [&](glm::dvec2 point) {
            return std::hypot(point.x - path.passes.x, point.y - path.passes.y) < 0.06;
        };
        EXPECT_TRUE(std::any_of(points.begin(), points.end(), isNear)) << path.data;
        // The end is compared exactly, unlike the point on the way, so an arc has to finish on the
        // coordinates it was given and not on computed ones.
        EXPECT_TRUE(points.back() == path.ends) << path.data;
    }
}

} // namespace
} // namespace wenla
