/*
 * Checks the two pictures that a notification can name, by decoding their PNG bytes and counting
 * pixels. The game is first played up to its main menu, and a name that is not one of the two must
 * give no picture.
 */
#include "engine/render/bitmap_codec.h"
#include "hosts/common/notification_icons.h"
#include "support/game_test.h"

namespace wenla {
namespace {

class NotificationIconsTest : public GameTest {
protected:
    NotificationIconsTest() { Play("until scene MainMenu"); }
};

// The large one is the game's icon in colour; the small one a white shape on a clear ground.
TEST_F(NotificationIconsTest, EachNamedPictureIsASquareThatShowsSomething) {
    for (const auto& [name, side] : {std::pair{"iconpushlarge", 192}, std::pair{"iconpushsmall", 96}}) {
        SCOPED_TRACE(name);
        const std::optional<std::string> png = NotificationIconPng(name);
        ASSERT_TRUE(png);
        const std::optional<Bitmap> picture = DecodeBitmap(*png);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), side);
        EXPECT_EQ(picture->Height(), side);
        int clear = 0;
        int white = 0;
        for (const Pixel& pixel : *picture) {
            // Each comparison adds 1 or 0, so these are counts of pixels.
            clear += pixel.a == 0;
            white += pixel.a == 255 && pixel.r == 255 && pixel.g == 255 && pixel.b == 255;
        }
        EXPECT_GT(clear, 0);
        // For the side of 96 that means fewer than 8294 clear pixels out of 9216, and below more
        // than 921 pure white ones.
        EXPECT_LT(clear, side * side * 9 / 10);
        if (side == 96) {
            EXPECT_GT(white, side * side / 10);
        }
    }
    EXPECT_FALSE(NotificationIconPng("icon"));
}

} // namespace
} // namespace wenla
