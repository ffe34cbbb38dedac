/*
 * Builds a grid of ad buttons once, then keeps their colours current on a timer. Buttons hold an
 * implementation's id, and both the colouring and the tap handler look that id up anew through
 * `Tracked`, so a change in what the service tracks is noticed. The list of descriptions is
 * written once, at the start.
 */
#include "frame/cheats/panels/ads_cheat_panel.h"

#include "ads/a_dummy_ads_implementation.h"
#include "engine/core/log.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {

namespace {

constexpr Color kReady{0.7f, 1, 0.7f};
constexpr Color kShowing{0.7f, 0.7f, 1};
constexpr Color kNeither{1, 0.7f, 0.7f};

} // namespace

void AdsCheatPanel::Describe(TypeTable<AdsCheatPanel>& type) {
    type.Base<BaseCheatPanel>()
        .Required("adsBtn", &AdsCheatPanel::adsBtn)
        .Required("separator", &AdsCheatPanel::separator)
        .Required("implInfo", &AdsCheatPanel::implInfo)
        .Inject(&AdsCheatPanel::adsDebugInfo_);
}

void AdsCheatPanel::OnStart() {
    for (const AdsType type : EnumValues<AdsType>()) {
        if (type == AdsType::Unknown) {
            continue;
        }
        // Each format gets a heading, followed by its buttons. The heading appears even if no
        // implementation yields a button.
        CopyBeside(*separator).SetText(EnumName(type));
        for (const Ref<IAdsImplementation>& implementation : adsDebugInfo_->ImplementationsToTrack()) {
            // Dummy implementations get no button, though the descriptions below don't filter them
            // out.
            if (!implementation.As<ADummyAdsImplementation>()) {
                AdsBtn& button = CopyBeside(*adsBtn);
                button.Owner().SetName(Format("{}{}", implementation->ImplId(), type));
                button.Init(type, implementation->ImplId(), {*this, &AdsCheatPanel::AdsBtnClickHandler});
                buttons_.emplace_back(type, button);
            }
        }
    }
    // Hidden only after the loops, because `AdsBtn::Init` doesn't activate a copy: copies of an
    // already hidden template would stay hidden.
    adsBtn->Owner().SetActive(false);
    separator->Owner().SetActive(false);
    CallEvery(kColourSeconds, kColourSeconds, {*this, &AdsCheatPanel::RefreshColors});

    std::string descriptions;
    // Goes through `Implementations()`, not the tracked ones that the grid uses. Each entry starts
    // with a line break, so the text opens with an empty line.
    for (const Ref<IAdsImplementation>& implementation : adsDebugInfo_->Implementations()) {
        descriptions += Format("\n{} {}", implementation->ImplId(), implementation->Description());
    }
    implInfo->SetText(descriptions);
}

void AdsCheatPanel::RefreshColors() const {
    for (const auto& [type, button] : buttons_) {
        const Ref<IAdsImplementation> implementation = Tracked(button->ImplId());
        // A button whose implementation is no longer tracked keeps its last colour.
        if (!implementation) {
            continue;
        }
        // Showing is tested first, so a format that is both showing and ready gets `kShowing`.
        button->SetColor(implementation->IsExecutionNow(type)   ? kShowing
                         : implementation->IsReadyForShow(type) ? kReady
                                                                : kNeither);
    }
}

// Gives the first implementation with this id, or an empty reference, which callers must test
// before use.
Ref<IAdsImplementation> AdsCheatPanel::Tracked(const std::string& implId) const {
    for (const Ref<IAdsImplementation>& implementation : adsDebugInfo_->ImplementationsToTrack()) {
        if (implementation->ImplId() == implId) {
            return implementation;
        }
    }
    return {};
}

void AdsCheatPanel::AdsBtnClickHandler(AdsType adsType, const std::string& implId) const {
    // The service may have stopped tracking it since the grid was built.
    const Ref<IAdsImplementation> tracked = Tracked(implId);
    if (!tracked) {
        return;
    }
    IAdsImplementation& implementation = *tracked;
    switch (adsType) {
    case AdsType::Banner:
        // The banner button works as a switch: it hides a banner that is showing and otherwise
        // shows one.
        return implementation.IsExecutionNow(adsType) ? implementation.HideBanner()
                                                      : implementation.ShowBanner();
    case AdsType::Interstitial:
        return implementation.ShowInterstitial({});
    case AdsType::Reward:
        return implementation.ShowReward({});
    case AdsType::RewardedInterstitial:
        return implementation.ShowRewardedInterstitial({});
    // `OnStart` leaves out only `Unknown`, so app-open ads do have buttons; tapping one just
    // writes this message.
    case AdsType::AppOpen:
    case AdsType::Unknown:
        return Log::Info("You can't call AppOpen from AdsService");
    }
}

} // namespace wenla
