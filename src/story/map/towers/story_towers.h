/// The towers that let her in only when the story has something for her there.
#pragma once

#include "engine/localization/term.h"
#include "story/map/towers/scene_move_tower.h"

namespace wenla {

class LastCutScenePanel;

/// Plays the story's cut scene and then opens the cafe. Once the story is complete it replays the finale.
class CafeTower final : public SceneMoveTower {
public:
    Ref<LastCutScenePanel> afterStory;

    static void Describe(TypeTable<CafeTower>& type);

private:
    void OnTowerPress() override;
    void EnterAfterCutScene();
};

class GiftStoreTower final : public SceneMoveTower {
public:
    Term closedTextKey;

    static void Describe(TypeTable<GiftStoreTower>& type);

private:
    void OnTowerPress() override;
};

/// It must start inactive, so that its set is in place before it looks for its own place in it.
class CollegeTower final : public Tower {
public:
    Term textKeyForPopup;
    /// Takes its place once achievements have begun.
    Ref<Tower> conditionTower;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<CollegeTower>& type);

private:
    void OnStart() override;
    void OnTowerPress() override;
};

} // namespace wenla
