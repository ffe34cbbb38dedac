/*
 * Makes the components of the cut scenes known to the type registry in a single call.
 */
#include "story/cutscenes/cut_scene_types.h"

#include "engine/types/type_registry.h"
#include "story/cutscenes/character.h"
#include "story/cutscenes/character_face.h"
#include "story/cutscenes/cut_scene.h"
#include "story/cutscenes/cut_scene_dialog_panel.h"
#include "story/cutscenes/cut_scene_emotion_sound_builder.h"
#include "story/cutscenes/cut_scene_follow_activation.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/cutscenes/cut_scene_taps.h"
#include "story/cutscenes/main_character.h"
#include "story/cutscenes/paged_text.h"
#include "story/cutscenes/story_doll_emotion_group.h"

namespace wenla {

// A new component of the cut scenes belongs in this list. Plain structs that sit inside
// components, such as CutSceneDialog or Role, have their own Describe but are not added here.
void RegisterCutSceneTypes(TypeRegistry& types) {
    types.Add<CutSceneManager, CutScene, CutSceneEmotionSoundBuilder>()
        .Add<CutSceneSkipHandler, CutSceneFollowActivation, LoadCutSceneBtn>()
        .Add<Character, CharacterFace, MainCharacter, StoryDollEmotionGroup>()
        .Add<CutSceneDialogPanel, PagedText>();
}

} // namespace wenla
