/*
 * Carries commands between the game and the hosting page. A request stores its callback and calls
 * the page by the command's enum name; replies reach OnPageMessage, once OnWake has subscribed it,
 * and are routed by entry point to a stored callback, to the event, or to both. Replies carry no
 * mark of who asked: apart from language requests, which are kept in a list, a new request
 * replaces the callback of the one before.
 */
#include "frame/webbridge/external_cmds_service.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "frame/util/list_extensions.h"

namespace wenla {

// Strips all quotes from both ends and keeps inner ones. For a quoted "ru" the first other
// character is at 1 and the last at 2, so two characters are taken. Text of nothing but quotes
// gives an empty view. The result points into the caller's text.
std::string_view WithoutQuotes(std::string_view text) {
    const std::size_t first = text.find_first_not_of('"');
    return first == text.npos ? std::string_view()
                              : text.substr(first, text.find_last_not_of('"') + 1 - first);
}

void ExternalCmdsService::OnWake() {
    Device::pageMessage.Add(*this, &ExternalCmdsService::OnPageMessage);
}

void ExternalCmdsService::Send(ExternalSendingCmdId cmdId) {
    Device::CallPage(EnumName(cmdId));
}

void ExternalCmdsService::GetAutentificationState(Callback<bool> result) {
    // Stored before sending, so that the callback is in place however soon the page replies.
    getAutentificationStateCallback_ = std::move(result);
    Send(ExternalSendingCmdId::GetAutentificationState);
}

void ExternalCmdsService::TryToLogin(Callback<bool> result) {
    tryToLoginCallback_ = std::move(result);
    Send(ExternalSendingCmdId::ShowAutentification);
}

void ExternalCmdsService::GetRateAvailiableState(Callback<bool> result) {
    getRateAvailiableStateCallback_ = std::move(result);
    Send(ExternalSendingCmdId::GetRateAvailiableState);
}

void ExternalCmdsService::GetCurrentLang(TextAnswer result) {
    // Callbacks stay in the list after an answer, so a later language message reaches earlier
    // askers too.
    getCurrentLangCallbacks_.push_back(std::move(result));
    Send(ExternalSendingCmdId::GetCurrentLanguage);
}

void ExternalCmdsService::GetCurrentDomain(TextAnswer domain) {
    currentDomainGeted_ = std::move(domain);
    Send(ExternalSendingCmdId::GetCurrentDomain);
}

void ExternalCmdsService::Recieve(ExternalRecieveCmdId cmdId, const std::string& data) const {
    onExternalCmdRecieved_.Raise(cmdId, data);
}

void ExternalCmdsService::Recieve(const std::string& cmdIdStr) const {
    // The text may be a member's name or a number; the warning is for text that is neither.
    if (const auto cmdId = ListExtensions::TryParse2<ExternalRecieveCmdId>(cmdIdStr)) {
        Recieve(*cmdId);
    } else {
        Log::Warning("ExternalCmdsService: Cannot parse cmd{}", cmdIdStr);
    }
}

void ExternalCmdsService::OnPageMessage(const std::string& entryPoint, const std::string& data) const {
    if (entryPoint == "Recieve") {
        Recieve(data);
    } else if (entryPoint == "SetCurrentLanguage") {
        // Over a copy, since an answer may ask again.
        for (const TextAnswer& answer : std::vector(getCurrentLangCallbacks_)) {
            answer(data);
        }
        Recieve(ExternalRecieveCmdId::SetCurrentLanguage, data);
    } else if (entryPoint == "SetDomain") {
        currentDomainGeted_(data);
        Recieve(ExternalRecieveCmdId::SetDomain, data);
    } else if (!AnswerYesOrNo(entryPoint, data) && !RaiseNotice(entryPoint, data)) {
        Log::Warning("ExternalCmdsService: the page called '{}', which is no entry point", entryPoint);
    }
}

bool ExternalCmdsService::AnswerYesOrNo(std::string_view entryPoint, std::string_view data) const {
    // Only the exact text "true" means yes; "True" or an empty text means no.
    const bool given = data == "true";
    // Several entry points can share one callback. Some take their value from the data, while
    // others have it fixed: "UserLogined" answers true whatever the data says. The answers are
    // references to the members, so the table copies no callback.
    const struct {
        std::string_view entryPoint;
        const Callback<bool>& answer;
        bool value;
    } routes[] = {
        {"SetUserAutentificatedState", getAutentificationStateCallback_, given},
        {"UserLogined", getAutentificationStateCallback_, true},
        {"UserUnlogined", getAutentificationStateCallback_, false},
        {"OnAutentificationClose", tryToLoginCallback_, given},
        {"SetRateAvailiableState", getRateAvailiableStateCallback_, given},
        {"RateAvailiable", getRateAvailiableStateCallback_, true},
        {"RateUnavailiable", getRateAvailiableStateCallback_, false},
    };
    for (const auto& route : routes) {
        if (route.entryPoint == entryPoint) {
            route.answer(route.value);
            return true;
        }
    }
    return false;
}

bool ExternalCmdsService::RaiseNotice(std::string_view entryPoint, const std::string& data) const {
    // Both entry points become the one Inited command, and its data tells them apart.
    if (entryPoint == "SdkInited" || entryPoint == "SdkIsNotInited") {
        Recieve(ExternalRecieveCmdId::Inited, entryPoint == "SdkInited" ? "Inited" : "NotInited");
        return true;
    }
    // Every notice about an ad has an entry point of its own name.
    const auto cmdId = ParseEnum<ExternalRecieveCmdId>(entryPoint);
    // The name alone is not enough: "Inited" is also a command, but lacks the prefix and so is
    // left to the caller's warning.
    if (!cmdId || !entryPoint.starts_with("OnAds")) {
        return false;
    }
    // Only a failed reward passes its data on; the other ad notices are raised with an empty text.
    Recieve(*cmdId, cmdId == ExternalRecieveCmdId::OnAdsRewardFailed ? data : std::string());
    return true;
}

} // namespace wenla
