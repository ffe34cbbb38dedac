/*
 * Builds addresses and request headers from fixed text, with no state between calls.
 */
#include "frame/config/publisher_links.h"

#include "engine/core/text_tools.h"

namespace wenla {

// The enumerator's name goes to lower case, so `Kids` gives a link that ends in "wenla-kids".
std::string AccountLinks::GetLinkOf(AccountId accountId) {
    return "https://store.example.org/search?publisher=wenla-" + ToLower(EnumName(accountId));
}

std::string ServerUriProvider::Uri(ServerId serverId) {
    // Anything but `Prod` gets the alpha address, including a server added to the enum later.
    return serverId == ServerId::Prod ? "https://config.example.org/app"
                                      : "https://alpha.example.org/app-configs/";
}

OrderedMap<std::string, std::string> ServerUriProvider::Headers() {
    OrderedMap<std::string, std::string> headers;
    headers["User-Agent"] = "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) "
                            "Chrome/55.0.2883.87 Safari/537.36";
    return headers;
}

} // namespace wenla
