/*
 * Checks the stores behind DataFiles, on disk and in memory, and the unpacking of archives into
 * them through Device::Unzip. The archive tests attach a local DrivePlatform to Device, write
 * pack.zip into its files, unpack it to the folder "pack", and then look at what is left there. A
 * refused archive must leave nothing behind, even when its earlier entries were good. Each of
 * these tests ends by resetting the run's state while its platform still exists.
 */
#include "engine/core/format.h"
#include "engine/core/per_run.h"
#include "engine/device/device.h"
#include "engine/device/memory_files.h"
#include "hosts/common/folder_files.h"
#include "hosts/drive/drive_platform.h"
#include "hosts/native/folders.h"
#include "support/captured_log.h"
#include "support/zip_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace wenla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DataFilesTest, OnDiskAndInMemoryAlikeNoNameLeadsOutOfTheFolder) {
    const CapturedLog log;
    const TemporaryFolder outside;
    // A real file lies just outside the store's folder, so "../secret" would find something if the
    // name were followed. The refusals below are then not due to a missing file.
    FolderFiles(outside.Path()).Write("secret", "kept");
    FolderFiles onDisk(outside.Path() / "data");
    MemoryFiles inMemory;
    for (DataFiles* files : std::initializer_list<DataFiles*>{&onDisk, &inMemory}) {
        EXPECT_TRUE(files->Write("a/b/draft", "0123456789"));
        EXPECT_TRUE(files->Write("ab", ""));
        EXPECT_TRUE(files->Rename("a/b/draft", "a/c/done"));
        // Renaming makes the missing folder "a/c" on the way. The neighbour "ab" is not listed,
        // because "a" is matched as a folder and not as the start of a name.
        EXPECT_THAT(files->List("a"), ElementsAre("a/c/done"));
        // Ten bytes are stored, so two from offset 8 reach exactly the end. Three would pass it,
        // which gives no value instead of a shortened one.
        EXPECT_EQ(files->ReadRange("a/c/done", 8, 2), "89");
        EXPECT_EQ(files->ReadRange("a/c/done", 8, 3), std::nullopt);
        // Exists answers for files; a folder does not count.
        EXPECT_FALSE(files->Exists("a/c"));

        for (const std::string& name :
             {std::string("../secret"), std::string("a/../../secret"), std::string(), std::string("."),
              (outside.Path() / "secret").string()}) {
            // The chain goes on only while each call fails, so the check passes when all four
            // operations have refused the name.
            EXPECT_FALSE(files->Read(name) || files->Write(name, "x") || files->Remove(name) ||
                         files->Rename("ab", name))
                << name;
        }
        // Removing a folder's name takes all that lies below it, while "ab" must survive.
        EXPECT_TRUE(files->Remove("a"));
        EXPECT_THAT(files->List("a"), IsEmpty());
        EXPECT_EQ(files->Read("ab"), "");
    }
    EXPECT_EQ(FolderFiles(outside.Path()).Read("secret"), "kept");
}

