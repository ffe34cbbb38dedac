/// Gives her close-up the hair that she has in the story: wild until the hairdresser has seen to it, and
/// then the style she chose there, in the colour she wears it.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace wenla {

class ColorShift;
class Sprite;
class SpriteRenderer;
struct DollData;

class ClientHair final : public Component {
public:
    /// How one hair of the wardrobe looks close up.
    struct Look {
        /// The wardrobe item's name.
        std::string item;
        Ref<Sprite> front;
        Ref<Sprite> back;

        static void Describe(TypeTable<Look>& type);
    };

    Ref<SpriteRenderer> front;
    Ref<SpriteRenderer> back;
    /// The wardrobe's category of hair, as outfits are saved.
    std::string category = "Hair";
    std::vector<Look> looks;
    /// For a tidy hair that has no close-up of its own.
    Look tidy;
    /// Takes the colour of a dyed hair.
    Ref<ColorShift> dye;

    /// What the scene was drawn with stays when she wears no hair, as in a salon played outside the story.
    void Wear(const DollData& outfit);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ClientHair>& type);

private:
    void OnWake() override;
    const Look* Find(std::string_view item) const;
    void Show(const Look& look, Color color);
};

} // namespace wenla
