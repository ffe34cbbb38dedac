#include "engine/core/random.h"
#include "hosts/common/folder_files.h"
#include "hosts/native/folders.h"
#include "support/captured_log.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace wenla {
namespace {

constexpr int kKeys = 40;

/// While it lives no file can grow beyond `bytes`, which to a writer is a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : formerHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &former_);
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

    CapturedLog log;
    TemporaryFolder folder;
    FolderFiles files{folder.Path()};
};

TEST_F(SqliteSettingsTest, ValuesKeepTheirKindAndTheirEveryByte) {
    const SettingValues values = {{"int", -2'147'483'647},
                                  {"whole float", 1.0f},
                                  {"float", 0.1f},
                                  {"digits", "007"},
                                  {"", ""},
                                  {"'; DROP TABLE settings; --", std::string("ñ\0!", 4)}};
    {
        SettingsStore store = Launch();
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
            for (int round = RoundIn(store) + 1;
                 WriteRound(store, round) && write(pipeEnds[1], &round, sizeof round) > 0; ++round) {
            }
            _exit(1);
        }
        close(pipeEnds[1]);
        int promised = 0;
        // Every third dies early, while it launches; the others in the stream of commits.
        if (life % 3 != 0) {
            ASSERT_GT(read(pipeEnds[0], &promised, sizeof promised), 0);
        }
        usleep(static_cast<useconds_t>(random.Int(0, 4000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(pipeEnds[0], &promised, sizeof promised) > 0) {
        }
        close(pipeEnds[0]);

        ASSERT_GE(RoundIn(Launch()), promised) << "in life " << life;
    }
    EXPECT_EQ(log.Count("damaged"), 0);
}

TEST_F(SqliteSettingsTest, ADamagedStoreIsSetAsideAndTheLastGoodLaunchGoesOn) {
    PlayRound(1);
    PlayRound(2); // Its launch copies round 1.
    const std::string sound = *files.Read("settings.db");
    const std::string goodCopy = *files.Read("settings.good.db");
    const std::string damages[] = {"",
                                   "no database at all",
                                   sound.substr(0, 60),
                                   sound.substr(0, sound.size() / 2),
                                   sound.substr(0, sound.size() - 100),
                                   std::string(sound).replace(3 * 4096, 4096, 4096, '\x5A')};
    int number = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++number);
        files.Write("settings.db", damaged);
        files.Write("settings.good.db", goodCopy);
        {
            SettingsStore store = Launch();
            EXPECT_EQ(RoundIn(store), 1);
            EXPECT_TRUE(WriteRound(store, 3));
        }
        EXPECT_EQ(RoundIn(Launch()), 3);
        EXPECT_TRUE(files.Read(Format("settings.damaged-{}.db", number)) == damaged);
    }

    files.Write("settings.db", "garbage");
    files.Write("settings.good.db", "more garbage");
    EXPECT_TRUE(Launch().All().empty());
}

TEST_F(SqliteSettingsTest, AFullDiskLosesNothing) {
    PlayRound(1);
    PlayRound(2);
    for (const rlim_t room : {0, 20'000}) {
        const FullDisk full(room);
        SettingsStore store = Launch();
        EXPECT_EQ(RoundIn(store), 2);
        EXPECT_FALSE(WriteRound(store, 3));
        EXPECT_EQ(RoundIn(store), 3) << "the game goes on with what it wrote";
    }
    {
        // The worst case: damaged, and no room to mend it until later.
        files.Write("settings.db", "garbage");
        std::optional<FullDisk> full(0);
        SettingsStore store = Launch();
        EXPECT_EQ(RoundIn(store), 1) << "a copy that failed left the one before";
        EXPECT_FALSE(WriteRound(store, 4));
        full.reset();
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
    EXPECT_EQ(files.List("Photos").size(), 1u);
}

} // namespace
} // namespace wenla
