/// A call that a clip makes at one of its moments.
#pragma once

#include "engine/types/type_info.h"

namespace wenla {

class SceneObject;

struct ClipEvent {
    float time = 0;
    /// From the animated object; empty for that object itself.
    std::string path;
    /// Null for every component there that has the operation.
    const TypeInfo* type = nullptr;
    std::string operation;
    /// A constant, or null.
    Value argument;
    Origin origin;

    /// From "[Child/Path:][Type.]Operation" or `{call: ..., with: ...}`. Throws on a mistake.
    static ClipEvent Read(float time, const Value& call);

    /// The argument as text; empty without one.
    std::string Text() const { return argument.IsNull() ? "" : argument.AsText(); }
    /// Makes the call, for a clip that plays on `root`.
    void Send(SceneObject& root) const;
    void Validate(SceneObject& root, ContentCheck& check) const;
};

} // namespace wenla
