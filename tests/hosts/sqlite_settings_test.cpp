/*
 * Tries to make the settings store lose or mix up progress by killing its process, damaging its
 * files, taking away rights and filling the disk. Progress is written in numbered rounds, one
 * commit each, with the number repeated in every value, so that a half-written commit shows as a
 * mixture. `Launch` opens the same folder again as a restarted game would. A launch on a sound
 * store also copies it to `settings.good.db`, so after rounds 1 and 2 the store holds 2 and the
 * copy holds 1, which many checks rely on.
 */
#include "engine/core/random.h"
#include "hosts/common/folder_files.h"
#include "hosts/native/folders.h"
#include "support/captured_log.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace wenla {
namespace {
namespace fs = std::filesystem;

constexpr int kKeys = 40;

/// While it lives no file can grow beyond `bytes`, which to a writer is a full disk.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write just fails, so it must be ignored before the limit is set and restored
    // only after the limit is lifted.
    explicit FullDisk(rlim_t bytes) : formerHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &former_);
        // Only the soft limit is lowered. A process without privileges could not raise the hard
        // one again, and the destructor would be unable to undo it.
        const rlimit limit{bytes, former_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &former_);
        std::signal(SIGXFSZ, formerHandler_);
    }

private:
    void (*formerHandler_)(int);
    rlimit former_{};
};

/// Runs `play` as a user whom rights bind: as root, in a child process that has become nobody and been given
/// `folder`. A failure in the child fails the test.
void WhereRightsBind(const fs::path& folder, const std::function<void()>& play) {
    // Root passes the permission checks that these plays depend on, so only root needs the detour
    // through a child.
    if (geteuid() != 0) {
        play();
        return;
    }
    constexpr uid_t kNobody = 65534;
    const pid_t child = fork();
    if (child == 0) {
        bool given = chown(folder.c_str(), kNobody, kNobody) == 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            given = given && lchown(entry.path().c_str(), kNobody, kNobody) == 0;
        }
        // The group goes first, because after `setuid` the process no longer has the right to
        // change it.
        if (!given || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
            _exit(2);
        }
        play();
        // `_exit` ends the child without running destructors or exit handlers, so its copy of the
        // fixture is not torn down while the parent still uses the real one. The exit status is
        // how the parent learns of a failure: 1 for the play, 2 for the preparation.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the play as nobody failed: " << status;
}

class SqliteSettingsTest : public testing::Test {
protected:
    SettingsStore Launch() {
        return SettingsStore(
            std::make_unique<SqliteSettings>(folder.Path(), SqliteSettings::Survives::Crash));
    }

    /// One commit, over many of the file's pages.
    static bool WriteRound(SettingsStore& store, int round) {
        store.SetInt("Round", round);
        for (int key = 0; key < kKeys; ++key) {
            store.SetText(Format("Key{}", key), Format("{:<700}", round));
        }
        return store.Commit();
    }

    /// The round of which the store holds all; -1 when it holds a mixture.
    static int RoundIn(const SettingsStore& store) {
        const int round = store.GetInt("Round");
        for (int key = 0; key < kKeys; ++key) {
            if (ParseInt(store.GetText(Format("Key{}", key), "0")) != round) {
                return -1;
            }
        }
        return round;
    }

    void PlayRound(int round) {
        SettingsStore store = Launch();
        ASSERT_TRUE(WriteRound(store, round));
    }

    /// The names in the folder, and each file's bytes.
    std::map<std::string, std::optional<std::string>> Contents() const {
        std::map<std::string, std::optional<std::string>> contents;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            contents[name] = entry.is_regular_file() ? files.Read(name) : std::nullopt;
        }
        return contents;
    }

    std::string Unkept() const {
        return Format("Progress cannot be kept until the folder {} is mended", folder.Path().string());
    }

    CapturedLog log;
    TemporaryFolder folder;
    // Must stay below `folder`, whose path it needs when it is constructed.
    FolderFiles files{folder.Path()};
};

