/*
 * Runs the device services against a recording platform whose settings and files are kept in
 * memory, so a test can see just what reached the device. Calls go in through Device or the
 * platform's own settings store, the tests drive the frames by hand with Step and RunFor, and the
 * checks then read the platform's record or the Disk. Commits, answers and downloads move with the
 * frames and not with the call, so whether a check stands before or after a Step is part of what
 * it tests.
 */
#include "engine/device/device.h"
#include "engine/device/memory_files.h"
#include "engine/device/notification_center.h"
#include "engine/device/recording_platform.h"
#include "engine/types/type_table.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <future>

namespace wenla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Disk {
    std::vector<SettingKeys> commits;
    bool full = false;
};

class DiskBackend final : public SettingsBackend {
public:
    explicit DiskBackend(Disk& disk) : disk_(disk) {}

    SettingValues Load() override { return {{"Old", 1}}; }
    // Throws before recording, so a failed commit leaves no entry in commits.
    void Store(const SettingValues&, const SettingKeys& changed) override {
        if (disk_.full) {
            throw std::runtime_error("the disk is full");
        }
        disk_.commits.push_back(changed);
    }

private:
    Disk& disk_;
};

class Resident final : public Component {
public:
    std::vector<bool> focusChanges;

protected:
    void OnFocusChanged(bool focused) override { focusChanges.push_back(focused); }
    // Writes from inside the callback, so a test can tell whether settings changed this late are
    // still committed.
    void OnPauseChanged(bool) override { Device::Settings().SetInt("Paused", 1); }
    void OnDestroyed() override { Device::Settings().SetInt("Left", 1); }
};

class DeviceTest : public EngineTest {
protected:
    DeviceTest() { Device::Attach(phone); }
    // The engine belongs to the base class, which is destroyed after phone and disk. Ending it
    // here lets its last writes find both of them alive.
    ~DeviceTest() override { engine.reset(); }

    // Declared before phone, because the backend made for phone keeps a reference to it.
    Disk disk;
    RecordingPlatform phone{{std::make_unique<DiskBackend>(disk), std::make_unique<MemoryFiles>(),
                             std::make_unique<MemoryFiles>()}};
    SettingsStore& settings = phone.Settings();
};

TEST_F(DeviceTest, AFramesWritesAreOneCommitAndSoAreThoseOfPauseAndQuit) {
    World::Create("Resident").Add<Resident>();
    settings.SetInt("Coins", 1);
    settings.SetText("Name", "Wenla");
    settings.Delete("Old");
    EXPECT_THAT(disk.commits, IsEmpty());
    Step();
    settings.SetInt("Coins", 1); // No change.
    Step();
    // Neither of these is followed by a Step: pausing and ending the engine each have to commit
    // what their own callbacks wrote.
    engine->SetPaused(true);
    engine.reset();

    EXPECT_THAT(disk.commits,
                ElementsAre(SettingKeys{"Coins", "Name", "Old"}, SettingKeys{"Paused"}, SettingKeys{"Left"}));
    EXPECT_EQ(settings.GetFloat("Coins", 0.5f), 0.5f) << "a value of another kind reads as absent";
}

TEST_F(DeviceTest, AFailedCommitIsLoggedOnceAndTriedAgainWithWhatCameSince) {
    disk.full = true;
    settings.SetInt("Coins", 1);
    RunFor(5);
    // Old came from Load and Coins is still uncommitted, so the next successful try has to carry
    // both keys, though neither has a value any more.
    settings.DeleteAll();
    EXPECT_EQ(log.Count("the disk is full"), 1);

    disk.full = false;
    RunFor(1.1f);
    EXPECT_THAT(disk.commits, ElementsAre(SettingKeys{"Coins", "Old"}));
}

TEST_F(DeviceTest, NotificationsOutlastTheRunAndFireWhenDue) {
    NotificationCenter& center = Device::Notifications();
    center.Schedule({.title = "Soon", .fireTime = time.utc.AddSeconds(1)});
    const int later = center.Schedule({.title = "Later", .fireTime = time.utc.AddDays(1)});
    const int cancelled = center.Schedule({.title = "Never", .fireTime = time.utc});
    center.Cancel(cancelled);
    RunFor(2);
    ASSERT_EQ(phone.record.notificationsShown.size(), 1u);
    EXPECT_EQ(phone.record.notificationsShown[0].title, "Soon");

    // A second center over the same platform stands in for the next run. It reads back what the
    // first one stored, without the notification already shown or the cancelled one.
    NotificationCenter nextRun(phone);
    ASSERT_EQ(nextRun.Pending().size(), 1u);
    EXPECT_EQ(nextRun.Pending()[0].id, later);
    EXPECT_EQ(nextRun.Pending()[0].fireTime, center.Pending()[0].fireTime);
    // Ids are not used again, even when the highest one belonged to a cancelled notification.
    EXPECT_GT(nextRun.Schedule({}), cancelled);

    // JSON that breaks off in the middle reads as no notifications at all, not as a failure.
    phone.Files().Write("notifications.json", R"({"lastId": 3, "pending": [7)");
    EXPECT_THAT(NotificationCenter(phone).Pending(), IsEmpty());
}

