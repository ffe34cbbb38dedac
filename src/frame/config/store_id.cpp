/*
 * Works out the store from a host fact at each call and keeps no copy.
 */
#include "frame/config/store_id.h"

#include "engine/device/device.h"
#include "engine/device/device_facts.h"

namespace wenla {

StoreId TargetStore::StoreId() {
    // Inside the class `StoreId` means this method, so the enum needs its namespace.
    const auto named = ParseEnum<wenla::StoreId>(Device::Facts().Other("store"));
    return named && named != wenla::StoreId::DEFAULT ? *named : wenla::StoreId::STORE_GOOGLEPLAY;
}

} // namespace wenla
