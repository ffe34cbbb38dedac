#include "ads/consent/consent_revoke_button.h"

#include "ads/consent/i_consent_service.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"

namespace wenla {

void ConsentRevokeButton::Describe(TypeTable<ConsentRevokeButton>& type) {
    type.Inject(&ConsentRevokeButton::consentService_)
        .Operation("OnClick_Revoke", &ConsentRevokeButton::OnClick_Revoke);
}

// It goes on listening while it is hidden, so that it can show itself again.
void ConsentRevokeButton::OnStart() {
    consentService_->OnUpdate().Add(*this, &ConsentRevokeButton::UpdateButton);
    UpdateButton();
    if (const Ref<Button> button = Get<Button>()) {
        button->onClick.Add(*this, &ConsentRevokeButton::OnClick_Revoke);
    }
}

void ConsentRevokeButton::OnClick_Revoke() {
    consentService_->Revoke();
}

void ConsentRevokeButton::UpdateButton() {
    Owner().SetActive(consentService_->IsNeedRevokeButton());
}

} // namespace wenla