TEST_F(SqliteSettingsTest, ValuesKeepTheirKindAndTheirEveryByte) {
    // Values that a careless store would change: a whole float or digits that could return as an
    // integer, an empty key, a key that is SQL, and a text with a zero byte inside. The length 4
    // is given because the literal would otherwise end at that zero; in UTF-8 the ñ takes two
    // bytes.
    const SettingValues values = {{"int", -2'147'483'647},
                                  {"whole float", 1.0f},
                                  {"float", 0.1f},
                                  {"digits", "007"},
                                  {"", ""},
                                  {"'; DROP TABLE settings; --", std::string("ñ\0!", 4)}};
    {
        SettingsStore store = Launch();
        // Committed before the deletion, so that `DeleteAll` has to remove something that is
        // already in the file.
        store.SetInt("gone", 1);
        store.Commit();
        store.DeleteAll();
        for (const auto& [key, value] : values) {
            store.Set(key, value);
        }
        store.Commit();
    }
    EXPECT_EQ(Launch().All(), values);
}

TEST_F(SqliteSettingsTest, KilledAtAnyMomentItHoldsEachCommitWholeOrNotAtAll) {
    RandomStream random;
    for (int life = 0; life < 60; ++life) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0) {
            SettingsStore store = Launch();
            // A round is written to the pipe only after its commit has succeeded, so every number
            // the parent reads is a promise that the store must keep.
            for (int round = RoundIn(store) + 1;
                 WriteRound(store, round) && write(pipeEnds[1], &round, sizeof round) > 0; ++round) {
            }
            _exit(1);
        }
        // Without this the parent itself would hold the pipe open, and the draining loop below
        // would never see its end.
        close(pipeEnds[1]);
        int promised = 0;
        // Every third dies early, while it launches; the others in the stream of commits.
        if (life % 3 != 0) {
            ASSERT_GT(read(pipeEnds[0], &promised, sizeof promised), 0);
        }
        usleep(static_cast<useconds_t>(random.Int(0, 4000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Takes the rounds announced up to the kill and leaves the last of them in `promised`.
        while (read(pipeEnds[0], &promised, sizeof promised) > 0) {
        }
        close(pipeEnds[0]);

        // The round may be higher than promised when the kill fell between a commit and its
        // announcement. A mixture gives -1 and fails, as `promised` is at least 0.
        ASSERT_GE(RoundIn(Launch()), promised) << "in life " << life;
    }
    EXPECT_EQ(log.Count("damaged"), 0);
}

TEST_F(SqliteSettingsTest, ADamagedStoreIsSetAsideAndTheLastGoodLaunchGoesOn) {
    PlayRound(1);
    PlayRound(2); // Its launch copies round 1.
    const std::string sound = *files.Read("settings.db");
    const std::string goodCopy = *files.Read("settings.good.db");
    // From nothing at all, through files cut short at several places, to one of full length whose
    // fourth block of 4096 bytes is overwritten.
    const std::string damages[] = {"",
                                   "no database at all",
                                   sound.substr(0, 60),
                                   sound.substr(0, sound.size() / 2),
                                   sound.substr(0, sound.size() - 100),
                                   std::string(sound).replace(3 * 4096, 4096, 4096, '\x5A')};
    int number = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++number);
        // Both files are put back for each damage, as the launch before has changed them. The
        // files set aside stay, which is why their number rises with each turn.
        files.Write("settings.db", damaged);
        files.Write("settings.good.db", goodCopy);
        {
            SettingsStore store = Launch();
            EXPECT_EQ(RoundIn(store), 1);
            EXPECT_TRUE(WriteRound(store, 3));
        }
        // Round 3 was written after the recovery, so the replaced store must be one that lasts and
        // not just a copy in memory.
        EXPECT_EQ(RoundIn(Launch()), 3);
        EXPECT_TRUE(files.Read(Format("settings.damaged-{}.db", number)) == damaged);
    }

    files.Write("settings.db", "garbage");
    files.Write("settings.good.db", "more garbage");
    EXPECT_TRUE(Launch().All().empty());
}

