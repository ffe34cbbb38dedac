/// The buttons that lead to the target store.
#pragma once

#include "frame/util/tap_action.h"

namespace wenla {

class IMoreGamesService;
class IRateService;

/// Hides itself for the one store that has no ratings.
class RateButton final : public TapAction {
public:
    void Click() override;

    static void Describe(TypeTable<RateButton>& type);

private:
    void OnWake() override;

    Ref<IRateService> rateService_;
};

class ButtonMoreGames final : public TapAction {
public:
    void Click() override;

    static void Describe(TypeTable<ButtonMoreGames>& type);

private:
    Ref<IMoreGamesService> moreGamesService_;
};

} // namespace wenla
