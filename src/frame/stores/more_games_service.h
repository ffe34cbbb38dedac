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