// Each of these keeps SQLite from opening the store, though the copy may be whole. What the store holds may
// be a perfectly good save, so nothing is written over it, and the player is told that nothing is kept.
TEST_F(SqliteSettingsTest, AStoreThatCannotBeOpenedIsLeftAsItIsAndTheGameGoesOnInMemory) {
    // `spoil` makes the store impossible to open and `mend` undoes exactly that. `roundInMemory`
    // is what the game then plays with: 1 where the good copy can still be read, 0 where the whole
    // folder is closed.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        std::function<void(const fs::path&)> mend;
        int roundInMemory;
    };
    const auto store = [](const fs::path& data) { return data / "settings.db"; };
    const Case cases[] = {
        {"a folder in its place",
         [&](const fs::path& data) {
             fs::rename(store(data), data / "kept");
             // The folder is not empty, so neither a plain remove nor a rename over it could clear
             // it away.
             fs::create_directories(store(data) / "inside");
         },
         [&](const fs::path& data) {
             fs::remove_all(store(data));
             fs::rename(data / "kept", store(data));
         },
         1},
        {"a pipe in its place",
         [&](const fs::path& data) {
             fs::rename(store(data), data / "kept");
             // Opening a pipe for reading normally waits for a writer, so a launch that simply
             // opened this path could hang.
             ASSERT_EQ(mkfifo(store(data).c_str(), 0600), 0);
         },
         [&](const fs::path& data) {
             fs::remove(store(data));
             fs::rename(data / "kept", store(data));
         },
         1},
        {"a folder in its journal's place",
         [](const fs::path& data) { fs::create_directory(data / "settings.db-journal"); },
         [](const fs::path& data) { fs::remove(data / "settings.db-journal"); }, 1},
        {"a pipe in its journal's place",
         [](const fs::path& data) { ASSERT_EQ(mkfifo((data / "settings.db-journal").c_str(), 0600), 0); },
         [](const fs::path& data) { fs::remove(data / "settings.db-journal"); }, 1},
        {"no right to read it", [&](const fs::path& data) { fs::permissions(store(data), fs::perms::none); },
         [&](const fs::path& data) {
             fs::permissions(store(data), fs::perms::owner_read | fs::perms::owner_write);
         },
         1},
        {"no rights to its folder", [](const fs::path& data) { fs::permissions(data, fs::perms::none); },
         [](const fs::path& data) { fs::permissions(data, fs::perms::owner_all); }, 0},
    };
    for (const Case& spoilt : cases) {
        SCOPED_TRACE(spoilt.what);
        // The folder is made anew for each case. Under root the child before has given it to
        // another user, and the cases must not see each other's files.
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
        PlayRound(1);
        PlayRound(2); // Its launch copies round 1.
        const auto before = Contents();
        WhereRightsBind(folder.Path(), [&] {
            const CapturedLog inMemory;
            spoilt.spoil(folder.Path());
            // The second launch shows that the first left the obstacle as it was. Each launch has
            // two failing commits but may log the warning once, hence the count of 2.
            for (int launch = 0; launch < 2; ++launch) {
                SettingsStore store = Launch();
                EXPECT_EQ(RoundIn(store), spoilt.roundInMemory);
                EXPECT_EQ(store.UnusableFolder(), folder.Path().string());
                EXPECT_FALSE(WriteRound(store, 3));
                EXPECT_EQ(RoundIn(store), 3) << "the game goes on with what it wrote";
                EXPECT_FALSE(store.Commit());
            }
            EXPECT_EQ(inMemory.Count(Unkept()), 2) << "once a launch";
            EXPECT_EQ(inMemory.Count("could not be saved"), 0);
            spoilt.mend(folder.Path());
            // Equal to the listing taken before the spoiling, so nothing was changed, added or set
            // aside. Round 3 lived in memory alone, and the store still holds round 2.
            EXPECT_EQ(Contents(), before);
            EXPECT_EQ(RoundIn(Launch()), 2);
        });
    }
}

