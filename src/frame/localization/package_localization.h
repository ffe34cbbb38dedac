/// The localisation service over the engine's texts. In a browser it takes the language that the page names.
#pragma once

#include "engine/core/routine.h"
#include "engine/scene/container.h"
#include "frame/localization/i_localization_service.h"
#include "frame/webbridge/i_external_cmds_service.h"

#include <array>

namespace wenla {

class GlobalCoroutinePlayer;

struct LocalizationIgnore {
    /// Codes that give English when the page names them.
    static constexpr std::array<std::string_view, 0> List{};
};

class PackageLocalization final : public Object,
                                  public ILocalizationService,
                                  public IInitializeHook,
                                  public IDisposeHook {
public:
    void Construct(GlobalCoroutinePlayer& globalCoroutinePlayer, IExternalCmdsService& externalCmdsService);
    void Initialize() override;
    void Dispose() override;

    /// For every request made of this service, whether it changed the language or not. The texts of the
    /// scenes follow the engine's own notice, which comes only with a change.
    Event<>& OnLocalizationChanged() override { return onLocalizationChanged_; }
    std::vector<std::string> GetAllLanguages() const override;
    std::string CurrentLangCode() const override;
    std::string GetText(std::string_view key) const override;
    void SetLanguageAndCode(std::string_view langId, std::string_view langCode) override;
    void SetLanguageCode(std::string_view langCode) override;
    std::string GetLanguageCode(std::string_view language) const override;
    std::string GetDeviceLangCode() const override;

    static void Describe(TypeTable<PackageLocalization>& type);

private:
    Routine AskPageForLanguage();
    void ExternalCmdRecievedHandler(ExternalRecieveCmdId cmdId, const std::string& data);

    Ref<GlobalCoroutinePlayer> globalCoroutinePlayer_;
    Ref<IExternalCmdsService> externalCmdsService_;
    Event<> onLocalizationChanged_;
};

} // namespace wenla
