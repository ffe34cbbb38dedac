/// Lets the player see the consent form again. It shows itself only where consent is asked for.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class IConsentService;

class ConsentRevokeButton final : public Component {
public:
    void OnClick_Revoke();

    static void Describe(TypeTable<ConsentRevokeButton>& type);

private:
    void OnStart() override;
    void UpdateButton();

    Ref<IConsentService> consentService_;
};

} // namespace wenla
