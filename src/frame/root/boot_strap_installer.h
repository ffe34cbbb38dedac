/// The composition root: every service that lasts the run is bound here, in the order that they start.
#pragma once

#include "engine/scene/container.h"

namespace wenla {

class AdsService;
class CheatService;
class PopUpServiceContainer;
class SceneSerivce;
class SoundService;

class BootStrapInstaller final : public Installer, public IInitializeHook {
public:
    // Templates.
    Ref<AdsService> adsService;
    Ref<CheatService> cheatService;
    Ref<SceneSerivce> sceneService;
    Ref<SoundService> soundService;

    void InstallBindings(Container& container) override;
    /// The ad service is left unstarted on purpose: the game shows no advertisements.
    void Initialize() override {}

    static void Describe(TypeTable<BootStrapInstaller>& type);
};

class CommonInstaller {
public:
    /// Without a template for the popups' container, the default one is used.
    static void Install(Container& container, const SceneSerivce& sceneService,
                        const SoundService& soundsService,
                        Ref<PopUpServiceContainer> popupServiceContainer = {});
    /// By the way that the screen is turned now.
    static std::string_view DefaultPopupsContainerResourcePath();
};

class MonetizationInstaller {
public:
    static void Install(Container& container, const AdsService& adsService, const CheatService& cheatService);
};

} // namespace wenla
