/// Objects that show themselves only while a developers' switch is on.
#pragma once

#include "engine/scene/component.h"
#include "shell/dev/debug_modules.h"

namespace wenla {

/// A subclass names the switch; the base always hides.
class DebugModuleObject : public Component {
public:
    virtual bool IsAvailable() const { return false; }

protected:
    void OnStart() override { Owner().SetActive(IsAvailable()); }
};

class StoryDebugCheck final : public DebugModuleObject {
public:
    bool IsAvailable() const override { return DebugModules::StoryModDebug(); }
};

} // namespace wenla
