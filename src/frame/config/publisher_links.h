/// The publisher's addresses that do not depend on the game.
#pragma once

#include "engine/core/enums.h"
#include "engine/core/lists.h"
#include "frame/config/mobile_store_config.h"

namespace wenla {

WENLA_ENUM(ServerId, Prod, Alpha)

class AccountLinks {
public:
    /// The store's list of that account's games.
    static std::string GetLinkOf(AccountId accountId);
};

class ServerUriProvider {
public:
    /// The address of the configuration server.
    static std::string Uri(ServerId serverId);
    static OrderedMap<std::string, std::string> Headers();
};

} // namespace wenla
