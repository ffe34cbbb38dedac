/*
 * Chooses a store address at each call and, except for the getters, hands it to the device to
 * open.
 */
#include "shell/rate/web_links.h"

#include "engine/device/device.h"
#include "frame/config/store_id.h"

namespace wenla {

namespace {

std::string ByPlatform(const char* android, const char* iPhone, const char* elsewhere) {
    const PlatformId platform = Device::Facts().platform;
    return platform == PlatformId::Android ? android : platform == PlatformId::IPhone ? iPhone : elsewhere;
}

} // namespace

std::string WebLinks::RATE_LINK() {
    // A `market:` address needs a store app to open it, so platforms other than the two phones get
    // a web page.
    return ByPlatform(ANDROID_LISTING, IOS_LISTING, ANDROID_LISTING_WEB);
}

void WebLinks::RateGame() {
    Device::OpenLink(RATE_LINK());
}

void WebLinks::OpenMoreGames() {
    Device::OpenLink(ByPlatform(ANDROID_MORE_GAMES, IOS_MORE_GAMES, ANDROID_MORE_GAMES_WEB));
}

std::string WebLinks::ShareLink() {
    // Any store but `STORE_APPSTORE` gives the Android web page.
    return TargetStore::StoreId() == StoreId::STORE_APPSTORE ? IOS_LISTING : ANDROID_LISTING_WEB;
}

} // namespace wenla
