/// The game's pages in the stores.
#pragma once

#include <string>

namespace wenla {

class WebLinks {
public:
    static constexpr const char* ANDROID_LISTING = "market://details?id=org.example.wenla";
    static constexpr const char* ANDROID_LISTING_WEB = "https://store.example.org/android/wenla";
    static constexpr const char* IOS_LISTING = "https://store.example.org/ios/wenla";
    static constexpr const char* ANDROID_MORE_GAMES = "market://search?q=pub:Wenla";
    static constexpr const char* ANDROID_MORE_GAMES_WEB = "https://store.example.org/android/developer";
    static constexpr const char* IOS_MORE_GAMES = "https://store.example.org/ios/developer";

    // These three go by the platform that the game runs on.
    static std::string RATE_LINK();
    static void RateGame();
    static void OpenMoreGames();

    /// Goes by the store that the game was built for, since it is opened on someone else's device.
    static std::string ShareLink();
};

} // namespace wenla
