/// The commands that pass between the game and a web page that hosts it.
#pragma once

#include "engine/core/enums.h"
#include "engine/core/event.h"

namespace wenla {

/// Each calls the page's function of the same name.
WENLA_ENUM(ExternalSendingCmdId, None, GetCurrentLanguage, GetCurrentDomain, ExecuteFocusWatcher,
           GetAutentificationState, ShowAutentification, ShowAdsInterstitial, ShowAdsReward, ShowBanner,
           GetRateAvailiableState, ShowRateNative, GamePlayStart, GamePlayStop)

WENLA_ENUM(ExternalRecieveCmdId, None, Inited, SetCurrentLanguage, SetDomain, Focused, UnFocus,
           SetUserAutentificatedState, OnAutentificationClose, OnAdsInterstitialOpen, OnAdsInterstitialClose,
           OnAdsInterstitialFailed, OnAdsRewardOpen, OnAdsRewardClose, OnAdsRewardRecieved, OnAdsRewardFailed,
           OnRateState, UserLogined)

/// Outside a browser no request is ever answered. An answer is kept, and a later message calls it again.
class IExternalCmdsService {
public:
    using CmdEvent = Event<ExternalRecieveCmdId, const std::string&>;
    using TextAnswer = Callback<const std::string&>;

    virtual ~IExternalCmdsService() = default;

    virtual CmdEvent& OnExternalCmdRecieved() = 0;
    virtual void Send(ExternalSendingCmdId cmdId) = 0;

    virtual void GetAutentificationState(Callback<bool> result) = 0;
    virtual void TryToLogin(Callback<bool> result) = 0;
    virtual void GetRateAvailiableState(Callback<bool> result) = 0;
    virtual void ShowRateNativeDialog() = 0;
    /// Adds to the earlier answers, where the other requests replace theirs.
    virtual void GetCurrentLang(TextAnswer result) = 0;
    virtual void GetCurrentDomain(TextAnswer domain) = 0;
};

/// Pages send some of their texts as JSON, between double quotes.
std::string_view WithoutQuotes(std::string_view text);

} // namespace wenla
