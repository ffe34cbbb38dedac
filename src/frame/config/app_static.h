/// Facts of this build of the game.
#pragma once

#include <string_view>

namespace wenla {

struct AppStatic {
    /// The game's name in the stores. Its configuration is named after it.
    static constexpr std::string_view UniqueAppId = "org.example.wenla";
    /// Also the name of the gallery's album.
    static constexpr std::string_view ProductName = "Wenla";
    static constexpr std::string_view CompanyName = "Wenla developers";
    static constexpr std::string_view Version = "1.0";
    static constexpr std::string_view BuildFileShortName = "wenla";
    /// Empty until the game is registered with that store.
    static constexpr std::string_view HuaweiAgConnectID = "";
};

} // namespace wenla
