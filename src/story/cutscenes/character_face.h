/// Makes the character above it blink now and then, and move her mouth while she talks.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Character;

/// Emotions switch the objects below `openEyes` and `restingMouth`, so the two never get in each other's way.
class CharacterFace final : public Component {
public:
    Ref<SceneObject> openEyes;
    Ref<SceneObject> closedEyes;
    Ref<SceneObject> restingMouth;
    Ref<SceneObject> talkingMouth;

    static void Describe(TypeTable<CharacterFace>& type);

private:
    void OnEnabled() override;
    void OnUpdate() override;
    Routine Blink();
    void CloseEyes(bool closed) const;

    Ref<Character> character_;
};

} // namespace wenla
