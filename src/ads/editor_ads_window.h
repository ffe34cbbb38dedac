/// A pretend advertisement, for trying the game's side of one without any network.
#pragma once

#include "ads/ads_type.h"
#include "engine/scene/component.h"

namespace wenla {

class Button;
class UiText;

class EditorAdsWindow final : public Component {
public:
    /// An interstitial and a rewarded ad cannot be closed until their bar has filled.
    AdsType adsType = AdsType::Unknown;
    Ref<SceneObject> progressBar;
    Ref<Button> closeButton;
    Ref<UiText> linkText;
    std::string url = "https://example.org/";

    /// `onClose` says whether it was watched, and not skipped.
    void Init(Callback<> onLinkClick, Callback<bool> onClose);
    void Show() { Owner().SetActive(true); }
    void Close() { Finish(true); }
    void Skip() { Finish(false); }
    void OnLinkClick();

    static void Describe(TypeTable<EditorAdsWindow>& type);

private:
    void OnEnabled() override;
    Routine FillBar(float seconds);
    void Finish(bool watched);

    Callback<> onLinkClick_;
    Callback<bool> onClose_;
};

} // namespace wenla
