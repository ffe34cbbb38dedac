/// A bare salon of two pages, for tests of the frame.
#pragma once

#include "engine/core/text_tools.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "support/engine_test.h"

namespace wenla {

// LoadSalon must come first: the other helpers look their objects up in the loaded scene on each
// call and keep nothing between calls.
class SalonTest : public EngineTest {
protected:
    // The stage "wash" is the last on its page, so "dry" becomes ready only after the tray has
    // turned. The tray has two pages and so needs exactly one such stage.
    static constexpr std::string_view kTwoStages =
        "[{sequenceDropID: wash, lastInTable: true}, {sequenceDropID: dry}]";

    /// The tool Sponge belongs to the stage "wash". `inZone` are objects for the free zone, as a flow list.
    static std::string SalonYaml(std::string_view stages, std::string_view inZone) {
        // STAGES and IN_ZONE are placeholders in this text and must not turn up in it for any
        // other purpose.
        const std::string_view yaml = R"(
- name: Salon
  SabelHouse:
    frameScrollItems: Tray
    returnToCityButton: Exit
    gameColliders: [{zone: FreeZone, collider: Zone}]
    cureSequence: STAGES
  children:
    - {name: Camera, Camera: {}}
    - {name: Exit, active: false}
    - {name: InHand, active: false, children: [{name: Tip, ActionPoint: {}}]}
    - {name: Zone, BoxCollider: {size: [40, 40]}, children: IN_ZONE}
    - name: Interface
      layer: UI
      Canvas: {mode: Camera}
      children:
        - name: Tray
          UiRect: {anchor: bottom, size: [1000, 300]}
          ScrollView: {content: ./Row}
          FrameScrollItems: {nextDo: Next, positionCircles: [Dot0, Dot1]}
          children:
            - {name: Next, active: false}
            - {name: "Dot${index}", each: 2}
            - name: Row
              UiRect: {anchor: left-edge, width: 2000}
              children:
                - name: Sponge
                  UiRect: {size: 100}
                  UiImage: {}
                  GameItemOnScroll: {mySequenceID: wash, templateForPointer: InHand}
                - {name: SecondPage}
)";
        // The stages go in first, so a stage list that contained the text IN_ZONE would have it
        // replaced as well.
        return ReplaceAll(ReplaceAll(yaml, "STAGES", stages), "IN_ZONE", inZone);
    }

    // Runs one frame after loading, so a test begins with a scene that has been updated once.
    void LoadSalon(std::string_view stages = kTwoStages, std::string_view inZone = "[]") {
        LoadObjects(SalonYaml(stages, inZone));
        Step();
    }

    static MiniGamesWithTable& Table() { return *MiniGamesWithTable::inst(); }
    static FrameScrollItems& Tray() { return *Table().frameScrollItems; }
    static GameItemOnScroll& Sponge() { return On<GameItemOnScroll>("Sponge"); }

    /// Takes the sponge, and drags it to the middle of the screen.
    static void Wield() {
        // The free zone's box is 40 by 40 around the origin, so a drag to the middle of the screen
        // lands inside it. The pointer stays down: a test that needs the release calls OnPointerUp
        // itself.
        const PointerEvent middle{{540, 960}};
        Sponge().OnPointerDown(middle);
        Sponge().OnDrag(middle);
    }
};

} // namespace wenla
