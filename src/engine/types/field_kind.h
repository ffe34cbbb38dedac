/// How values of one C++ type are read from documents, written to them and copied.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/value.h"

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace wenla {

struct BoundCall;
struct Vec2;

/// What a reference may point to.
struct RefTarget {
    const std::type_info* type = nullptr;
    bool (*accepts)(const Object&) = nullptr;
    bool isAsset = false;
};

/// The surroundings in which a value is read. This base serves stored records, which refer to nothing
/// and are read leniently; content has a strict one that resolves references.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Lenient reading ignores unknown members, nulls and missing required fields.
    virtual bool IsLenient() const { return true; }
    virtual Object& Resolve(const Value& reference, const RefTarget& target);
    /// The key of an asset that must exist but is not loaded yet.
    virtual std::string ResolveAddress(const Value& reference, const RefTarget& target);
    /// The place of a sprite or shape in its drawing.
    virtual Vec2 ResolvePlace(const Value& reference);
    virtual std::vector<Vec2> ResolvePoints(const Value& reference);
    /// `eventArgument` is the type of the event's first argument, if it has one.
    virtual BoundCall ResolveCall(const Value& call, const std::type_info* eventArgument);
};

enum class WriteStyle {
    /// Enumerations as numbers; vectors and colours as records.
    Stored,
    /// As content would write it.
    Readable
};

/// Gives the copy of an object that is being copied, and any other object as it is.
using Remap = std::function<Object*(Object*)>;

/// One for each C++ type, from `KindOf<T>()`; they compare by address.
struct FieldKind {
    enum class Category { Text, Number, List, Reference, Other };

    const std::type_info* type;
    Category category;
    void (*read)(const Value& value, void* target, ReadContext& context);
    Value (*write)(const void* source, WriteStyle style);
    void (*copy)(const void* source, void* target, const Remap& remap);
    std::shared_ptr<void> (*create)();

    // These three are set for a `Ref` and for a list of them.
    const RefTarget* target = nullptr;
    std::vector<Object*> (*references)(const void* source) = nullptr;
    void (*link)(void* target, const std::vector<Object*>& objects) = nullptr;
};

} // namespace wenla
