/// Opens the show's scene: it keeps the cover up until the wardrobe is loaded and the show is set up.
#pragma once

#include "engine/assets/address.h"
#include "engine/content/load_handle.h"
#include "engine/scene/component.h"

namespace wenla {

class CheckItemComplect;
class CompetitionSoundBox;
class ModelShow;
class QuestSystem;
class Sprite;
class SpriteRenderer;

class StartModelShowFromSelfScene final : public Component {
public:
    Ref<ModelShow> modelShow;
    Ref<SpriteRenderer> modelShowBackgroundImage;
    std::vector<Address<Sprite>> backgroundSprites;
    Ref<CheckItemComplect> chekPlayerComplect;
    Ref<QuestSystem> questSystem;
    Ref<CompetitionSoundBox> soundBox;
    /// The player can see the stage: time for the opening, whose animation starts the show.
    Event<> onCoverGone;
    int chosenBack = 0;

    /// Shows one of the backgrounds: the first at the first show, and then never the same twice running.
    void GetBack();

    static void Describe(TypeTable<StartModelShowFromSelfScene>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroyed() override { background_.Release(); }
    Routine SetUpShow();

    AssetLoad<Sprite> background_;
};

} // namespace wenla
