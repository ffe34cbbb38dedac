/*
 * Leads the player to the publisher's other games, by a route chosen from the target store. Where
 * a link or store page is known, it is opened directly. For Yandex the work is in two halves:
 * OpenMoreGames only asks the page for its domain, and the handler opens the portal once the
 * answer arrives as an external command. The handler is subscribed from Initialize until Dispose,
 * so Construct must have supplied the service before either runs.
 */
#include "frame/stores/more_games_service.h"

#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/types/type_table.h"
#include "frame/config/app_config_provider.h"
#include "frame/config/publisher_links.h"

namespace wenla {

namespace {

/// With the top-level domain that the portal is being played on.
constexpr std::string_view kPortalPage = "https://games.example.{}/developer/wenla";

// Accepts only what can stand in a host name, since the text is put into the middle of a link:
// "com.tr" passes, while "com/x" fails on its slash and an empty text is refused. Capitals pass
// too, because the check is made on a lower-case copy.
bool IsPlainDomain(std::string_view domain) {
    return !domain.empty() &&
           ToLower(domain).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-") == std::string::npos;
}

} // namespace

void MoreGamesService::Describe(TypeTable<MoreGamesService>& type) {
    type.Inject(&MoreGamesService::Construct);
}

void MoreGamesService::Construct(IExternalCmdsService& externalCmdsService,
                                 AppConfigProvider& appConfigProvider) {
    externalCmdsService_ = externalCmdsService;
    appConfigProvider_ = appConfigProvider;
}

void MoreGamesService::Initialize() {
    externalCmdsService_->OnExternalCmdRecieved().Add(*this, &MoreGamesService::ExternalCmdRecievedHandler);
}

void MoreGamesService::Dispose() {
    externalCmdsService_->OnExternalCmdRecieved().Remove(*this);
}

void MoreGamesService::OpenMoreGames() {
    switch (const StoreId store = TargetStore::StoreId()) {
    case StoreId::STORE_YANDEX:
        externalCmdsService_->Send(ExternalSendingCmdId::GetCurrentDomain);
        break;
    case StoreId::STORE_GOOGLEPLAY:
        Device::OpenLink(ANDROID_MORE_GAMES);
        break;
    case StoreId::STORE_APPSTORE:
        Device::OpenLink(IOS_MORE_GAMES);
        break;
    case StoreId::STORE_HUAWEI:
        break;
    default:
        appConfigProvider_->AppConfig().OpenStorePage(store);
        break;
    }
}

void MoreGamesService::ExternalCmdRecievedHandler(ExternalRecieveCmdId cmdId,
                                                  const std::string& currentDomain) const {
    // The event brings other commands as well, and those are ignored here.
    if (cmdId != ExternalRecieveCmdId::SetDomain) {
        return;
    }
    // A view into currentDomain, so it must not be kept beyond this call.
    const std::string_view domain = WithoutQuotes(currentDomain);
    // The page is where the game is played, so the portal takes its place rather than a new tab.
    if (IsPlainDomain(domain)) {
        Device::OpenLinkInTopPage(Format(kPortalPage, domain));
    } else {
        Log::Warning("MoreGamesService: the page's domain '{}' is refused", domain);
    }
}

} // namespace wenla
