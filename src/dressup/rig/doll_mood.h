/// Lets a scene put an expression on a doll's face, whichever lips, brows and eyes she is wearing.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class DollMood final : public Component {
public:
    /// Until the next one. A part that lacks the emotion shows its usual look.
    void SetEmotion(const std::string& emotion);

    static void Describe(TypeTable<DollMood>& type);
};

} // namespace wenla
