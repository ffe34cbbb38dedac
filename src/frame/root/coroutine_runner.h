/// Runs a routine for an object that cannot host it, such as one that is still inactive.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;

    virtual TaskHandle Run(Routine routine) = 0;
    virtual void Stop(const TaskHandle& routine) = 0;
};

class EngineCoroutineRunner final : public Component, public ICoroutineRunner {
public:
    TaskHandle Run(Routine routine) override { return StartRoutine(std::move(routine)); }
    void Stop(const TaskHandle& routine) override { routine.Stop(); }
};

} // namespace wenla
