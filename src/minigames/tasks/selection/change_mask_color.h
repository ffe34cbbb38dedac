/// Gives the face mask, its stains and its spoon the colour that was chosen.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class GameItemOnScroll;
class Sprite;
class SpriteRenderer;

struct MaskVariants {
    std::string id;
    Ref<SceneObject> coloredSpoon;
    Ref<Sprite> coloredMask;
    Ref<Sprite> maskStains;

    static void Describe(TypeTable<MaskVariants>& type);
};

class ChangeMaskColor final : public Component {
public:
    std::vector<MaskVariants> maskVariants;
    // Each of these is optional.
    Ref<SpriteRenderer> plaseForSprite;
    Ref<SpriteRenderer> plaseforMaskStains;
    Ref<SpriteRenderer> coloredMaskTakeOffMirror;
    Ref<SpriteRenderer> coloredMaskTackeOffSelf;
    Ref<GameItemOnScroll> parentGIONS;

    void SetMaskVariant(const std::string& id);

    static void Describe(TypeTable<ChangeMaskColor>& type);
};

} // namespace wenla
