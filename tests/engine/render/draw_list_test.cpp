/*
 * Fills a draw list by hand and reads back its batches, quads and hidden textures, to check what
 * is merged, dropped, clipped or reported as changed. Each picture follows the same order: Begin
 * with the size, then transforms, clips and rectangles, then End, and only then the results. The
 * fixture has already begun a 400 by 400 picture when a test starts.
 */
#include "engine/input/screen.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/picture_tiles.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

#include <cmath>

namespace wenla {
namespace {

class DrawListTest : public EngineTest {
protected:
    DrawListTest() { list.Begin(400, 400, Color::Black()); }

    void Add(const Ref<Texture>& texture, Vec2 corner, Vec2 size = {10, 10}, Color color = {}) {
        list.AddRect({.texture = texture.Get()}, Rect::FromSize(corner, size), {{}, {1, 1}}, color);
    }

    std::vector<int> BatchSizes() {
        // Ends the picture, so this comes after the last rectangle has been added.
        list.End();
        std::vector<int> sizes;
        for (const DrawList::Batch& batch : list.Batches()) {
            sizes.push_back(batch.quadCount);
        }
        return sizes;
    }

    DrawList list;
    Ref<Texture> cards = Texture::Create(Bitmap(10, 10));
    Ref<Texture> letters = Texture::Create(Bitmap(10, 10));
};

TEST_F(DrawListTest, JoinsEarlierBatchesButNeverPassesWhatItOverlaps) {
    // The cells lie apart, so the ten rectangles of alternating textures can be gathered into one
    // batch of cards and one of letters.
    for (const Vec2 cell : {Vec2{0, 0}, {100, 0}, {0, 100}, {100, 100}, {50, 50}}) {
        Add(cards, cell);
        Add(letters, cell);
    }
    // Overlaps the letters at 100, 0. In the first batch of cards it would be drawn beneath them,
    // so it needs a third batch.
    Add(cards, {105, 5});
    EXPECT_EQ(BatchSizes(), (std::vector{5, 5, 1}));
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
    list.AddRect({.texture = letters.Get()}, Rect::FromSize({0, 0}, {10, 10}),
                 {{0.25f, 0.25f}, {0.5f, 0.75f}}, {});
    // An opaque rectangle without a texture over the whole picture. It hides the letters added
    // before it and is the only quad that remains.
    Add({}, {0, 0}, {400, 400});
    // This and the next three cannot show: one starts at the right edge, one has no width, one is
    // clear and one has a width that is not a number.
    Add(cards, {400, 0});
    Add(cards, {5, 5}, {0, 10});
    Add(cards, {5, 5}, {10, 10}, Color::Clear());
    Add(cards, {5, 5}, {std::nanf(""), 10});
    list.PushClip({{0, 0}, {50, 50}});
    // Clips narrow one another, and this one does not meet the first, so nothing inside both can
    // be drawn.
    list.PushClip({{60, 60}, {90, 90}});
    Add(cards, {0, 0}, {100, 100});

    EXPECT_EQ(BatchSizes(), std::vector{1});
    EXPECT_TRUE(list.IsCovered());
    // What the cover hides is still known, to be made ready for when it goes.
    ASSERT_EQ(list.Hidden().size(), 1u);
    EXPECT_EQ(list.Hidden()[0].texture, letters->Data());
    // The part shown runs from texel 2.5 to 5 across and 2.5 to 7.5 up. The rectangle holds
    // columns 2 to 5 and rows 2 to 8, which is every texel touched and one more column and row at
    // the far side.
    EXPECT_EQ(list.Hidden()[0].hiddenTexels, (PixelRect{2, 2, 4, 7})) << "the texels that will show";
    list.Begin(400, 400, Color::Black());
    EXPECT_TRUE(list.Hidden().empty());
}

TEST_F(DrawListTest, ClipsTheTextureAlongWithTheQuad) {
    list.PushClip({{0, 0}, {25, 400}});
    Add(cards, {0, 0}, {100, 100});
    list.End();
    ASSERT_EQ(list.Quads().size(), 1u);
    EXPECT_EQ(BoundsOf(list.Quads()[0]), (Rect{{0, 0}, {25, 100}}));
    for (const PlacedVertex& vertex : list.Quads()[0]) {
        // Ten texels are spread over 100 units, so the cut at x 25 must fall at texel 2.5;
        // squeezing the whole texture into the cut quad would give 10.
        EXPECT_FLOAT_EQ(vertex.u, vertex.x / 10);
    }
}

TEST_F(DrawListTest, BordersKeepTheirSizeUntilTheyNoLongerFit) {
    const Ref<Sprite> panel = Sprite::Create(cards);
    panel->border = {.left = 2, .top = 4, .right = 3, .bottom = 4};
    list.AddSliced(*panel, {{0, 0}, {100, 4}}, Sprite::kPixelsPerUnit, {});
    list.End();
    // Borders of 4 and 4 share a height of 4, so each shrinks to 2 and the middle row vanishes,
    // leaving two rows of three quads. The side borders of 2 and 3 fit, and keep their size.
    ASSERT_EQ(list.Quads().size(), 6u);
    EXPECT_EQ(BoundsOf(list.Quads().front()), (Rect{{0, 0}, {2, 2}}));
    EXPECT_EQ(BoundsOf(list.Quads().back()), (Rect{{97, 2}, {100, 4}}));
}

TEST_F(DrawListTest, OnASmallScreenASliverOfAStretchedSpriteAsksOnlyForTheDetailAcrossIt) {
    const Ref<Sprite> tray = Sprite::Create(Texture::Create(Bitmap(100, 40)));
    tray->border = {.left = 20, .right = 20};
    const auto densityShown = [&](Vec2 screen, float rowsShown) {
        // The screen and the list are given the same size, as the density chosen depends on the
        // screen as well.
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        list.Begin(static_cast<int>(screen.x), static_cast<int>(screen.y), Color::Black());
        // A texel a unit across, and twenty pixels up.
        list.SetTransform(Affine::From({0, 0}, 0, {1, 20}));
        list.PushClip({{0, 0}, {screen.x, rowsShown}});
        list.AddSliced(*tray, {{0, 0}, {100, 40}}, Sprite::kPixelsPerUnit, {});
        list.End();
        float density = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            density = std::max(density, batch.density);
        }
        return density;
    };
    // A texel is twenty pixels tall here, so ten rows show half of one, and the detail across, one
    // pixel a texel, is enough. With 200 rows ten texels show, and the larger screen asks for the
    // full 20 even for the sliver.
    EXPECT_FLOAT_EQ(densityShown({540, 960}, 10), 1);
    EXPECT_FLOAT_EQ(densityShown({540, 960}, 200), 20);
    EXPECT_FLOAT_EQ(densityShown({1080, 1920}, 10), 20);
}

TEST_F(DrawListTest, NoticesEveryChangeAndWhereItIs) {
    const auto picture = [&](float x) {
        list.Begin(400, 400, Color::Black());
        Add(cards, {x, 2});
        Add(letters, {322, 322});
        list.End();
        // Returns a copy, so the first picture stays as it was when the fixture's list is filled
        // again.
        return list;
    };
    const DrawList first = picture(2);
    const auto changes = [&](const DrawList& next) {
        return PictureTiles(next).DifferencesFrom(PictureTiles(first));
    };

    EXPECT_TRUE(picture(2).LooksLike(first));
    EXPECT_TRUE(changes(picture(2)).empty());
    EXPECT_FALSE(picture(18).LooksLike(first));
    // The card moves from columns 2 to 12 into 18 to 28. The tile it left and the one it entered
    // have both changed, and being neighbours they are reported as one rectangle.
    EXPECT_EQ(changes(picture(18)), (std::vector<PixelRect>{{0, 0, 32, 16}}));
    // Nothing moves this time; only the texture's content counts as changed, so just the tile
    // around 322, 322 is reported.
    letters->Edit();
    EXPECT_FALSE(picture(2).LooksLike(first));
    EXPECT_EQ(changes(picture(2)), (std::vector<PixelRect>{{320, 320, 16, 16}}));
}

} // namespace
} // namespace wenla
