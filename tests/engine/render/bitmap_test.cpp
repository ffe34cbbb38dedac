/*
 * Encodes small bitmaps in memory, decodes them again and compares the result with the same crop
 * or reduction done on the bitmap itself; the later tests check scaling, shrinking and cropping
 * alone. A picture may come as one PNG, or as a JPEG for its colours with a PNG for its alpha. PNG
 * results are compared exactly, while JPEG loses a little, so its colours are held to a threshold
 * or to another decoding of the same file. Row 0 is the bottom row throughout.
 */
#include "engine/render/bitmap_codec.h"

#include <gtest/gtest.h>

namespace wenla {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
// JPEG has no alpha, so this 100 can come back only from the separate alpha file.
constexpr Pixel kFaintBlue{0, 0, 255, 100};
constexpr Pixel kBlue{0, 0, 255, 255};

/// Red below, faint blue above.
Bitmap Flag() {
    Bitmap flag(16, 32, kFaintBlue);
    // Covers rows 0 to 15, which leaves rows 16 to 31 faint blue.
    flag.Paste(Bitmap(16, 16, kRed), 0, 0);
    return flag;
}

TEST(BitmapCodec, ReadsBackWhatItWrote) {
    EXPECT_EQ(DecodeBitmap(EncodePng(Flag())), Flag());

    struct Case {
        int eighths;
        int height;
    };
    // The size is given in eighths: 4 of them make 32 rows into 16, and 6 make them into 24.
    for (const Case& wanted : {Case{kWholeSize, 32}, Case{4, 16}, Case{6, 24}}) {
        SCOPED_TRACE(wanted.eighths);
        const std::optional<Bitmap> joined =
            DecodeBitmap(EncodeJpeg(Flag(), 95), EncodeAlphaPng(Flag()), wanted.eighths);
        ASSERT_TRUE(joined);
        ASSERT_EQ(joined->Height(), wanted.height);
        // The bottom and top rows lie far from the colour change, so neither JPEG loss nor
        // blending across it reaches them.
        const Pixel bottom = joined->At(4, 0);
        const Pixel top = joined->At(4, joined->Height() - 1);
        EXPECT_GT(bottom.r, 245);
        EXPECT_EQ(bottom.a, kRed.a);
        EXPECT_GT(top.b, 245);
        EXPECT_EQ(top.a, kFaintBlue.a);
    }
    // With an empty alpha file the colours are decoded alone, and 16 by 32 at six eighths is 12 by
    // 24.
    const std::optional<Bitmap> reduced = DecodeBitmap(EncodeJpeg(Flag(), 95), "", 6);
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced->Area(), (PixelRect{0, 0, 12, 24}));
    EXPECT_GT(reduced->At(4, 0).r, 245);
    EXPECT_GT(reduced->At(4, 23).b, 245);
}

TEST(BitmapCodec, ShrinksASeparateAlphaAsShrinkingTheWholePictureWould) {
    // The alpha differs along both sides, so that a row or column read the wrong way round shows.
    Bitmap whole(37, 29, kRed);
    for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x) {
            // The cast wraps past 255, so the alpha also has sharp jumps: at x 36, y 28 the sum
            // 252 + 196 = 448 is stored as 192.
            whole.At(x, y).a = static_cast<std::uint8_t>(x * 7 + y * y / 4);
        }
    }
    const std::string colours = EncodeJpeg(whole, 95);
    const std::string alpha = EncodeAlphaPng(whole);
    // Neither 37 nor 29 divides by eight, so these sizes need rounding, and the decoder must round
    // as InEighths does for colours and alpha to fit together.
    for (const int eighths : {5, 6, 7}) {
        SCOPED_TRACE(eighths);
        const std::optional<Bitmap> joined = DecodeBitmap(colours, alpha, eighths);
        ASSERT_TRUE(joined);
        const Bitmap expected = whole.Shrunk(InEighths(37, eighths), InEighths(29, eighths));
        ASSERT_EQ(joined->Area(), expected.Area());
        for (int y = 0; y < expected.Height(); ++y) {
            for (int x = 0; x < expected.Width(); ++x) {
                ASSERT_EQ(joined->At(x, y).a, expected.At(x, y).a) << x << ", " << y;
                // The source is red everywhere, even at 0, 0 where its alpha is 0, so the alpha
                // must not have darkened the colours.
                ASSERT_GT(joined->At(x, y).r, 245) << x << ", " << y;
            }
        }
    }
    // An alpha of 30 columns does not belong to colours of 37, and is refused rather than
    // stretched.
    EXPECT_FALSE(DecodeBitmap(colours, EncodeAlphaPng(Bitmap(30, 29)), 6));
}

