/*
 * Passes a tap on to an injected service, which decides what the target store needs. The service
 * must be in place before the first tap, since Click uses it unchecked.
 */
#include "frame/stores/store_buttons.h"

#include "engine/types/type_table.h"
#include "frame/stores/more_games_service.h"
#include "frame/stores/rate_service.h"

namespace wenla {

void RateButton::Describe(TypeTable<RateButton>& type) {
    type.Base<TapAction>().Inject(&RateButton::rateService_);
}

void RateButton::OnWake() {
    // Switches off the whole owning object, not just this component.
    if (TargetStore::StoreId() == StoreId::STORE_DISTRIBUTION) {
        Owner().SetActive(false);
    }
}

void RateButton::Click() {
    rateService_->TryToRate();
}

void ButtonMoreGames::Describe(TypeTable<ButtonMoreGames>& type) {
    type.Base<TapAction>().Inject(&ButtonMoreGames::moreGamesService_);
}

void ButtonMoreGames::Click() {
    moreGamesService_->OpenMoreGames();
}

} // namespace wenla
