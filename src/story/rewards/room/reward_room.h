/// Runs the reward room: it shows the trophies won, and hands over a filled achievement on arrival.
#pragma once

#include "engine/scene/component.h"
#include "story/rewards/room/i_reward_in_room.h"

namespace wenla {

class Location;
class ParticleEffect;
class RewardBox;
class RewardItemPanel;
class ScrollBackGroundWithLandScapeSupport;
class StickerPanel;
class StickerService;
class TutoPart;

class RewardRoom final : public Component {
public:
    /// One trophy. The term "trophy_" and its id describes it.
    struct RewardInRoom final : IRewardInRoom {
        /// Of its achievement.
        int id = 0;
        Ref<SceneObject> rewardInWorld;
        /// The trophy's own sprite when not set.
        Ref<Sprite> Icon;

        std::string GetDescription() const override;
        Ref<Sprite> GetIcon() const override;
        static void Describe(TypeTable<RewardInRoom>& type);
    };

    /// Where the player came in from.
    static inline Ref<Location> exitLocation;

    std::vector<RewardInRoom> rewards;
    Ref<ScrollBackGroundWithLandScapeSupport> backGroundScroll;
    /// Where the trophies were laid out; nothing reads it.
    Ref<SceneObject> rewardsParent;
    /// Stands in the place of the trophy that is being earned.
    Ref<RewardBox> Box;
    Ref<Location> homeLocation;
    Ref<Location> cityLocation;
    std::vector<Ref<TutoPart>> tutoParts;
    Ref<RewardItemPanel> rewardPanel;
    Ref<StickerPanel> stickerPanel;
    Ref<SceneObject> blockScreen;
    Ref<ParticleEffect> openParticles;

    void GoToCity() const { Leave(*cityLocation); }
    void GoToHome() const { Leave(*homeLocation); }
    void ChangeOrientation() const;
    // These two are ignored while the room is scrolling.
    void ShowRewardDescription(const IRewardInRoom& reward) const;
    void ShowReward(const IRewardInRoom& reward) const;

    static void Describe(TypeTable<RewardRoom>& type);

private:
    void OnStart() override;

    const RewardInRoom* Find(int id) const;
    void SetUpTrophy(const RewardInRoom& reward);
    void PlaceBox() const;
    void UnlockAchievement(int id);
    Routine ReceiveTrophy(const RewardInRoom* reward);
    void MoveToNextReward() const;
    void ReceiveSticker(int id);
    void UnlockStickerDebug();
    void ActivateTutor(const std::string& seqName) const;
    void ActivateBlockScreen(bool active) const { blockScreen->SetActive(active); }
    static void Leave(const Location& destination);

    Ref<StickerService> stickerService_;
};

} // namespace wenla