TEST(BitmapCodec, DecodesAnAreaAsCroppingTheWholePictureWould) {
    // Rows and columns all differ, so that any row or column taken for another shows.
    Bitmap whole(40, 56);
    for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x) {
            // Red tells the column and green the row: they reach 234 and 220 without wrapping.
            // Blue does wrap, from 282 to 26 in the far corner.
            whole.At(x, y) = {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 4),
                              static_cast<std::uint8_t>((x + y) * 3),
                              static_cast<std::uint8_t>(x * 2 + y * 3)};
        }
    }
    const std::string alpha = EncodeAlphaPng(whole);
    // Above its quality of 90 the writer keeps colour at full resolution, below it halves it.
    for (const int quality : {95, 80}) {
        const std::string colours = EncodeJpeg(whole, quality);
        // The areas are compared with this full decoding and not with the source, because JPEG has
        // already changed the colours.
        const std::optional<Bitmap> decoded = DecodeBitmap(colours, alpha);
        ASSERT_TRUE(decoded);
        // The first area lies inside at odd offsets, the second ends at the top edge, and the
        // third hangs over the right and bottom edges: of its 20 by 10 pixels only columns 30 to
        // 39 and rows 0 to 5 are in the picture.
        for (const PixelRect area :
             {PixelRect{3, 17, 20, 9}, PixelRect{0, 40, 40, 16}, PixelRect{30, -4, 20, 10}}) {
            SCOPED_TRACE(testing::Message() << quality << ": " << area.x << ", " << area.y);
            EXPECT_EQ(DecodeBitmapArea(colours, alpha, area), decoded->Cropped(area));
            EXPECT_EQ(DecodeBitmapArea(colours, "", area), DecodeBitmap(colours)->Cropped(area));
        }
    }
    EXPECT_EQ(DecodeBitmapArea(EncodePng(whole), "", {3, 17, 20, 9}), whole.Cropped({3, 17, 20, 9}));
    // The area's rows 17 to 25 exist in both files, but the heights of 56 and 50 differ, and that
    // alone is reason to refuse.
    EXPECT_FALSE(DecodeBitmapArea(EncodeJpeg(whole, 95), EncodeAlphaPng(Bitmap(40, 50)), {3, 17, 20, 9}));
    EXPECT_FALSE(DecodeBitmapArea(EncodeJpeg(whole, 95).substr(0, 300), alpha, {3, 17, 20, 9}));
}

