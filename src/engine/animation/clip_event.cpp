/*
 * Reads the calls that clips make, and carries them out on whatever object plays the clip. `Read`
 * splits the written name into path, type and operation, but an object is needed to find the
 * targets. `Bind` does that afresh for each `Send`, and `Validate` uses it too, so content is
 * checked by the same rules that apply in play.
 */
#include "engine/animation/clip_event.h"

#include "engine/animation/track.h"
#include "engine/scene/component.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {
namespace {

/// Throws when the event's argument does not suit an operation that it names.
std::vector<BoundCall> Bind(const ClipEvent& event, SceneObject& root) {
    std::vector<BoundCall> calls;
    const auto offer = [&](Object& target, const TypeInfo& type) {
        const OperationInfo* operation = type.FindOperation(event.operation);
        if (!operation || (event.type && !type.Is(event.type->name))) {
            return;
        }
        // This fails both ways: for an argument that the operation does not take, and for one that
        // is missing.
        if (event.argument.IsNull() != (operation->parameter == nullptr)) {
            throw ContentError(event.origin, Format("{}.{} takes {} argument", type.name, event.operation,
                                                    operation->parameter ? "an" : "no"));
        }
        // Each call gets its own argument, read as the kind that its operation takes, since
        // components may share an operation's name but not its parameter.
        calls.push_back({target, operation, operation->parameter ? operation->parameter->create() : nullptr});
        if (operation->parameter) {
            ReadContext constantsOnly;
            operation->parameter->read(event.argument, calls.back().argument.get(), constantsOnly);
        }
    };
    // The object itself is tried only when none of its components has the operation. A path that
    // leads nowhere gives an empty list, which `Send` passes over and `Validate` reports.
    if (const Ref<SceneObject> object = ObjectAt(root, event.path)) {
        for (const Hold<Component>& component : object->ComponentList()) {
            offer(*component, component->Type());
        }
        if (calls.empty()) {
            offer(*object, TypeOf<SceneObject>());
        }
    }
    return calls;
}

} // namespace

ClipEvent ClipEvent::Read(float time, const Value& call) {
    ClipEvent event;
    event.time = time;
    event.origin = call.WrittenAt();
    if (call.IsMap()) {
        for (const auto& [key, value] : call.Members()) {
            if (key == "with") {
                event.argument = value;
            } else if (key != "call") {
                value.Fail(Format("an event has 'call' and 'with', but no '{}'", key));
            }
        }
    }
    // `operation` is a view, so the text that it was cut from has to stay in `name` until the
    // event has its own copy.
    const std::string name = (call.IsMap() ? call.At("call") : call).AsText();
    auto [path, operation] = SplitPath(name);
    // "Arm:Door.Open" gives the path "Arm", the type `Door` and the operation "Open". Without a
    // type, the operation cannot be checked until there is an object to look at.
    if (const size_t dot = operation.find('.'); dot != std::string_view::npos) {
        event.type = &TypeNamed(operation.substr(0, dot), call);
        operation.remove_prefix(dot + 1);
        if (!event.type->FindOperation(operation)) {
            call.Fail(Format("{} has no operation '{}'", event.type->name, operation));
        }
    }
    event.path = path;
    event.operation = operation;
    return event;
}

void ClipEvent::Send(SceneObject& root) const {
    // Every call is bound before the first one runs, so a bad argument stops them all, and a call
    // that changes the component list does not disturb the search.
    for (const BoundCall& call : Bind(*this, root)) {
        call.Run();
    }
}

void ClipEvent::Validate(SceneObject& root, ContentCheck& check) const {
    try {
        check.Expect(!Bind(*this, root).empty(), "the event '{}' ({}) finds no such operation on {}{}{}",
                     operation, origin, root.Path(), path.empty() ? "" : "/", path);
    } catch (const ContentError& error) {
        check.Fail(error.what());
    }
}

} // namespace wenla
