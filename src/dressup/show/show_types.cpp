/*
 * Registers the show's types in one call, in groups for the show itself, the judges and faces, and
 * the bars, stars and label.
 */
#include "dressup/show/show_types.h"

#include "dressup/show/enemy_doll.h"
#include "dressup/show/insta_star.h"
#include "dressup/show/model_show.h"
#include "dressup/show/model_show_btn.h"
#include "dressup/show/stage/claim_x2_text.h"
#include "dressup/show/stage/judge.h"
#include "dressup/show/stage/progress_bar_rate.h"
#include "dressup/show/stage/scroll_enemy_faces_handler.h"
#include "dressup/show/stage/star_fly_from_point_to_point.h"
#include "dressup/show/stage/star_panel.h"
#include "dressup/show/start_model_show_from_self_scene.h"
#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"

namespace wenla {

void RegisterShowTypes(TypeRegistry& types) {
    // A new type of the show has to join one of these lists, with its header included above,
    // before content can name it.
    types.Add<StartModelShowFromSelfScene, ModelShow, ModelShowCanvas, ModelShowBtn, EnemyDoll, InstaStar>();
    types.Add<Judge, JudgeEmotion, ScrollEnemyFacesHandler>();
    types.Add<ProgressBarRate, StarPanel, StarFlyFromPointToPoint, ClaimX2Text>();
}

} // namespace wenla
