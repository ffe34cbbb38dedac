/*
 * Compares a component's fields with their markers through the type table and logs what does not
 * fit. Waking normally leads to InitCheckedBehaviour, which links fields, checks this component
 * and then spreads to others below its object and to those its fields refer to. A flag on each
 * component ends that spread.
 */
#include "shell/input/checked_behaviour.h"

#include "engine/core/log.h"
#include "engine/types/type_table.h"

namespace wenla {

namespace {

// Leaves out run-time state and whatever Component itself declares.
bool IsAuthored(const FieldInfo& field) {
    return field.role != FieldInfo::Role::State && field.declaredBy != &TypeOf<Component>();
}

} // namespace

void CheckedBehaviour::Describe(TypeTable<CheckedBehaviour>& type) {
    type.Operation("InitCheckedBehaviour", &CheckedBehaviour::InitCheckedBehaviour);
}

void CheckedBehaviour::OnWake() {
    if (Type().HasMarker(CanBeAddedInRuntime)) {
        Log::Info("Component {} can be added in runtime, so its wake-up skips InitCheckedBehaviour",
                  Type().name);
    } else {
        InitCheckedBehaviour();
    }
    // Runs after either branch. In a type marked CanBeAddedInRuntime the AutoLink fields may still
    // be unlinked here, unless something else has called InitCheckedBehaviour.
    OnAwake();
}

void CheckedBehaviour::InitCheckedBehaviour() {
    // Comes before the flag test, so every call links afresh, even when the checks are already
    // done.
    LinkRequiredComponents();
    // Set before the spread: two components that refer to each other would otherwise call back and
    // forth without end.
    if (std::exchange(isInitialized_, true)) {
        return;
    }
    CheckFields();
    for (const Ref<CheckedBehaviour>& other : Owner().FindAllBelow<CheckedBehaviour>()) {
        other->InitCheckedBehaviour();
    }
    CheckLinkedComponents();
}

void CheckedBehaviour::LinkRequiredComponents() {
    for (const FieldInfo& field : Type().fields) {
        const RefTarget* target = field.kind->target;
        if (!target || !field.HasMarker(AutoLink)) {
            continue;
        }
        const std::string typeName = TypeName(*target->type);
        // The text must match what `Requires` builds, and it is sought on the class that declares
        // the field, not on the derived one.
        if (!field.declaredBy->HasMarker("Requires " + typeName)) {
            continue;
        }
        std::vector<Object*> found;
        for (const Hold<Component>& component : Owner().ComponentList()) {
            if (component->IsAlive() && target->accepts(*component)) {
                found.push_back(component.Get());
            }
        }
        if (found.empty()) {
            ReportMissing(typeName);
        }
        field.Link(*this, found);
    }
}

void CheckedBehaviour::CheckFields() const {
    for (const FieldInfo& field : Type().fields) {
        if (!IsAuthored(field)) {
            continue;
        }
        // Read on demand, so a value is fetched only when its category and markers call for a
        // test.
        const auto read = [&] { return field.Read(*this, WriteStyle::Stored); };
        const FieldKind::Category category = field.kind->category;
        // Numbers are tested before CanBeEmpty is considered, so that marker does not silence a
        // negative one. Zero passes.
        if (category == FieldKind::Category::Number && !field.HasMarker(CanBeNegative)) {
            if (const double value = read().AsDouble(); value < 0) {
                Log::Error(
                    "{} is {} in {}. It can't be < 0. You should set it to something >= 0 in the Inspector",
                    field.name, static_cast<float>(value), Whereabouts());
            }
        } else if (field.HasMarker(CanBeEmpty)) {
            continue;
        } else if (category == FieldKind::Category::Text && read().AsText().empty()) {
            Log::Error("{} is empty in {}. You should set some text for it in the Inspector", field.name,
                       Whereabouts());
        } else if (category == FieldKind::Category::List && field.HasMarker(IsArray) &&
                   read().Items().empty()) {
            Log::Warning("{} array empty in {}. Make sure you have filled the array in Inspector", field.name,
                         Whereabouts());
        }
    }
}

void CheckedBehaviour::CheckLinkedComponents() const {
    for (const FieldInfo& field : Type().fields) {
        // Plain values have no target, and assets are not followed.
        if (!field.kind->target || field.kind->target->isAsset) {
            continue;
        }
        for (Object* linked : field.References(*this)) {
            if (auto* checked = dynamic_cast<CheckedBehaviour*>(linked)) {
                checked->InitCheckedBehaviour();
            }
        }
    }
}

void CheckedBehaviour::ReportMissing(std::string_view typeName) const {
    Log::Error("Component {} is required by {} but the component is missing", typeName, Whereabouts());
}

std::string CheckedBehaviour::Whereabouts() const {
    return Format("{} on object {}", Type().name, Name());
}

} // namespace wenla
