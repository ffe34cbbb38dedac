/// The types that content can name. Each folder adds its own in one `Register...Types` function.
#pragma once

#include "engine/types/type_table.h"

namespace wenla {

class TypeRegistry {
public:
    static TypeRegistry& Instance();

    /// Adding a type again does nothing; two types of one name throw.
    template <class... Types>
    TypeRegistry& Add() {
        (Register(TypeOf<Types>()), ...);
        return *this;
    }

    const TypeInfo* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

    /// Makes the types registered so far the engine's own, the first time; those that come later are scripts
    /// of the game.
    void MarkBuiltIn();
    bool IsBuiltIn(const TypeInfo& type) const;

private:
    TypeRegistry() = default;
    void Register(const TypeInfo& type);
};

} // namespace wenla
