/// Opens the publisher's list of games in the target store.
#pragma once

#include "engine/scene/container.h"
#include "frame/webbridge/i_external_cmds_service.h"

namespace wenla {

class AppConfigProvider;

class IMoreGamesService {
public:
    virtual ~IMoreGamesService() = default;
    virtual void OpenMoreGames() = 0;
};

class MoreGamesService final : public Object,
                               public IMoreGamesService,
                               public IInitializeHook,
                               public IDisposeHook {
public:
    /// The store app's own search for the publisher's games.
    static constexpr const char* ANDROID_MORE_GAMES = "market://search?q=pub:Wenla";
    static constexpr const char* IOS_MORE_GAMES = "https://apps.example.org/developer/wenla";
    /// With the publisher's id. Kept for a store page that the Huawei build does not open yet.
    static constexpr const char* HUAWEI_MORE_GAMES = "https://gallery.example.org/developer/{0}";

    void Construct(IExternalCmdsService& externalCmdsService, AppConfigProvider& appConfigProvider);
    void Initialize() override;
    void Dispose() override;

    void OpenMoreGames() override;

    static void Describe(TypeTable<MoreGamesService>& type);

private:
    void ExternalCmdRecievedHandler(ExternalRecieveCmdId cmdId, const std::string& currentDomain) const;

    Ref<IExternalCmdsService> externalCmdsService_;
    Ref<AppConfigProvider> appConfigProvider_;
};

} // namespace wenla
