/*
 * Looks at two pictures the game makes: the sewing salon's enlarged pattern, read pixel by pixel
 * from its texture, and the screenshot file that the P key writes, decoded again from the device's
 * files.
 */
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_test.h"

#include <set>

namespace wenla {
namespace {

using PictureToolsTest = GameTest;

TEST_F(PictureToolsTest, TheHoopsHeartIsStitchedAPixelToAStitch) {
    Play("load SalonSewing");
    const Sprite& sprite = *Find("Sampler").Get<SpriteRenderer>()->sprite;
    EXPECT_EQ(sprite.Name(), "ScaledTexture");
    // Thirteen by twelve stitches, seven pixels each way.
    EXPECT_EQ(sprite.PixelSize(), (Vec2{91, 84}));

    // Nothing blended: every pixel is a stitch's colour or bare cloth, and each stitch is one colour whole.
    const Bitmap& pixels = sprite.texture->Pixels();
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 84; ++y) {
        for (int x = 0; x < 91; ++x) {
            const Pixel& pixel = pixels.At(x, y);
            // Integer division snaps a pixel to the first one of its seven by seven cell: (20, 10)
            // is compared with (14, 7).
            ASSERT_EQ(pixel, pixels.At(x / 7 * 7, y / 7 * 7)) << x << "," << y;
            colours.insert(static_cast<std::uint32_t>(pixel.r) << 24 | pixel.g << 16 | pixel.b << 8 |
                           pixel.a);
        }
    }
    // Smoothing between stitches would bring in mixed colours, which could push the count past
    // four.
    EXPECT_LE(colours.size(), 4u);
}

TEST_F(PictureToolsTest, TheKeyPKeepsAPictureOfTheScreenWhereverItIs) {
    // The wait for the log line comes first, so that the file is read only once it is reported
    // saved. Its name carries the picture's width and height.
    Play("options --size 540x960\nload RoadMap\nkey P\nuntil log \"Screenshot saved to 540_960_.png\" within "
         "1");
    const std::optional<std::string> png = Device::Files().Read("540_960_.png");
    ASSERT_TRUE(png);
    const std::optional<Bitmap> picture = DecodeBitmap(*png);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 540);
    EXPECT_EQ(picture->Height(), 960);
    Play("expect device sounds has camera");
}

} // namespace
} // namespace wenla
