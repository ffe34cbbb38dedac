/*
 * Asks for a rating either by opening a store page or by a conversation with the hosting page. The
 * second is a chain of callbacks: the sign-in state comes first, then either a question about
 * logging in or a check that rating is available, and last the page's dialog or the AlreadyRated
 * popup. Each step only sends its question; the next runs when the answer comes.
 */
#include "frame/stores/rate_implementations.h"

#include "frame/config/app_config_provider.h"
#include "frame/popups/i_popup_service.h"
#include "frame/webbridge/i_external_cmds_service.h"

namespace wenla {

template <StoreId kStore>
void StorePageRateImplementation<kStore>::TryToRate() {
    config_->AppConfig().OpenStorePage(kStore);
}

// The template's body is in this source file, so each store used elsewhere needs its instantiation
// here, or linking fails.
template class StorePageRateImplementation<StoreId::STORE_GOOGLEPLAY>;
template class StorePageRateImplementation<StoreId::STORE_APPSTORE>;
template class StorePageRateImplementation<StoreId::STORE_HUAWEI>;

void YandexStoreImplementation::TryToRate() {
    page_->GetAutentificationState({*this, &YandexStoreImplementation::OnSignInKnown});
}

void YandexStoreImplementation::OnSignInKnown(bool signedIn) {
    if (signedIn) {
        page_->GetRateAvailiableState({*this, &YandexStoreImplementation::OnRateStateKnown});
    } else {
        popups_->Open(PopupId::DoYouWantToLogin, {*this, &YandexStoreImplementation::OnSignInAnswered});
    }
}

// However the sign-in ends, it all starts again: only declining the question ends it.
void YandexStoreImplementation::OnSignInAnswered(PopupCloseResult answer) {
    if (answer == PopupCloseResult::Yes) {
        page_->TryToLogin({*this, &YandexStoreImplementation::TryToRate});
    }
}

void YandexStoreImplementation::OnRateStateKnown(bool available) {
    if (available) {
        page_->ShowRateNativeDialog();
    } else {
        popups_->Open(PopupId::AlreadyRated);
    }
}

} // namespace wenla