TEST_F(DeviceTest, AFileMadeLaterIsWaitedForByWhoeverAsksAndWrittenInTurn) {
    std::promise<void> opened;
    const std::shared_future<void> gate = opened.get_future().share();
    // The maker has to run off the test's thread: the gate is opened further down, so waiting for
    // it on this thread would never end.
    Device::WriteWhenMade("Pictures/a", [gate] {
        gate.wait();
        return std::string("first");
    });
    Device::WriteWhenMade("Pictures/a", [] { return std::string("second"); });
    Device::WriteWhenMade("b", [] { return std::string("old"); });
    Device::Files().Write("b", "new");
    Device::Files().Write("c", "plain");
    Step(3);
    // phone.Files() looks straight at the platform, whereas Device::Files() waits for writes on
    // their way. Reading through the latter here would block on the closed gate.
    EXPECT_FALSE(phone.Files().Exists("Pictures/a")) << "nothing passes a file still being made";
    EXPECT_EQ(phone.Files().Read("b"), "new");

    // Must come before List and Read, which wait until both writes to the file are done.
    opened.set_value();
    EXPECT_THAT(Device::Files().List("Pictures"), ElementsAre("Pictures/a"));
    EXPECT_EQ(Device::Files().Read("Pictures/a"), "second");

    Device::WriteWhenMade("d", [] { return std::string("made"); });
    engine.reset();
    EXPECT_EQ(phone.Files().Read("d"), "made") << "quitting writes what is on its way";
}

TEST_F(DeviceTest, AnswersComeOnALaterFrame) {
    Resident& resident = World::Create("Resident").Add<Resident>();
    std::vector<ShareResult> results;
    Device::Share({.text = "Look!"}, [&](ShareResult result) { results.push_back(result); });
    Device::RequestPermission("android.permission.POST_NOTIFICATIONS");
    EXPECT_THAT(results, IsEmpty());

    Step(3);
    EXPECT_THAT(results, ElementsAre(ShareResult::Shared));
    // Two requests made in the same frame cost one loss and one return of focus.
    EXPECT_THAT(resident.focusChanges, ElementsAre(false, true));
    EXPECT_TRUE(Device::HasPermission("android.permission.POST_NOTIFICATIONS"));
    EXPECT_FALSE(Device::HasPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
}

TEST_F(DeviceTest, OnlyOutsideAddressesAreOpened) {
    // Refused are an empty link, a local file, a script, text that looks like a command option,
    // and an address with a line break in it.
    for (const char* link : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://a\nb"}) {
        EXPECT_FALSE(Device::OpenLink(link)) << link;
    }
    EXPECT_TRUE(Device::OpenLink("market://details?id=org.example.wenla"));
    EXPECT_EQ(phone.record.links.size(), 1u);
    EXPECT_FALSE(Device::SaveToGallery("../picture.png", "x"));
}

TEST_F(DeviceTest, ASimulatedDownloadTakesFramesAndEndsWithTheNetwork) {
    phone.network.bytesPerFrame = 4;
    phone.network.Serve("https://example.org/a", "0123456789");
    const HttpHandle whole = Device::Http().Get("https://example.org/a");
    // Four bytes arrive each frame, so the first download stands at 4 of 10, then 8, and is whole
    // on its third frame. The second one starts a frame later and has at most 8 bytes when the
    // network goes, so it is still open and ends with an error.
    Step();
    EXPECT_FLOAT_EQ(whole->Progress(), 0.4f);
    const HttpHandle cut = Device::Http().Get("https://example.org/a");
    Step(2);
    EXPECT_EQ(whole->Body(), "0123456789");

    phone.facts.online = false;
    Step();
    EXPECT_EQ(cut->Error(), kHttpCannotConnect);
}

} // namespace
} // namespace wenla
