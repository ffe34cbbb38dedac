/// Turns objects written with templates, parameters and repetition into plain ones.
#pragma once

#include "engine/core/value.h"

namespace wenla {

/// A plain object has a `name`, its own fields, a map for each component, and plain `children`.
std::vector<Value> ExpandObjects(const Value& list);
/// A template by itself, with its parameters' defaults.
Value ExpandTemplate(const std::string& id, const Value& document);

/// One that is `partial`, or has a parameter without a default, works only inside another object.
bool IsPartialTemplate(const Value& document);

/// Components are the keys that begin with a capital: "SoundSource", or "SoundSource@hide" for a second.
bool IsComponentKey(std::string_view key);

} // namespace wenla
