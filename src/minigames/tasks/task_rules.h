/// What the baker checks of tasks: the mistakes that would make a stage end early, or never.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Cure;
class EventBase;

/// A task that gives its stage a number of parts that is known from the content alone.
class IReportsFixedParts {
public:
    virtual ~IReportsFixedParts() = default;
    virtual int PartsReported() const = 0;
};

/// The task has a collider, and one that stays on while the task runs.
void ExpectArea(const Cure& task, ContentCheck& check);
/// If all the tasks of its stage report fixed parts, they add up to the stage's count.
void ExpectStageCount(const Cure& task, ContentCheck& check);

/// Whether content has bound that operation to the event.
bool IsBoundTo(const EventBase& event, std::string_view operation);

} // namespace wenla
