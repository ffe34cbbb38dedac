/// The menu's window of seven boxes. Today's gives the day's coins and, while one is missing, a sticker.
#pragma once

#include "frame/dailyevents/daily_event.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

namespace Zuno_common::Vexa::Mechanics::Coin {
class CoinsStream;
}
using Zuno_common::Vexa::Mechanics::Coin::CoinsStream;

class DailyRewardBox;
class ShowCollectionItemPanel;
class StickerService;
class StickersPack;
class UiImage;

/// Its boxes are set up as it starts, so it must stay inactive until `dailyEvent` has been set.
class DailyRewardPanel final : public WindowsManager {
public:
    /// One for each day of the schedule.
    std::vector<Ref<DailyRewardBox>> dailyRewards;
    /// Hidden once the box is open.
    Ref<UiImage> blackScreen;
    /// Shown while the developers' test reward is on.
    Ref<SceneObject> DebugPlace;
    Ref<StickersPack> stickersPack;
    Ref<ShowCollectionItemPanel> showItemPanel;
    Ref<CoinsStream> coinsStream;
    /// Where the coins fly to.
    Ref<SceneObject> goldCounter;

    DailyEvent dailyEvent;
    /// The sticker has been put away.
    Event<> DailyRewardShowEnd;

    void Init(DailyEvent event) { dailyEvent = std::move(event); }

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<DailyRewardPanel>& type);

private:
    void Construct(StickerService& stickerService);
    void OnStart() override;

    void LoadRewards();
    void InitRewardBoxes();
    void PressButtonOpen(DailyRewardBox& box);
    void GiveReward();
    /// `result` says nothing yet: every box gives its reward.
    void AfterRewardRecieve(bool result);
    void GiveCollectionItem();
    void PayCoins();
    void FinishDailyReward();
    void CloseLater() { ShowWindow(false, {}, true, {}); }

    Ref<DailyRewardBox> chosenBox_;
    Ref<StickerService> stickerService_;
};

} // namespace wenla
