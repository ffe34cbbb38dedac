/*
 * Gives the client in a close-up the hair of the story's main character, as saved. On waking, the
 * saved outfit is read, a look is picked for its hair, and the front and back sprites are set
 * together with their colour. With no story or no saved outfit, the sprites stay as they are.
 */
#include "minigames/frame/client/client_hair.h"

#include "dressup/doll/doll_data.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "shell/save/prefs.h"
#include "story/engine/story_mod_controller.h"

namespace wenla {

void ClientHair::Look::Describe(TypeTable<Look>& type) {
    type.Field("item", &Look::item).Required("front", &Look::front).Required("back", &Look::back);
}

void ClientHair::Describe(TypeTable<ClientHair>& type) {
    type.Required("front", &ClientHair::front)
        .Required("back", &ClientHair::back)
        .Field("category", &ClientHair::category)
        .Required("looks", &ClientHair::looks)
        .Required("tidy", &ClientHair::tidy)
        .Field("dye", &ClientHair::dye);
}

void ClientHair::Validate(ContentCheck& check) const {
    for (const Look& look : looks) {
        check.Expect(!look.item.empty(), "a close-up look names no hair");
    }
}

void ClientHair::OnWake() {
    if (const Ref<StoryModController> story = StoryModController::Instance) {
        if (const std::optional<DollData> outfit = Prefs::GetDollSavedData(story->mainCharacterId)) {
            Wear(*outfit);
        }
    }
}

void ClientHair::Wear(const DollData& outfit) {
    // A style chosen on the way is put on at home, and until then waits in the outfit, undyed.
    for (const std::string& name : outfit.itemsToEquip) {
        // Items without a look here are passed over, and the first with one wins; the equipped
        // hair is then not consulted.
        if (const Look* look = Find(name)) {
            Show(*look, Color::White());
            return;
        }
    }
    const auto hair = std::find_if(outfit.equippedItems.begin(), outfit.equippedItems.end(),
                                   [&](const EquippableItemData& item) { return item.group == category; });
    if (hair != outfit.equippedItems.end()) {
        const Look* own = Find(hair->itemName);
        // Hair without a look of its own is shown as `tidy`, still in its saved colour. An outfit
        // with no item of this category changes nothing.
        Show(own ? *own : tidy, hair->itemColor);
    }
}

const ClientHair::Look* ClientHair::Find(std::string_view item) const {
    const auto own =
        std::find_if(looks.begin(), looks.end(), [&](const Look& look) { return look.item == item; });
    // Points into `looks`, so it holds only while that list is unchanged; null when no look has
    // the name.
    return own == looks.end() ? nullptr : &*own;
}

void ClientHair::Show(const Look& look, Color color) {
    front->sprite = look.front;
    back->sprite = look.back;
    // White stands for undyed. Without a `dye`, coloured hair is shown white too, and both parts
    // lose any earlier shift.
    const bool dyed = color != Color::White() && dye;
    for (SpriteRenderer* part : {&*front, &*back}) {
        part->colorShift = dyed ? dye : Ref<ColorShift>();
        part->SetColor(dyed ? color : Color::White());
    }
}

} // namespace wenla
