/// YAML text as a document tree that knows its lines.
#pragma once

#include "engine/core/value.h"

namespace wenla {

/// `file` is relative to the content root. Plain scalars become numbers and true or false where they look
/// like it; quoted ones stay text. Bad syntax and a repeated key throw a `ContentError`.
Value ParseYaml(std::string_view text, std::string_view file);

} // namespace wenla
