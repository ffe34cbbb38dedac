/*
 * Plays the daily reward as a chain of callbacks. Starting the window marks the boxes of earlier
 * days as open and arms today's; pressing that one opens it, and then come the fanfare, a sticker
 * if the service unlocks one, the coins and the closing. Each step starts the next, so a callback
 * that is dropped leaves the window open. chosenBox_ is set during the start and read later,
 * because the sticker and the coins both set off from its position.
 */
#include "story/rewards/daily/daily_reward_panel.h"

#include "engine/content/catalogue.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "frame/coins/coins_stream.h"
#include "frame/dailyevents/daily_events_data.h"
#include "shell/coins/gold_counter.h"
#include "shell/dev/debug_modules.h"
#include "shell/sound/sfx.h"
#include "story/rewards/daily/daily_reward_box.h"
#include "story/rewards/daily/show_collection_item_panel.h"
#include "story/rewards/sticker_service.h"
#include "story/rewards/stickers_pack.h"

namespace wenla {

namespace {

constexpr float kSecondsBeforeClosing = 1;
constexpr int kTestCoins = 1000;
constexpr int kTestDay = 1;

} // namespace

void DailyRewardPanel::Describe(TypeTable<DailyRewardPanel>& type) {
    type.Base<WindowsManager>()
        .Required("dailyRewards", &DailyRewardPanel::dailyRewards)
        .Required("blackScreen", &DailyRewardPanel::blackScreen)
        .Field("DebugPlace", &DailyRewardPanel::DebugPlace)
        .Required("stickersPack", &DailyRewardPanel::stickersPack)
        .Required("showItemPanel", &DailyRewardPanel::showItemPanel)
        .Required("coinsStream", &DailyRewardPanel::coinsStream)
        .Required("goldCounter", &DailyRewardPanel::goldCounter)
        .Inject(&DailyRewardPanel::Construct);
}

void DailyRewardPanel::Validate(ContentCheck& check) const {
    WindowsManager::Validate(check);
    const int days = Count(DailyEventsData().DailyRewardList());
    // Boxes are looked up by day number, so a shorter list would have no box for the last days.
    check.Expect(Count(dailyRewards) == days, "needs a box for each of the {} days", days);
    check.Expect(!Owner().IsActive(), "must start inactive");
}

void DailyRewardPanel::Construct(StickerService& stickerService) {
    stickerService_ = stickerService;
}

void DailyRewardPanel::OnStart() {
    LoadRewards();
    // So that the sticker's picture is there by the time the box is open.
    if (!stickerService_->AllStickersAvailable()) {
        Catalogue::Download(stickersPack->stickers.front().image);
    }
}

void DailyRewardPanel::LoadRewards() {
    if (DebugModules::DailyEventDebug()) {
        // The test reward replaces whatever Init stored, so this has to come before the boxes are
        // set up from dailyEvent.
        dailyEvent = {DailyEventId::DailyReward, kTestCoins, kTestDay};
        if (DebugPlace) {
            DebugPlace->SetActive(true);
        }
    }
    InitRewardBoxes();
}

void DailyRewardPanel::InitRewardBoxes() {
    // Counts from 0 and must be below the number of boxes, or at() throws. With 2, boxes 0 and 1
    // are opened, box 2 becomes ready and the later ones are left as they are.
    const int today = dailyEvent.DaysExpiration();
    const int collected = DebugModules::DailyEventDebug() ? 0 : today;
    for (int day = 0; day < collected; ++day) {
        dailyRewards.at(day)->Init(DailyRewardBox::State::Open);
    }
    chosenBox_ = dailyRewards.at(today);
    chosenBox_->Init(DailyRewardBox::State::ReadyToOpen, {*this, &DailyRewardPanel::PressButtonOpen});
}

void DailyRewardPanel::PressButtonOpen(DailyRewardBox& box) {
    box.OpenBox({*this, &DailyRewardPanel::GiveReward});
}

void DailyRewardPanel::GiveReward() {
    Sfx::Play(SoundManager::SharedSounds::fanfare_1);
    AfterRewardRecieve(true);
}

void DailyRewardPanel::AfterRewardRecieve(bool) {
    blackScreen->Owner().SetActive(false);
    GiveCollectionItem();
}

// Both branches end in PayCoins, once: at once without a sticker, otherwise after the player has
// put the sticker away.
void DailyRewardPanel::GiveCollectionItem() {
    const std::optional<int> sticker = stickerService_->TryToUnlockSticker();
    if (!sticker) {
        PayCoins();
        return;
    }
    const auto payAfterwards = [this] {
        DailyRewardShowEnd.Raise();
        PayCoins();
    };
    showItemPanel->ShowCollectionItem(stickersPack->WithId(*sticker).image, chosenBox_->Position(),
                                      {*this, payAfterwards});
}

void DailyRewardPanel::PayCoins() {
    // The coins are credited before they fly, so the amount does not depend on the animation. The
    // closing does: it waits for the stream to finish.
    GoldCounter::Inst().AddCoins(dailyEvent.Count());
    coinsStream->Play(chosenBox_->Position(), goldCounter->Position(),
                      {*this, &DailyRewardPanel::FinishDailyReward});
}

void DailyRewardPanel::FinishDailyReward() {
    CallAfter(kSecondsBeforeClosing, [this] { CloseLater(); });
}

} // namespace wenla