TEST(DataFilesTest, WritingNeverReplacesADeviceOrAPipe) {
    const TemporaryFolder folder;
    const std::filesystem::path pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    // An ordinary blocking open for writing waits until a pipe has a reader, and there is none
    // here. The refusal has to come without such a wait, and must leave the pipe in place.
    EXPECT_THROW(WriteWholeFile(pipe, "x"), std::system_error);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST(UnzipTest, UnpacksASoundArchiveAndNothingOfAnyOther) {
    const CapturedLog log;
    DrivePlatform platform(PlatformStorage::InMemory());
    Device::Attach(platform);
    DataFiles& files = platform.Files();
    const std::string sound = Zip({{"hats/", ""}, {"hats/cap", "a red cap"}, {"index", ""}});

    // In turn: a name that climbs out after a good entry, an absolute name, contents changed
    // without changing their length, so that the checksum has to tell, and an archive cut off
    // before the directory at its end.
    for (const std::string& bad : {Zip({{"fine", "x"}, {"../settings.db", "x"}}), Zip({{"/etc/x", "x"}}),
                                   ReplaceAll(sound, "red", "rod"), sound.substr(0, 80), std::string()}) {
        files.Write("pack.zip", bad);
        EXPECT_FALSE(Device::Unzip("pack.zip", "pack"));
        EXPECT_THAT(files.List("pack"), IsEmpty());
    }
    files.Write("pack.zip", sound);
    EXPECT_TRUE(Device::Unzip("pack.zip", "pack"));
    // The entry "hats/" is a folder and so does not appear in the list of files.
    EXPECT_THAT(files.List("pack"), ElementsAre("pack/hats/cap", "pack/index"));
    EXPECT_EQ(files.Read("pack/hats/cap"), "a red cap");
    // A failed EXPECT does not end the test, so the reset is reached after a failed check too.
    ResetRunState();
}

/// Gives the archive's only file another size than it has, where the archive says it.
std::string WithStatedSize(std::string archive, std::uint32_t size) {
    // Finds the first header with this signature and writes the size as four bytes, lowest first:
    // 1024 becomes 0, 4, 0, 0. With several files only the first header would change, hence an
    // archive of one file.
    const auto put = [&](std::string_view signature, std::size_t offset) {
        const std::size_t header = archive.find(signature);
        for (std::size_t byte = 0; byte < 4; ++byte) {
            archive.at(header + offset + byte) = static_cast<char>(size >> (8 * byte));
        }
    };
    // A ZIP archive states the unpacked size twice, in the header before the data and in the
    // directory at the end. Both are changed so that they agree with each other.
    put("PK\x03\x04", 22);
    put("PK\x01\x02", 24);
    return archive;
}

TEST(UnzipTest, AnArchiveMayUnpackOnlyToWhatItsSizeAndItsMakerAllow) {
    const CapturedLog log;
    DrivePlatform platform(PlatformStorage::InMemory());
    Device::Attach(platform);
    DataFiles& files = platform.Files();
    const std::string zeros(64 << 20, '\0');
    const std::string small(1 << 20, 'a');
    // An empty largestEntry means that the maker states no limit. The second archive claims 1024
    // bytes but unpacks to 64 MiB, so the stated size alone cannot be relied on. The two archives
    // with noise are alike, and only the maker's limit turns the first of them into a refusal.
    const struct {
        std::string archive;
        std::optional<std::uint64_t> largestEntry;
        bool unpacked;
    } cases[] = {
        // 64 MiB from 64 KiB.
        {DeflatedZip({{"fine", "x"}, {"zeros", zeros}}), {}, false},
        {WithStatedSize(DeflatedZip({{"zeros", zeros}}), 1024), {}, false},
        // 40 MiB in a file from 1 MiB, which its maker says holds none larger than 1 MiB.
        {DeflatedZip({{"noise", Noise(1 << 20)}, {"zeros", zeros.substr(0, 40 << 20)}}), 1 << 20, false},
        {DeflatedZip({{"noise", Noise(1 << 20)}, {"zeros", zeros.substr(0, 40 << 20)}}), {}, true},
        // A small package is never held to what it packs to, nor to what its maker says.
        {DeflatedZip({{"a", small}, {"b", small}}), 1, true},
        {DeflatedZip({{"zeros", zeros.substr(0, 20 << 20)}}), {}, true},
    };
    for (const auto& [archive, largestEntry, unpacked] : cases) {
        // Files unpacked by the case before would otherwise be taken for this one's.
        files.Remove("pack");
        files.Write("pack.zip", archive);
        EXPECT_EQ(Device::Unzip("pack.zip", "pack", largestEntry), unpacked) << archive.size();
        EXPECT_EQ(files.List("pack").empty(), !unpacked);
    }
    ResetRunState();
}

TEST(UnzipTest, AnArchiveRefusedHalfWayLeavesNothingOnTheDisk) {
    const CapturedLog log;
    const TemporaryFolder data;
    // The data files go to a real folder here, where clashes between files and folders and names
    // that are too long come from the file system itself.
    DrivePlatform platform(
        {nullptr, std::make_unique<FolderFiles>(data.Path()), std::make_unique<MemoryFiles>()});
    Device::Attach(platform);
    DataFiles& files = platform.Files();
    // In the first two archives one name is needed both as a file and as a folder, once in either
    // order. The trouble shows only after an earlier entry has been accepted.
    for (const std::string& bad :
         {Zip({{"x", "a file"}, {"x/y", "in a folder of that name"}}), Zip({{"a/b/c", ""}, {"a/b", ""}}),
          // A name that no file system takes.
          Zip({{"fine/file", "x"}, {std::string(300, 'n'), "x"}})}) {
        files.Write("pack.zip", bad);
        EXPECT_FALSE(Device::Unzip("pack.zip", "pack"));
        // The disk is asked directly because List names files only and would miss an empty folder
        // left behind.
        EXPECT_FALSE(std::filesystem::exists(data.Path() / "pack"));
    }
    ResetRunState();
}

TEST(UnzipTest, AnArchiveOfTooManyFilesIsRefusedBeforeAnyIsWritten) {
    const CapturedLog log;
    DrivePlatform platform(PlatformStorage::InMemory());
    Device::Attach(platform);
    DataFiles& files = platform.Files();
    std::vector<std::pair<std::string, std::string>> most;
    // Exactly the limit must still unpack; a single entry more is refused below. Numbered names
    // keep the entries distinct, so the count of files equals the count of entries.
    for (std::uint64_t file = 0; file < ArchiveLimits::kMostEntries; ++file) {
        most.emplace_back(Format("{}", file), "");
    }
    files.Write("pack.zip", Zip(most));
    EXPECT_TRUE(Device::Unzip("pack.zip", "pack"));
    EXPECT_EQ(files.List("pack").size(), most.size());

    files.Remove("pack");
    most.emplace_back("one more", "");
    files.Write("pack.zip", Zip(most));
    EXPECT_FALSE(Device::Unzip("pack.zip", "pack"));
    EXPECT_THAT(files.List("pack"), IsEmpty());
    ResetRunState();
}

} // namespace
} // namespace wenla
