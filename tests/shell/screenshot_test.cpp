// The camera and share buttons of her room: the picture, the word on how it went, and what is shared.

#include "engine/core/format.h"
#include "engine/device/device.h"
#include "engine/device/recording_platform.h"
#include "engine/input/screen.h"
#include "engine/render/bitmap_codec.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/pictures/screenshot_button.h"
#include "support/game_test.h"

#include <regex>

namespace wenla {

namespace {

// Compared with the whole message of the status window, so a change of wording there must be made
// here too.
constexpr std::string_view kSaved = "Your photo is in the album 'Wenla'";
constexpr std::string_view kFailed = "The photo could not be saved.";

class ScreenshotTest : public GameTest {
protected:
    ScreenshotTest() {
        // Neither the rate dialog nor the story's reminder comes first.
        Play(R"(setting RateGameLastAskDate "06/01/2026 00:00:00"
setting ContinueStoryAskDate "06/01/2026 00:00:00"
load HouseYonnaGameDressUp
wait 0.5)");
    }

    /// What the status window says, once the picture has been taken or refused.
    std::string TakePicture() {
        Play("tap PhotoButton\nuntil visible PictureStatus/Panel within 3\nwait 0.4");
        // The message is read before Yes closes the window, and the window must be gone before the
        // caller taps anything behind it.
        std::string said = Play("text PictureStatus/Panel/Message").AsText();
        Play("tap PictureStatus/Panel/Yes\nuntil not visible PictureStatus/Panel within 2");
        return said;
    }
};

TEST_F(ScreenshotTest, ThePictureOfTheRoomIsSavedAndThenSharedWithAnInvitationAndTheStoreLink) {
    Play("device api=33");
    // Calls the handler itself, with no tap, so the handler must be what refuses.
    The<ScreenshotButton>().OnClick_Share();
    EXPECT_TRUE(Phone().record.shares.empty()) << "nothing to share before a picture";

    EXPECT_EQ(TakePicture(), kSaved);
    EXPECT_TRUE(Phone().record.permissionRequests.empty());
    ASSERT_EQ(Phone().record.gallery.size(), 1);
    const std::string& saved = Phone().record.gallery[0];
    // The clock fixes everything but the seconds, so the picture must be taken within the first
    // minute of the test's time.
    EXPECT_TRUE(std::regex_search(saved, std::regex("/Wenla_2026-06-01_10-00-\\d\\d[.]png$"))) << saved;
    // The gallery records a longer path than Files reads, so all before "gallery/" is cut off.
    // Were that folder absent, find would give npos and substr would throw.
    const std::optional<Bitmap> picture =
        DecodeBitmap(Device::Files().Read(saved.substr(saved.find("gallery/"))).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(Vec2(picture->Width(), picture->Height()), Screen::Size());

    Play("tap ShareButton\nwait 0.5\nexpect visible ShareButton");
    ASSERT_EQ(Phone().record.shares.size(), 1);
    const ShareRequest& shared = Phone().record.shares[0];
    EXPECT_EQ(shared.subject, "Wenla");
    EXPECT_EQ(shared.file, saved);
    // Either invitation may come. regex_match takes the whole text, so nothing may follow the
    // link, while the search for the file name above lets a folder stand in front.
    EXPECT_TRUE(std::regex_match(shared.text, std::regex("Look what Wenla is wearing!\n"
                                                         "(Come and dress her too:|Play with me:) "
                                                         "https://store[.]example[.]org/android/wenla")))
        << shared.text;
}

TEST_F(ScreenshotTest, AnOlderPhoneAsksFirstAndARefusalOrAFullGallerySaysSoAndLeavesNothingToShare) {
    struct Case {
        const char* device;
        bool asked;
        std::string_view said;
    };
    // With api=32 permission is asked for, with api=33 it is not. The last row puts the gallery
    // back to work after the row before made it fail. As the saved picture comes last, no earlier
    // one is there to be shared when a row fails.
    for (const auto& [device, asked, said] :
         {Case{"api=32 permission-answer=refuse", true, kFailed},
          {"api=33 gallery=fails", false, kFailed},
          {"api=32 permission-answer=grant gallery=works", true, kSaved}}) {
        // Cleared for each row because the counts below are per row: without this the last would
        // see two permission requests.
        Phone().record = {};
        Play(Format("device {}", device));
        EXPECT_EQ(TakePicture(), said) << device;
        EXPECT_EQ(Phone().record.permissionRequests.size(), asked ? 1 : 0) << device;
        // Only a saved picture reaches the gallery, and the share below follows the same
        // condition.
        EXPECT_EQ(Phone().record.gallery.size(), said == kSaved ? 1 : 0) << device;
        Play("tap ShareButton\nwait 0.5");
        EXPECT_EQ(Phone().record.shares.size(), said == kSaved ? 1 : 0) << device;
    }
}

} // namespace

} // namespace wenla
