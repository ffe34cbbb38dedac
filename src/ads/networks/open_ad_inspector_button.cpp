#include "ads/networks/open_ad_inspector_button.h"

#include "ads/networks/ad_kit.h"
#include "engine/ui/controls/button.h"

namespace wenla {

void OpenAdInspectorButton::OnStart() {
    if (const Ref<Button> button = Get<Button>()) {
        button->onClick.Add(*this, [] { IAdKits::Current(AdNetwork::Admob).OpenInspector(); });
    }
}

} // namespace wenla
