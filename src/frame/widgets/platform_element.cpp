/*
 * On waking, looks for the device's platform in the listed ones; an empty list leaves the object
 * inactive everywhere.
 */
#include "frame/widgets/platform_element.h"

#include "engine/device/device.h"
#include "engine/types/type_table.h"

namespace wenla {

void PlatformElement::Describe(TypeTable<PlatformElement>& type) {
    type.Field("platform", &PlatformElement::platform);
}

void PlatformElement::OnWake() {
    Owner().SetActive(Contains(platform, Device::Facts().platform));
}

} // namespace wenla
