/*
 * Checks how a picture is compared with its stored expectation, using one folder for both the
 * expectation and the evidence of a mismatch.
 */
#include "engine/render/bitmap_codec.h"
#include "hosts/common/folder_files.h"
#include "hosts/drive/drive_error.h"
#include "hosts/drive/picture_match.h"
#include "hosts/native/folders.h"

#include <gtest/gtest.h>

namespace wenla {
namespace {

TEST(PictureMatch, ForgivesRoundingButNotASmallPatchAndKeepsTheEvidence) {
    const TemporaryFolder folder;
    const auto match = [&](const Bitmap& actual) {
        MatchPicture(actual, folder.Path() / "room.png", folder.Path());
    };
    Bitmap actual(100, 100, {102, 99, 100, 255});
    // Nothing is stored yet, and a missing expectation must fail rather than pass.
    EXPECT_THROW(match(actual), DriveError);

    WriteWholeFile(folder.Path() / "room.png", EncodePng(Bitmap(100, 100, {100, 100, 100, 255})));
    EXPECT_NO_THROW(match(actual));

    // Only 25 of 10,000 pixels change, but their green is off by 30, where the forgiven
    // differences were at most 2.
    actual.Paste(Bitmap(5, 5, {100, 130, 100, 255}), 40, 40);
    EXPECT_THROW(match(actual), DriveError);
    for (const char* file : {"room-expected.png", "room-actual.png", "room-difference.png"}) {
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / file)) << file;
    }
}

} // namespace
} // namespace wenla
