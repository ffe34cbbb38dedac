#include "engine/core/per_run.h"
#include "engine/device/device.h"
#include "engine/device/memory_files.h"
#include "hosts/common/folder_files.h"
#include "hosts/drive/drive_platform.h"
#include "hosts/native/folders.h"
#include "support/captured_log.h"

#include <gmock/gmock.h>
#include <zip.h>

namespace wenla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DataFilesTest, OnDiskAndInMemoryAlikeNoNameLeadsOutOfTheFolder) {
    const CapturedLog log;
    const TemporaryFolder outside;
    FolderFiles(outside.Path()).Write("secret", "kept");
    FolderFiles onDisk(outside.Path() / "data");
    MemoryFiles inMemory;
    for (DataFiles* files : std::initializer_list<DataFiles*>{&onDisk, &inMemory}) {
        EXPECT_TRUE(files->Write("a/b/draft", "0123456789"));
        EXPECT_TRUE(files->Write("ab", ""));
        EXPECT_TRUE(files->Rename("a/b/draft", "a/c/done"));
        EXPECT_THAT(files->List("a"), ElementsAre("a/c/done"));
        EXPECT_EQ(files->ReadRange("a/c/done", 8, 2), "89");
        EXPECT_EQ(files->ReadRange("a/c/done", 8, 3), std::nullopt);
        EXPECT_FALSE(files->Exists("a/c"));

        for (const std::string& name :
             {std::string("../secret"), std::string("a/../../secret"), std::string(), std::string("."),
              (outside.Path() / "secret").string()}) {
            EXPECT_FALSE(files->Read(name) || files->Write(name, "x") || files->Remove(name) ||
                         files->Rename("ab", name))
                << name;
        }
        EXPECT_TRUE(files->Remove("a"));
        EXPECT_THAT(files->List("a"), IsEmpty());
        EXPECT_EQ(files->Read("ab"), "");
    }
    EXPECT_EQ(FolderFiles(outside.Path()).Read("secret"), "kept");
}

/// Stored, not deflated, so that a test can find the contents in it.
std::string Zip(const std::vector<ArchiveEntry>& entries) {
    const TemporaryFolder folder;
    zip_t* zip = zip_open((folder.Path() / "made.zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        const zip_int64_t index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(zip);
    return *FolderFiles(folder.Path()).Read("made.zip");
}

TEST(UnzipTest, UnpacksASoundArchiveAndNothingOfAnyOther) {
    const CapturedLog log;
    DrivePlatform platform(PlatformStorage::InMemory());
    Device::Attach(platform);
    DataFiles& files = platform.Files();
    const std::string sound = Zip({{"hats/", ""}, {"hats/cap", "a red cap"}, {"index", ""}});

    for (const std::string& bad : {Zip({{"fine", "x"}, {"../settings.db", "x"}}), Zip({{"/etc/x", "x"}}),
                                   ReplaceAll(sound, "red", "rod"), sound.substr(0, 80), std::string()}) {
        files.Write("pack.zip", bad);
        EXPECT_FALSE(Device::Unzip("pack.zip", "pack"));
        EXPECT_THAT(files.List("pack"), IsEmpty());
    }
    files.Write("pack.zip", sound);
    EXPECT_TRUE(Device::Unzip("pack.zip", "pack"));
    EXPECT_THAT(files.List("pack"), ElementsAre("pack/hats/cap", "pack/index"));
    EXPECT_EQ(files.Read("pack/hats/cap"), "a red cap");
    ResetRunState();
}

} // namespace
} // namespace wenla
