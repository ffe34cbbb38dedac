/// The base of components that report empty or negative fields to the log when they wake.
#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace wenla {

// For `TypeTable::Marked`, after a field.
/// A list that is authored as an array: only an array is reported when it is empty.
inline constexpr const char* IsArray = "IsArray";
/// A text or array may be empty.
inline constexpr const char* CanBeEmpty = "CanBeEmpty";
inline constexpr const char* CanBeNegative = "CanBeNegative";
/// Filled from the object's own components, when its class requires that type of component.
inline constexpr const char* AutoLink = "AutoLink";
// These three only tell the reader; nothing checks references or zeros.
inline constexpr const char* CanBeNull = "CanBeNull";
inline constexpr const char* CanBeZero = "CanBeZero";
inline constexpr const char* CanHaveNullElements = "CanHaveNullElements";

// For `TypeTable::TypeMarked`.
/// Its own wake does not check it.
inline constexpr const char* CanBeAddedInRuntime = "CanBeAddedInRuntime";
/// Its object must carry a `T`.
template <class T>
const char* Requires() {
    static const std::string marker = "Requires " + TypeName<T>();
    return marker.c_str();
}

/// The findings stop nothing and repair nothing. Subclasses wake in `OnAwake`.
class CheckedBehaviour : public Component {
public:
    /// Links, and the first time also checks this component, those on and below its object, and those that
    /// its fields refer to.
    void InitCheckedBehaviour();

    /// These two log an error when its object has none.
    template <class T>
    Ref<T> GetRequiredComponent() const {
        const std::vector<Ref<T>> all = GetRequiredComponents<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<Ref<T>> GetRequiredComponents() const {
        std::vector<Ref<T>> all = Owner().GetAll<T>();
        if (all.empty()) {
            ReportMissing(TypeName<T>());
        }
        return all;
    }

    static void Describe(TypeTable<CheckedBehaviour>& type);

protected:
    void OnWake() override;
    virtual void OnAwake() {}

private:
    void LinkRequiredComponents();
    void CheckFields() const;
    void CheckLinkedComponents() const;
    void ReportMissing(std::string_view typeName) const;
    std::string Whereabouts() const;

    bool isInitialized_ = false;
};

} // namespace wenla
