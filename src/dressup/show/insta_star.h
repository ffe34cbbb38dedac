/// The show's boost: fans send hearts to a photo of each girl, and far more of them to the player's.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace wenla {

class Animator;
class ModelShow;
class ShowScores;
class Sprite;
class SpriteRenderer;
class UiImage;
class WindowsManager;

/// It is offered during the judging and a little longer. If the player took it, it plays before the winner
/// is named.
class InstaStar final : public Component {
public:
    static constexpr float pointForPlaer = 200;
    static constexpr float pointForEnemy = 100;
    /// After more wins in a row than this, a boost from behind may fail.
    static constexpr int countGarantyWin = 5;

    struct Boost {
        float playerBoostScore = 0;
        float enemyBoostScore = 0;
    };

    Ref<SceneObject> buttonInstaStar;
    /// Shown on the button once the boost is granted.
    Ref<SceneObject> donePressed;
    /// The hands at the button and in the panel, for the show that teaches the boost.
    Ref<SceneObject> pointer;
    Ref<SceneObject> pointerPressButton;
    Ref<WindowsManager> panelInstaStar;

    Ref<SceneObject> phone;
    Ref<Animator> phoneScreen;
    Ref<UiImage> playerPhotoPlace;
    Ref<UiImage> enemyPhotoPlace;
    Ref<SceneObject> fans;
    /// At least one for each of `fansSpawns`.
    std::vector<Ref<Sprite>> fansSprites;
    std::vector<Ref<SpriteRenderer>> fansSpawns;
    /// The hearts rise from this place in the world to that one on the phone.
    Ref<SceneObject> placeFunsLikee;
    Ref<SceneObject> likeePoint;

    // Seconds before the first hearts, after the player's, before the rival's and after hers.
    float delayShowChicks = 2;
    float nextDollDelay = 2;
    float delayAfterShowEnemy = 1;
    float delayEnd = 2;

    /// The boosted shows in a row that the player did not lose.
    static int CountPlayeWin();
    /// Works out both boosts, and adds them to the totals.
    static Boost ComputeInstaStar(ShowScores& scores);

    // For the show, in this order.
    void Init(ModelShow& show);
    void ShowInstaStarButton();
    void Deactivate();
    /// The last call. With `pauseForClick` the show waits until the button is pressed.
    void SuggestInstaStar(bool pauseForClick);
    bool SuggestEnded() const { return suggestComplited_; }
    void StartInstaStar();
    bool InstaStarEnded() const { return instaStarEnded_; }
    bool InstaStarEnabled() const { return needStartInstaStar_; }

    void ButtonInstaStarPressed();
    void ButtonWathcRewardPressed();
    void ButtonClosePanelInstaStar();
    /// The boost is free.
    static void WatchRewards(const Callback<>& success) { success(); }

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<InstaStar>& type);

private:
    /// Gives the shake of its rotation.
    Tween ShakeButton(float strength, float degrees, float seconds) const;
    void Grant();
    void SeatFans();
    Routine PlayBoost(Boost boost);
    Routine GatherLikes();
    Routine SendLikes(bool player, float points);
    void HideBoost();

    Ref<ModelShow> modelShow_;
    /// Those of the current show.
    Boost boost_;
    /// Chosen from `fansSprites` at the first boost.
    std::vector<Ref<Sprite>> fansInshow_;
    TaskHandle showCor_;
    bool suggestComplited_ = false;
    bool needStartInstaStar_ = false;
    bool instaStarEnded_ = false;
};

} // namespace wenla
