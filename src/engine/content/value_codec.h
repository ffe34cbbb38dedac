/// Documents as compact bytes that keep each value's file and line.
#pragma once

#include "engine/core/value.h"

namespace wenla {

std::string EncodeValue(const Value& value);
/// Throws `DamagedData`.
Value DecodeValue(std::string_view bytes);

} // namespace wenla
