// The boot's picture that a menu melts away as it begins: once it has melted nothing holds it.

#include "engine/render/sprite.h"
#include "engine/ui/graphics/ui_image.h"
#include "support/game_test.h"

namespace wenla {

namespace {

class BootCurtainTest : public GameTest {};

TEST_F(BootCurtainTest, ItsPictureIsLetGoOnceItHasMeltedInTheFirstMenuAndInALaterOne) {
    Play("until scene MainMenu within 3");
    Play("expect visible Curtain/Splash");
    const std::weak_ptr<TextureData> splash = Find("Curtain/Splash").Get<UiImage>()->sprite->texture->Data();

    Play("wait 0.6\nexpect visible Curtain/Splash\nwait 0.8");
    EXPECT_FALSE(World::FindNamed("Curtain", Search::IncludeInactive));
    EXPECT_TRUE(splash.expired()) << "the picture is still held after the curtain has melted";
    Play("expect visible Logo");

    Play("load RoadMap\nload MainMenu\nwait 0.4");
    EXPECT_FALSE(World::FindNamed("Curtain", Search::IncludeInactive));
    Play("expect visible Logo");
}

} // namespace

} // namespace wenla