TEST_F(SqliteSettingsTest, ADamagedStoreWhoseCopyCannotBeReadNeverReplacesTheCopy) {
    PlayRound(1);
    PlayRound(2);
    WhereRightsBind(folder.Path(), [&] {
        files.Write("settings.db", "garbage");
        // Now the store is garbage and the copy exists but cannot be read. Starting afresh on disk
        // would let a later launch copy the new store over the last good one, so both files must
        // stay.
        fs::permissions(folder.Path() / "settings.good.db", fs::perms::none);
        for (int launch = 0; launch < 2; ++launch) {
            SettingsStore store = Launch();
            EXPECT_TRUE(store.All().empty());
            EXPECT_EQ(store.UnusableFolder(), folder.Path().string());
            EXPECT_FALSE(WriteRound(store, 3));
        }
        EXPECT_EQ(log.Count(Unkept()), 2);
        EXPECT_TRUE(files.Read("settings.db") == "garbage");
        fs::permissions(folder.Path() / "settings.good.db", fs::perms::owner_read | fs::perms::owner_write);
        // With the rights back, the next launch does the usual recovery: the garbage is set aside
        // and the copy's round 1 goes on.
        EXPECT_EQ(RoundIn(Launch()), 1);
        EXPECT_EQ(files.Read("settings.damaged-1.db"), "garbage");
    });
}

TEST_F(SqliteSettingsTest, AFullDiskLosesNothing) {
    PlayRound(1);
    PlayRound(2);
    // With 0 no file can grow at all. With 20,000 bytes a write may begin but the round's 28,000
    // do not fit, so the failure comes in the middle.
    for (const rlim_t room : {0, 20'000}) {
        // Declared before the store, so the disk is still full when the store is destroyed and
        // closing it cannot slip the round in.
        const FullDisk full(room);
        SettingsStore store = Launch();
        EXPECT_EQ(RoundIn(store), 2);
        EXPECT_FALSE(WriteRound(store, 3));
        EXPECT_EQ(RoundIn(store), 3) << "the game goes on with what it wrote";
        EXPECT_FALSE(store.Commit());
        EXPECT_FALSE(store.Commit());
        EXPECT_TRUE(store.IsUnkept()) << "the player is to be told";
        EXPECT_EQ(store.Folder(), folder.Path().string());
    }
    {
        // The worst case: damaged, and no room to mend it until later.
        files.Write("settings.db", "garbage");
        // Optional, so that room can come and go while the same store lives.
        std::optional<FullDisk> full(0);
        SettingsStore store = Launch();
        // The launches above held a sound round 2 but had no room to copy it, so the copy still
        // holds round 1.
        EXPECT_EQ(RoundIn(store), 1) << "a copy that failed left the one before";
        EXPECT_FALSE(WriteRound(store, 4));
        full.reset();
        // Nothing is set anew here. The values of the failed commit must still be waiting and go
        // in with this one.
        EXPECT_TRUE(store.Commit());
        full.emplace(0);
        EXPECT_FALSE(WriteRound(store, 5));
        full.reset();
        EXPECT_TRUE(store.Commit());
    }
    EXPECT_EQ(RoundIn(Launch()), 5);
    EXPECT_EQ(files.Read("settings.damaged-1.db"), "garbage");
}

TEST_F(SqliteSettingsTest, AFileThatCannotBeWrittenWholeKeepsItsOldContents) {
    files.Write("Photos/doll", "old");
    {
        const FullDisk full(10);
        EXPECT_FALSE(files.Write("Photos/doll", std::string(100, 'x')));
    }
    EXPECT_EQ(files.Read("Photos/doll"), "old");
    // One file in the folder means that the failed write left no partial file beside the old one.
    EXPECT_EQ(files.List("Photos").size(), 1u);
}

} // namespace
} // namespace wenla
