/// The smallest salon in which a task can be played: the stage "work", one zone, and one tool.
#pragma once

#include "engine/assets/assets.h"
#include "engine/core/text_tools.h"
#include "engine/input/input_queue.h"
#include "engine/render/camera.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace wenla {

class TaskTest : public EngineTest {
protected:
    struct Setup {
        /// The zone's children, in flow style and without the brackets.
        std::string tasks;
        int stageParts = 0;
        /// The names of the tasks that start with the stage.
        std::string forced;
        /// More components for the tool's copy. A tool that has any is a dedicated one.
        std::string inHand;
    };

    static constexpr Vec2 kTrayPlace{0, -8};

    void Open(const Setup& setup) {
        LoadObjects(Objects(setup));
        Step(2);
    }

    /// What the baker says of that salon.
    std::string Complaints(const Setup& setup) {
        const std::string id = "checked" + std::to_string(++checked_);
        store.AddYaml(id + ".scene.yaml", "objects: " + Objects(setup));
        std::string all;
        for (const std::string& error : Assets::Check(id)) {
            all += error + '\n';
        }
        return all;
    }

    // Points are the world's, and each of these takes a frame.
    void Press(Vec2 point, int finger = 0) {
        InputQueue::TouchBegan(finger, OnScreen(point));
        Step();
    }
    void MoveTo(Vec2 point) {
        InputQueue::TouchMoved(0, OnScreen(point));
        last_ = point;
        Step();
    }
    void Release() {
        InputQueue::TouchEnded(0, OnScreen(last_));
        Step();
    }
    void Tap(Vec2 point) {
        Press(last_ = point);
        Release();
    }
    void TakeTool() { Press(kTrayPlace); }
    /// Small movements round that point.
    void Rub(Vec2 point, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            MoveTo(point + Vec2{frame % 2 == 0 ? 0.15f : -0.15f, 0});
        }
    }

    static Vec2 OnScreen(Vec2 point) { return Camera::Main()->WorldToScreen(point); }
    static CuringPart& Stage() { return MiniGamesWithTable::inst()->cureSequence.front(); }
    static int Done(std::string_view task, int part = 0) {
        return On<WaitTaskWithParts>(task).taskParts.at(part).completedParts;
    }
    static bool Exists(std::string_view name) {
        return static_cast<bool>(World::FindNamed(name, Search::IncludeInactive));
    }

private:
    static std::string Objects(const Setup& setup) {
        std::string text = R"([{name: Salon,
  EarSalon: {frameScrollItems: Tray, returnToCityButton: Exit, newMiniGameProgressBar: Bar,
    curesToForceStart: [FORCED], gameColliders: [{zone: FreeZone, collider: Zone}],
    cureSequence: [{sequenceDropID: work, count_Parts: PARTS}, {sequenceDropID: after}]},
  children: [
    {name: Camera, Camera: {}, TouchScreen: {rootUICanvas: Interface}},
    {name: Exit, active: false},
    {name: Zone, BoxCollider: {size: [40, 40]}, children: [TASKS]},
    {name: InHand, active: false, ActionPoint: {}, IN_HAND},
    {name: Interface, layer: UI, Canvas: {}, children: [
      {name: Bar, UiImage: {catchesPointer: false}, MiniGameProgressBar: {bar: Exit, fillImage: .}},
      {name: Tray, at: [0, -800], UiRect: {size: 200}, ScrollView: {content: Row},
        FrameScrollItems: {nextDo: Exit, positionCircles: [Page]},
        children: [{name: Row, UiRect: {size: 200}, children: [
          {name: Page, UiRect: {size: 200}, UiImage: {}, TOOL mySequenceID: work, templateForPointer: InHand}}]}]}]}]}])";
        text = ReplaceAll(text, "TOOL",
                          setup.inHand.empty() ? "GameItemOnScroll: {"
                                               : "GameItemOnScrollDedicated: {needMatch: false,");
        text = ReplaceAll(text, "FORCED", setup.forced);
        text = ReplaceAll(text, "PARTS", std::to_string(setup.stageParts));
        text = ReplaceAll(text, "IN_HAND", setup.inHand);
        return ReplaceAll(ReplaceAll(text, "TASKS", setup.tasks), "\n", " ");
    }

    Vec2 last_;
    int checked_ = 0;
};

} // namespace wenla
