/*
 * Owns the consent back end and passes the game's calls on to it. `Constuct` builds it, and
 * `Initialize` starts it later, which is why the executor and the host are kept. With no back end,
 * starting and revoking are only logged.
 */
#include "ads/consent/consent_service.h"

#include "ads/consent/admob_consent_implementation.h"
#include "engine/types/type_table.h"
#include "frame/root/global_coroutine_player.h"
#include "frame/root/i_main_thread_executor.h"
#include "frame/util/string_xts.h"

namespace wenla {

Hold<Object> ConsentImplementation::Create() {
    return Make<AdmobConsentImplementation>();
}

void ConsentService::Describe(TypeTable<ConsentService>& type) {
    type.Inject(&ConsentService::Constuct);
}

void ConsentService::Constuct(IMainThreadExecutor& executor, GlobalCoroutinePlayer& host) {
    executor_ = executor;
    host_ = host;
    implementation_ = ConsentImplementation::Create();
}

Ref<IConsentImplementation> ConsentService::Implementation() const {
    // The holder knows only an `Object`, so `Create` must return one that is also an
    // `IConsentImplementation`; for another type this cast gives null.
    return dynamic_cast<IConsentImplementation*>(implementation_.Get());
}

void ConsentService::InitConsent() const {
    if (HasImplementation()) {
        Implementation()->Init(*executor_, *host_);
    }
}

void ConsentService::Revoke() {
    if (HasImplementation()) {
        Implementation()->Revoke();
    }
}

bool ConsentService::HasImplementation() const {
    if (!implementation_) {
        StringXts::LogEditor("ConsentService: ConsentImplementation are not defined! Maybe something wrong!");
    }
    return static_cast<bool>(implementation_);
}

void ConsentService::EditorDummyImplementation::Revoke() {
    StringXts::LogEditor("Revoke consent was called!");
}

} // namespace wenla
