/*
 * Follows a notice that tells the player when settings cannot be written. A disk that the test can
 * declare full stands behind the phone's settings store; letting frames run makes the store commit
 * and try again, and after repeated failures the notice opens its window. The tests look at the
 * window, its message and what the disk holds.
 */
#include "engine/device/device.h"
#include "engine/device/memory_files.h"
#include "engine/device/recording_platform.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/save/unkept_save_notice.h"
#include "shell/shell_test.h"
#include "shell/windows/popup_panel.h"

namespace wenla {

namespace {

struct Disk {
    SettingValues kept;
    bool full = false;
    std::string folder = "/phone/wenla";
};

/// Keeps what reaches it, and refuses every write while it is full.
class DiskBackend final : public SettingsBackend {
public:
    // Holds a reference only: the test keeps the Disk, changes it while the backend is in use, and
    // must let it live longer.
    explicit DiskBackend(Disk& disk) : disk_(disk) {}

    SettingValues Load() override { return disk_.kept; }
    void Store(const SettingValues& all, const SettingKeys& changed) override {
        // Refuses before touching anything, so a failed write leaves kept as it was.
        if (disk_.full) {
            throw std::runtime_error("the disk is full");
        }
        // A changed key that is no longer among all the values has been deleted, so it is erased
        // here too, as happens to Sticker_1.
        for (const std::string& key : changed) {
            if (const auto found = all.find(key); found != all.end()) {
                disk_.kept.insert_or_assign(key, found->second);
            } else {
                disk_.kept.erase(key);
            }
        }
    }
    std::string Folder() const override { return disk_.folder; }

private:
    Disk& disk_;
};

class UnkeptSaveNoticeTest : public ShellTest {
protected:
    UnkeptSaveNoticeTest() {
        Device::Attach(phone);
        store.AddYaml("save.yaml", "Table: {asset: TermTable, address: Terms/save, terms: {Unkept: {en: "
                                   "'Mend %folder'}, Full: {en: 'No room'}}}");
        LoadObjects(R"(
- name: SaveNotice
  layer: UI
  Canvas: {}
  UnkeptSaveNotice: {window: ./UnkeptSave, message: Unkept, messageWithoutFolder: Full}
  children:
    - name: UnkeptSave
      active: false
      PopupPanel: {TextBox: ./Panel/Message}
      children: [{name: DimScreen}, {name: Panel, children: [{name: Message, UiText: {}}]}])");
    }
    // The engine belongs to a base class, which is destroyed after this class's members. Ending it
    // here keeps it from outliving phone and disk.
    ~UnkeptSaveNoticeTest() override { engine.reset(); }

    static bool Told() { return Named("UnkeptSave").IsActive(); }

    /// After a failed commit the store tries again a second later.
    void RunRetries(int times) { Step(kFramesPerRetry * times); }

    static constexpr int kFramesPerRetry = 61;

    // The order of these members counts: disk comes before phone, whose backend refers to it, and
    // settings comes last because it refers into phone.
    Disk disk{.kept = {{"CountGold", 1500}, {"Sticker_1", 1}}};
    RecordingPlatform phone{{std::make_unique<DiskBackend>(disk), std::make_unique<MemoryFiles>(),
                             std::make_unique<MemoryFiles>()}};
    SettingsStore& settings = phone.Settings();
};

TEST_F(UnkeptSaveNoticeTest, ASaveThatKeepsFailingIsToldAndTheFirstCommitThatWorksCarriesAllThatWasPlayed) {
    disk.full = true;
    settings.SetInt("CountGold", 1600);
    settings.SetText("StoryProgress", "chapter 2");
    Step();
    // The first commit failed in the Step above and this retry is the second failure; the window
    // is expected after the third.
    RunRetries(1);
    EXPECT_FALSE(Told()) << "a commit or two may fail for a moment";
    settings.Delete("Sticker_1");
    RunRetries(1);
    Step();
    ASSERT_TRUE(Told());
    EXPECT_EQ(On<UiText>("Message").Text(), "Mend /phone/wenla");
    // Three failures leave a single log line.
    EXPECT_EQ(log.Count("The settings could not be saved, and will be tried again"), 1);
    EXPECT_EQ(disk.kept, (SettingValues{{"CountGold", 1500}, {"Sticker_1", 1}}))
        << "the disk holds what it held";

    On<PopupPanel>("UnkeptSave").PressYesButton();
    RunRetries(3);
    EXPECT_FALSE(Told()) << "told once while it lasts";

    disk.full = false;
    settings.SetInt("Sticker_2", 1);
    RunRetries(1);
    // One commit brings over everything since the first failure: the new gold, the story's
    // progress, the removal of Sticker_1 and the new Sticker_2.
    EXPECT_EQ(disk.kept,
              (SettingValues{{"CountGold", 1600}, {"StoryProgress", "chapter 2"}, {"Sticker_2", 1}}));
    EXPECT_FALSE(settings.IsUnkept());

    disk.full = true;
    settings.SetInt("CountGold", 1700);
    Step();
    // The commit that worked has let the notice start afresh, so one failed Step and two retries
    // bring the window back.
    RunRetries(2);
    Step();
    EXPECT_TRUE(Told()) << "a save that stops again is told again";
}

TEST_F(UnkeptSaveNoticeTest, ASaveWithNoFolderToNameIsToldWithoutOne) {
    disk.full = true;
    // With no folder to put in place of %folder, the notice takes its other message, the term
    // Full.
    disk.folder.clear();
    settings.SetInt("CountGold", 1600);
    Step();
    RunRetries(2);
    Step();
    ASSERT_TRUE(Told());
    EXPECT_EQ(On<UiText>("Message").Text(), "No room");
}

} // namespace

} // namespace wenla
