/// The base of every developer panel.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

/// A panel is a template at the address "CheatPanels/<id>", named by a `CheatToolList`.
class BaseCheatPanel : public Component {
public:
    void Open() { Owner().SetActive(true); }
    void Close() { Owner().SetActive(false); }

    static void Describe(TypeTable<BaseCheatPanel>& type);
};

} // namespace wenla
