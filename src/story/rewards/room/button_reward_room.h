/// The button that shows how full the current achievement is, and leads to the reward room.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;
class Location;
class UiImage;
class UiText;

/// It hides itself until the story has begun the achievements, and again when they are over.
class ButtonRewardRoom final : public Component {
public:
    // What a click came to.
    static constexpr int kDownloadFailed = -1;
    static constexpr int kDownloading = 0;
    static constexpr int kOnTheWay = 1;

    Ref<Location> locationToTravel;
    Ref<UiImage> progressBar;
    // These three call for attention once the achievement is filled.
    Ref<SceneObject> colorStar;
    Ref<UiText> achievementCounter;
    Ref<Animator> animator;

    /// The bar starts empty on every visit.
    float lastSavedProgress = 0;
    /// The achievement that the bar shows, as it was when the button started.
    int currentAchievement = 0;
    /// The bar has filled.
    bool ready = false;

    int ClickButton();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ButtonRewardRoom>& type);

private:
    void OnStart() override;
    void FillBar(int achievementID);
    void Highlight() const;
    int ShowDownload() const;
};

} // namespace wenla
