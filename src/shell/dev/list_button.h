/// Makes the buttons of the developers' lists.
#pragma once

#include <string>

namespace wenla {

class Button;
class SceneObject;

/// An active copy of `pattern` below `list`. The label is its text and its object's name.
Button& AddListButton(const Button& pattern, SceneObject& list, const std::string& label);

} // namespace wenla
