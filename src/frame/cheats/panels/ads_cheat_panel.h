/// A button for each ad format of each implementation in use, coloured by its state.
#pragma once

#include "frame/cheats/base_cheat_panel.h"
#include "frame/cheats/cheat_buttons.h"

namespace wenla {

class IAdsDebugInfo;
class IAdsImplementation;

class AdsCheatPanel final : public BaseCheatPanel {
public:
    /// These two are copied beside themselves.
    Ref<AdsBtn> adsBtn;
    Ref<UiText> separator;
    Ref<UiText> implInfo;

    void AdsBtnClickHandler(AdsType adsType, const std::string& implId) const;

    static void Describe(TypeTable<AdsCheatPanel>& type);

private:
    static constexpr float kColourSeconds = 0.1f;

    void OnStart() override;
    void RefreshColors() const;
    Ref<IAdsImplementation> Tracked(const std::string& implId) const;

    Ref<IAdsDebugInfo> adsDebugInfo_;
    std::vector<std::pair<AdsType, Ref<AdsBtn>>> buttons_;
};

} // namespace wenla
