/*
 * Tests the masks that change the alpha of a sprite's pixels around given points: clearing
 * circles, shredding rows, and fading out or in. A test makes a mask, steps once to start it, adds
 * points in scene units, waits for a batch and then reads single pixels. The mask works on its own
 * copy of the sprite, so the source must stay as it was.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/texture.h"
#include "engine/types/type_table.h"
#include "minigames/tasks/masks/transparent_erasing.h"
#include "support/engine_test.h"

namespace wenla {
namespace {

class MaskTest : public EngineTest {
protected:
    // Below 255, so a mask that returned to full opacity instead of the sprite's own alpha would
    // be noticed.
    static constexpr std::uint8_t kFull = 200;

    /// Two units square, with its bottom left corner at the origin: off-centre, as most of the salons' masks
    /// are, so a puncture must land where the sprite is drawn and not where a centred one would be.
    template <class Mask>
    Mask& Make() {
        SceneObject& object = World::Create("Mask");
        // 200 pixels over two units make 100 pixels a unit, so the point {1.5f, 1.5f} is pixel
        // (150, 150).
        source = Sprite::Create(Texture::Create(Bitmap(200, 200, {255, 255, 255, kFull})), {0, 0});
        mask = object.Add<SpriteMask>();
        mask->sprite = source;
        Mask& made = object.Add<Mask>();
        made.maskSprite = mask;
        return made;
    }
    // Points take effect in batches, so pixels are read only after this wait.
    void RunBatch() { RunFor(0.2f); }
    int AlphaAt(int x, int y) const { return mask->sprite->texture->Pixels().At(x, y).a; }

    Ref<Sprite> source;
    Ref<SpriteMask> mask;
};

TEST_F(MaskTest, ClearsCirclesInACopyOfItsSprite) {
    ErasingMask& erasing = Make<ErasingMask>();
    erasing.AddPoint({1.5f, 1.5f}, 0.2f); // Before it has started.
    Step();
    erasing.AddPoint({0.1f, 1}, 0.3f); // Over the edge.
    RunBatch();

    EXPECT_EQ(AlphaAt(150, 150), kFull);
    EXPECT_EQ(AlphaAt(0, 100), 0);
    // The centre is pixel (10, 100) and the radius 30, so the circle reaches x = 40. The corner
    // checked next is 25 off both ways, and 25² + 25² = 1250 is more than 30² = 900.
    EXPECT_EQ(AlphaAt(38, 100), 0);
    EXPECT_EQ(AlphaAt(35, 125), kFull) << "the corner of the circle's square";
    // The circle runs past x = 0; without clipping, x = -5 in row 100 would land on x = 195 in row
    // 99.
    EXPECT_EQ(AlphaAt(195, 99), kFull) << "the other end of the row below";
    EXPECT_EQ(source->texture->Pixels().At(10, 100).a, kFull);

    // The larger radius would reach x = 100, but this centre has been used before.
    erasing.AddPoint({0.1f, 1}, 0.9f);
    RunBatch();
    EXPECT_EQ(AlphaAt(60, 100), kFull) << "a centre counts once";

    erasing.ResetTexture();
    EXPECT_EQ(AlphaAt(10, 100), kFull);
}

TEST_F(MaskTest, ALineLeavesNoGapsAndNeedsAPositiveStep) {
    ErasingMask& erasing = Make<ErasingMask>();
    Step();
    std::vector<Vec2> line{{0.2f, 1}, {1.8f, 1}};
    erasing.AddLine(line, 0.1f);
    // A length of 1.6 in steps of 0.1 gives 16 gaps and so 17 points.
    EXPECT_EQ(line.size(), 17) << "the caller's line gets the points in between";
    std::vector<Vec2> still{{0.2f, 0.5f}, {1.8f, 0.5f}};
    erasing.AddLine(still, 0);
    RunBatch();
    for (int x = 20; x <= 180; ++x) {
        ASSERT_EQ(AlphaAt(x, 100), 0) << x;
        ASSERT_EQ(AlphaAt(x, 50), kFull) << x;
    }
}

TEST_F(MaskTest, ShreddingClearsStaggeredRows) {
    ShreddingMask& shredding = Make<ShreddingMask>();
    shredding.shredPixelCount = 2;
    Step();
    shredding.AddPoint({1, 1}, 0.3f);
    RunBatch();
    for (int y = 94; y < 106; ++y) {
        // One row is cleared and the next two are kept. Column 100 clears rows 94, 97 and so on;
        // column 101 is one row later, with 95, 98 and so on.
        EXPECT_EQ(AlphaAt(100, y) == 0, (y - 70) % 3 == 0) << y;
        EXPECT_EQ(AlphaAt(101, y) == 0, (y - 71) % 3 == 0) << y;
    }
}

TEST_F(MaskTest, ErasingFadesOnceABatchAndEndsClear) {
    TransparentErasing& fading = Make<TransparentErasing>();
    fading.shredThreshHold = 1;
    Step();
    // Each batch halves the alpha, 200 to 100 to 50. Both points cover the pixel that is read, yet
    // together they count once.
    for (const int expected : {100, 50}) {
        fading.AddPoint({1, 1}, 0.3f);
        fading.AddPoint({1, 1.1f}, 0.3f);
        RunBatch();
        EXPECT_EQ(AlphaAt(100, 100), expected);
    }
    // The whole mask now fades, untouched pixels included, and it is switched off only when that
    // is done.
    fading.RevealMask();
    EXPECT_TRUE(mask->IsEnabled());
    RunFor(1.1f);
    EXPECT_EQ(AlphaAt(10, 10), 0);
    EXPECT_FALSE(mask->IsEnabled());
}

TEST_F(MaskTest, RevealingStartsEmptyAndStopsAtTheSpritesOwnAlpha) {
    TransparentErasing& fading = Make<TransparentErasing>();
    // Set before the first step, because the mask starts empty in this mode.
    fading.erasing = false;
    Step();
    // Each batch adds 100, and the third stops at the sprite's own 200.
    for (const int expected : {100, 200, 200}) {
        fading.AddPoint({1, 1}, 0.3f);
        RunBatch();
        EXPECT_EQ(AlphaAt(100, 100), expected);
    }
    EXPECT_EQ(AlphaAt(10, 10), 0);
}

} // namespace
} // namespace wenla
