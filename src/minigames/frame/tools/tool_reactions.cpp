/*
 * Ties scene objects to the table's state and events: one type polls its tool each frame, another
 * subscribes to the start and end of drags.
 */
#include "minigames/frame/tools/tool_reactions.h"

#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"

namespace wenla {

void ToolSpotlight::Describe(TypeTable<ToolSpotlight>& type) {
    type.Required("tool", &ToolSpotlight::tool).Required("light", &ToolSpotlight::light);
}

void ToolSpotlight::OnUpdate() {
    // The tool is tested first, so a tool that is gone simply turns the light off.
    light->SetActive(tool && tool->IsRunning() && !tool->locked && tool->IsOfCurrentStage());
}

void ScaleHandler::Describe(TypeTable<ScaleHandler>& type) {
    type.Field("scalePercent", &ScaleHandler::scalePercent);
}

void ScaleHandler::Validate(ContentCheck& check) const {
    // ZoomOut() divides by this value, so zero cannot be undone. It is a factor: 1.2 takes a scale
    // of 1 to 1.2 and back.
    check.Expect(scalePercent > 0, "scalePercent must be above 0");
}

void ScaleHandler::OnStart() {
    const SceneObject* parent = Owner().Parent();
    // GetAll() counts this handler too, hence the 1. The search upward starts at the parent, or it
    // would find this handler itself. Two nested handlers at 1.2 would otherwise enlarge the inner
    // object 1.44 times.
    if (Owner().GetAll<ScaleHandler>().size() > 1 || (parent && parent->FindAbove<ScaleHandler>())) {
        Destroy();
        return;
    }
    MiniGamesWithTable& table = *MiniGamesWithTable::inst();
    table.onBeginDragEvent.Add(*this, &ScaleHandler::ZoomIn);
    table.onEndDragEvent.Add(*this, &ScaleHandler::ZoomOut);
}

void OnEanbleDesableCustomEvent::Describe(TypeTable<OnEanbleDesableCustomEvent>& type) {
    type.Field("OnEnableEvent", &OnEanbleDesableCustomEvent::OnEnableEvent)
        .Field("OnDisableEvent", &OnEanbleDesableCustomEvent::OnDisableEvent);
}

} // namespace wenla
