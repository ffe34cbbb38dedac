/// Keeps its object active only on the platforms that it lists.
#pragma once

#include "engine/device/device_facts.h"
#include "engine/scene/component.h"

namespace wenla {

class PlatformElement final : public Component {
public:
    std::vector<PlatformId> platform;

    static void Describe(TypeTable<PlatformElement>& type);

private:
    void OnWake() override;
};

} // namespace wenla