TEST(BitmapCodec, RefusesDamagedFiles) {
    const std::string png = EncodePng(Flag());
    EXPECT_FALSE(DecodeBitmap(""));
    EXPECT_FALSE(DecodeBitmap("not a picture"));
    EXPECT_FALSE(DecodeBitmap(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(DecodeBitmap(EncodeJpeg(Flag(), 95).substr(0, 200)));
    // Both files are whole here; only their sizes disagree.
    EXPECT_FALSE(DecodeBitmap(png, EncodeAlphaPng(Bitmap(3, 3))));
}

TEST(Bitmap, ScalesWithoutTheColourOfClearPixels) {
    Bitmap half(9, 9, {0, 255, 0, 0});
    half.Paste(Bitmap(4, 9, kRed), 0, 0);
    // Four of nine columns are red and the rest are clear green. A plain average would give a red
    // of about 113 and a green of about 142; weighting colours by alpha leaves pure red, and only
    // the alpha falls.
    const Pixel edge = half.Scaled(1, 1).At(0, 0);
    EXPECT_EQ(edge.r, 255);
    EXPECT_EQ(edge.g, 0);
    EXPECT_GT(edge.a, 0);
    EXPECT_LT(edge.a, 255);

    const Bitmap blocky = Flag().ScaledBlocky(1, 3);
    // The middle of the three rows spans source rows 10.67 to 21.33, across the colour change at
    // 16, and must still be one colour, not a blend.
    EXPECT_EQ(blocky.At(0, 1), kRed);
    EXPECT_EQ(blocky.At(0, 2), kFaintBlue);
}

TEST(Bitmap, ShrinksToThreeQuartersKeepingEdgesAndBlendingOnlyAcrossThem) {
    // Red on the left seven columns, blue on the other nine, and the same in every row.
    Bitmap split(16, 8, kBlue);
    split.Paste(Bitmap(7, 8, kRed), 0, 0);
    const Bitmap shrunk = split.Shrunk(12, 6);
    ASSERT_EQ(shrunk.Area(), (PixelRect{0, 0, 12, 6}));
    for (int y = 0; y < 6; ++y) {
        EXPECT_EQ(shrunk.At(0, y), kRed);
        EXPECT_EQ(shrunk.At(4, y), kRed);
        EXPECT_EQ(shrunk.At(6, y), kBlue);
        EXPECT_EQ(shrunk.At(11, y), kBlue);
        // Each new column spans 16 / 12 = 1.33 old ones. Column 5 spans 6.67 to 8, a third of the
        // last red column and the whole first blue one, while columns 4 and 6 fall wholly on one
        // side.
        const Pixel middle = shrunk.At(5, y);
        EXPECT_GT(middle.r, 0);
        EXPECT_GT(middle.b, 0);
        // The two shares must add up to the full value, so rounding may neither lose nor gain a
        // level.
        EXPECT_EQ(middle.r + middle.b, 255);
    }
}

TEST(Bitmap, ShrinksRowsAsItShrinksColumns) {
    // Every channel differs, so that none can stand in for another.
    constexpr Pixel kWarm{200, 10, 60, 255};
    constexpr Pixel kCool{20, 240, 100, 30};
    Bitmap across(16, 8, kCool);
    across.Paste(Bitmap(7, 8, kWarm), 0, 0);
    // The same picture with its axes exchanged, so its shrunk form must be the other's with x and
    // y swapped.
    Bitmap up(8, 16, kCool);
    up.Paste(Bitmap(8, 7, kWarm), 0, 0);
    const Bitmap narrower = across.Shrunk(12, 6);
    const Bitmap lower = up.Shrunk(6, 12);
    for (int x = 0; x < 12; ++x) {
        for (int y = 0; y < 6; ++y) {
            EXPECT_EQ(lower.At(y, x), narrower.At(x, y)) << x << ", " << y;
        }
    }
    EXPECT_EQ(narrower.At(0, 0), kWarm);
    EXPECT_EQ(lower.At(5, 11), kCool);
    // Uneven ratios on a flat colour: the weights must sum to one at every pixel, or the colour
    // would drift.
    EXPECT_EQ(Bitmap(13, 11, kCool).Shrunk(7, 9), Bitmap(7, 9, kCool));
}

TEST(Bitmap, CropsPastItsEdges) {
    // The crop starts one pixel outside the corner, so only its pixel 1, 1 falls on the flag, at
    // 0, 0; the others are blank.
    const Bitmap corner = Flag().Cropped({-1, -1, 2, 2});
    EXPECT_EQ(corner.At(0, 0), Pixel{});
    EXPECT_EQ(corner.At(1, 1), kRed);
}

} // namespace
} // namespace wenla
