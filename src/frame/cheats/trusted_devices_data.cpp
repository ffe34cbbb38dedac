/*
 * Reads the list of device ids and the stroke code from a JSON resource, and tells whether the
 * current device's id is on that list.
 */
#include "frame/cheats/trusted_devices_data.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/device_facts.h"
#include "frame/util/json_resource.h"

namespace wenla {

void TrustedDevicesData::Describe(TypeTable<TrustedDevicesData>& type) {
    type.Field("DevicesIds", &TrustedDevicesData::DevicesIds)
        .Field("SwypeCode", &TrustedDevicesData::SwypeCode);
}

TrustedDevicesData TrustedDevicesData::Load() {
    return ReadJsonResource<TrustedDevicesData>(kAddress).value_or(TrustedDevicesData());
}

// The resource is read again at each call. If it can't be read, the list is empty and the answer
// is false.
bool TrustedDevicesData::HasThisDevice() {
    const std::string& id = Device::Facts().id;
    // Leaves early, so that a device without an id can't match an empty entry in the list.
    if (id.empty()) {
        Log::Info("Zuno(BootStrapper): Device not recognized");
        return false;
    }
    return Contains(Load().DevicesIds, id);
}

} // namespace wenla
