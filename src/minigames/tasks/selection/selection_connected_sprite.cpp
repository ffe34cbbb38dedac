/*
 * Shows the sprite whose ID matches the current choice in the inherited `slot`. On start it
 * subscribes to the selector's slot updates and then applies the present choice once; after that,
 * an update for its own slot leads to `ChangeSprite`. The selector must exist by then, since
 * `instance` is dereferenced at once.
 */
#include "minigames/tasks/selection/selection_connected_sprite.h"

#include "dressup/choices/story_mod_selector.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"

#include <algorithm>

namespace wenla {

using StoryDoll::StoryModSelector;

void SelectionConnectedSprite::AvailableSprite::Describe(TypeTable<AvailableSprite>& type) {
    type.Field("sp", &AvailableSprite::sp).Field("ID", &AvailableSprite::ID);
}

void SelectionConnectedSprite::Describe(TypeTable<SelectionConnectedSprite>& type) {
    type.Base<SelectionGroupItem>().Required("sprites", &SelectionConnectedSprite::sprites);
}

void SelectionConnectedSprite::OnStart() {
    StoryModSelector& selector = *StoryModSelector::instance;
    selector.onSlotUpdate.Add(*this, [this](const StoryDoll::Slot& updated) {
        if (updated.slotType == slot) {
            ChangeSprite(updated.currentID);
        }
    });
    // The subscription brings only later choices, so one made before this start is fetched here.
    ChangeSprite(selector.GetSlotID(slot));
}

void SelectionConnectedSprite::ChangeSprite(int id) {
    const auto entry = std::find_if(sprites.begin(), sprites.end(),
                                    [id](const AvailableSprite& candidate) { return candidate.ID == id; });
    // Only the first entry with the ID counts, even if it has no sprite.
    if (entry == sprites.end() || !entry->sp) {
        return;
    }
    if (const Ref<SpriteRenderer> spr = Get<SpriteRenderer>()) {
        spr->sprite = entry->sp;
    }
    if (const Ref<UiImage> img = Get<UiImage>()) {
        img->sprite = entry->sp;
    }
}

} // namespace wenla
