/// An object that shows only while the developers' salon switch is on.
#pragma once

#include "shell/dev/debug_module_object.h"

namespace wenla {

class SalonTestObject final : public DebugModuleObject {
public:
    bool IsAvailable() const override { return DebugModules::SaloonOnly(); }
};

} // namespace wenla
