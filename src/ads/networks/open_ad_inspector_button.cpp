/*
 * Connects a button's click to the AdMob kit's inspector, and registers the same handler as an
 * operation in the type table.
 */
#include "ads/networks/open_ad_inspector_button.h"

#include "ads/networks/ad_kit.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"

namespace wenla {

namespace {

/// Nothing follows the overlay's close; one callback serves every opening.
const std::function<void()>& IgnoreClose() {
    static const std::function<void()> ignore = [] {};
    return ignore;
}

} // namespace

void OpenAdInspectorButton::Describe(TypeTable<OpenAdInspectorButton>& type) {
    type.Operation("OnClick", &OpenAdInspectorButton::OnClick);
}

void OpenAdInspectorButton::OnStart() {
    // Without a `Button` nothing is connected and no error is raised; `OnClick` can still be
    // called directly.
    if (const Ref<Button> button = Get<Button>()) {
        button->onClick.Add(*this, &OpenAdInspectorButton::OnClick);
    }
}

void OpenAdInspectorButton::OnClick() {
    IAdKits::Current(AdNetwork::Admob).OpenInspector(IgnoreClose());
}

} // namespace wenla
