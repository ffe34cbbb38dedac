/*
 * Checks a whole salon against the assumptions its play relies on, and reports each broken one to
 * a ContentCheck with a message for the author. CheckSalonRules builds one short-lived checker,
 * which borrows the table and the ContentCheck and changes nothing in the table. Stage ids are the
 * common thread: tools, tasks, zones and close-ups name a stage by text, and StageIndex turns that
 * text into a position in cureSequence. Objects are gathered afresh from the table's root for each
 * rule.
 */
#include "minigames/frame/table/salon_rules.h"

#include "engine/physics/collider.h"
#include "engine/types/content_check.h"
#include "minigames/frame/camera/custom_camera_position.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/highlights/highlighted_zone.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/frame/tray/frame_scroll_items.h"

#include <algorithm>

namespace wenla {

namespace {

class SalonRules {
public:
    SalonRules(const MiniGamesWithTable& table, ContentCheck& check) : table_(table), check_(check) {}

    void CheckStages() const {
        for (int index = 0; index < Count(table_.cureSequence); ++index) {
            const CuringPart& stage = table_.cureSequence[index];
            const std::string& id = stage.sequenceDropID.id;
            // StageIndex returns the first match, so a repeated id is reported at its later uses.
            // With wash, cut, wash, the last stage has index 2 but is looked up as 0.
            check_.Expect(StageIndex(id) == index, "two stages are called '{}'", id);
            check_.Expect(stage.count_Parts >= 0, "the stage '{}' has fewer than no parts", id);
        }
    }

    void CheckPages() const {
        const std::vector<CuringPart>& stages = table_.cureSequence;
        // The emptiness test must come first, since back() needs at least one stage.
        check_.Expect(stages.empty() || !stages.back().lastInTable,
                      "the final stage must not be lastInTable: there is no page after it");
        const auto marked = std::count_if(stages.begin(), stages.end(),
                                          [](const CuringPart& stage) { return stage.lastInTable; });
        // Each marked stage turns one page and code may turn more; the 1 is the page that is open
        // at the start. Two marked stages and none turned by code need a tray of 3 pages.
        const int pages = static_cast<int>(marked) + table_.PagesTurnedByCode() + 1;
        const int circles = table_.frameScrollItems->PageCount();
        check_.Expect(circles == pages, "the stages turn {} pages, but the tray has {}", pages, circles);
    }

    void CheckSequenceIds() const {
        for (const Ref<ISequenceCorresponding>& member : All<ISequenceCorresponding>()) {
            ExpectStage(*member.GetObject(), member->SequenceID());
        }
        // A zone can name several stages, so it is checked entry by entry, apart from the members
        // that carry a single id.
        for (const Ref<HighlightedZone>& zone : All<HighlightedZone>()) {
            for (const SequenceDropList& sequence : zone->sequences) {
                ExpectStage(*zone, sequence.id);
            }
        }
    }

    void CheckTasks() const {
        check_.Expect(table_.GetColliderFreeZone() != nullptr, "gameColliders needs a FreeZone");
        for (const Ref<Cure>& cure : All<Cure>()) {
            // A task without a stage id is exempt from both the zone rule and the tool rule.
            if (cure->SequenceID().empty()) {
                continue;
            }
            Expect(*cure, IsInZone(*cure), "a task must lie below the collider of one of gameColliders");
            Expect(*cure, HasFittingTool(*cure),
                   Format("no tool of the stage '{}' has the aPointID {}", cure->SequenceID(), cure->ZoneID));
        }
    }

    // A camera that is on its way back ignores the next request.
    void CheckCloseUps() const {
        using CloseUp = CustomCameraPosition_SequenceCorresponding;
        const std::vector<Ref<CloseUp>> closeUps = All<CloseUp>();
        for (const Ref<CloseUp>& first : closeUps) {
            for (const Ref<CloseUp>& second : closeUps) {
                // Compares every ordered pair, because the order in which close-ups are found says
                // nothing about the order of their stages. If one at stage 1 sends the camera
                // back, one at stage 2 is reported, but one at stage 3 is not.
                const bool follows = StageIndex(second->SequenceID()) == StageIndex(first->SequenceID()) + 1;
                Expect(*second, !(follows && first->backCameraToDefault),
                       "a close-up cannot directly follow a stage that sends the camera back");
            }
        }
    }

private:
    template <class T>
    std::vector<Ref<T>> All() const {
        // Inactive objects count too, so parts that are switched off until their stage comes are
        // checked as well.
        return table_.Owner().Root().FindAllBelow<T>(Search::IncludeInactive);
    }

    int StageIndex(const std::string& id) const {
        for (int index = 0; index < Count(table_.cureSequence); ++index) {
            if (table_.cureSequence[index].sequenceDropID.id == id) {
                return index;
            }
        }
        // No stage has this index, so callers can tell an unknown id from the first stage, which
        // is 0.
        return -1;
    }

    bool IsInZone(const Cure& cure) const {
        return std::any_of(
            table_.gameColliders.begin(), table_.gameColliders.end(),
            [&](const GameCollider& zone) { return cure.Owner().IsWithin(zone.collider->Owner()); });
    }

    /// Also true of a stage that is played without tools.
    bool HasFittingTool(const Cure& cure) const {
        // Remembers whether the stage has a tool at all, which separates "no tool fits" from "no
        // tool is needed" at the end.
        bool hasTools = false;
        for (const Ref<GameItemOnScroll>& tool : All<GameItemOnScroll>()) {
            if (tool->SequenceID() != cure.SequenceID()) {
                continue;
            }
            hasTools = true;
            const Ref<SceneObject>& copy = tool->templateForPointer;
            const Ref<ActionPoint> tip =
                copy ? copy->FindBelow<ActionPoint>(Search::IncludeInactive) : nullptr;
            // A tool without a template, or whose template has no action point, has no aPointID to
            // compare and counts as fitting.
            if (!tip || tip->aPointID == cure.ZoneID) {
                return true;
            }
        }
        return !hasTools;
    }

    void ExpectStage(const Object& subject, const std::string& id) const {
        // An empty id means that the object is tied to no stage, and passes.
        Expect(subject, id.empty() || StageIndex(id) >= 0, Format("this salon has no stage '{}'", id));
    }

    void Expect(const Object& subject, bool holds, std::string_view message) const {
        if (!holds) {
            // Reports at the place where the subject was written and puts its label first, so that
            // the author can find the object among many alike.
            check_.FailAt(subject.WrittenAt(), Format("{}: {}", subject.Label(), message));
        }
    }

    const MiniGamesWithTable& table_;
    ContentCheck& check_;
};

} // namespace

void CheckSalonRules(const MiniGamesWithTable& table, ContentCheck& check) {
    const SalonRules rules(table, check);
    rules.CheckStages();
    rules.CheckPages();
    rules.CheckSequenceIds();
    rules.CheckTasks();
    rules.CheckCloseUps();
}

} // namespace wenla
