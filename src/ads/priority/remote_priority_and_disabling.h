/// Decides which ad networks are used, and in what order, from a list on a server.
#pragma once

#include "ads/ad_service_config.h"
#include "engine/scene/component.h"
#include "frame/config/store_id.h"

namespace wenla {

class IAdsImplementation;

class RemotePriorityUriProvider {
public:
    /// `endpoint` is the configured address of the ad configuration site. Empty when that is, or the store
    /// has no list.
    static std::string GetLink(std::string_view endpoint, StoreId store);
    static std::string GetFileNameWithoutXtFor(StoreId store);
    /// The kind of game as the ad configuration site names it.
    static std::string_view GameTypeAlias(GameTypeId gameType);
    static std::string GetFileNameFor(StoreId store) { return GetFileNameWithoutXtFor(store) + ".json"; }
};

/// One is made, when first asked for.
class RemotePriorityAndDisabling {
public:
    using List = std::vector<Ref<IAdsImplementation>>;

    struct Ranking {
        /// The highest priority first.
        List used;
        List removed;
    };
    using Answer = Callback<const Ranking&>;

    /// Downloads the list, falling back on the last good one and then on the built-in one. If that takes
    /// long, `onTimeOut` gets the fall-back meanwhile. Without a network it waits for one, however long.
    void Process(List all, std::string link, Component& host, Answer onTimeOut, Answer onFinish) const;
    bool CheckResourceRemotePriorityFile() const;
    /// Keeps that text as the last good list.
    void SaveToFile(const std::string& text) const;

    static RemotePriorityAndDisabling& Inst();

private:
    RemotePriorityAndDisabling() = default;
};

} // namespace wenla
