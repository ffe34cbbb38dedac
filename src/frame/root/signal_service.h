/// Whether the device can reach the internet.
#pragma once

#include "engine/core/object.h"
#include "engine/device/device.h"

namespace wenla {

class ISignalService {
public:
    virtual ~ISignalService() = default;
    virtual bool IsSignalExists() const = 0;
};

class SignalService final : public Object, public ISignalService {
public:
    bool IsSignalExists() const override { return Device::IsOnline(); }
};

} // namespace wenla
