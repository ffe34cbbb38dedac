/*
 * Prepares the tray and the matching station when the game reaches certain stages. PrepareStage
 * handles the glasses, the laser and the drops, pressing the tray on by code and freezing or
 * freeing its scroll; the laser itself comes out after a delay. The stations are switched by small
 * operations that content can also call. OpticStageHelper adds a doll to the ordinary page change.
 */
#include "minigames/tasks/optics/optics_mini_game.h"

#include "engine/types/type_table.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "shell/util/set_all_active.h"

namespace wenla {

namespace {

constexpr int kGlassesStage = 2;
constexpr int kLaserStage = 4;
constexpr int kDropsStage = 5;
constexpr int kFittingStage = 9;
constexpr int kLensPage = 4;
/// The glasses come off in this time.
constexpr float kLaserDelaySeconds = 2;

} // namespace

void OpticsMiniGame::Describe(TypeTable<OpticsMiniGame>& type) {
    using Self = OpticsMiniGame;
    type.Base<DragSalonController>()
        .Field("lettersMiniGame", &Self::lettersMiniGame)
        .Required("GlassesMiniGame", &Self::GlassesMiniGame)
        .Required("laserMiniGame", &Self::laserMiniGame)
        .Field("daltonMiniGame", &Self::daltonMiniGame)
        .Operation("StartDioptricGame", &Self::StartDioptricGame)
        .Operation("StartLaserMiniGame", &Self::StartLaserMiniGame)
        .Operation("StartDaltronMiniGame", &Self::StartDaltronMiniGame);
}

// Each of the three branches calls PressOnNextFrame once, which is the number PagesTurnedByCode
// returns, so the two have to change together. Other stages need nothing here.
void OpticsMiniGame::PrepareStage() {
    // The stick is on the tray, which must stay put for as long as the laser is out.
    if (IsAtStage(kGlassesStage)) {
        SetAllActive(lettersMiniGame, true);
        frameScrollItems->FreezeScroll(false, &*laserMiniGame);
        frameScrollItems->PressOnNextFrame();
        StartDioptricGame();
    } else if (IsAtStage(kLaserStage)) {
        frameScrollItems->PressOnNextFrame();
        // The freeze is made in laserMiniGame's name, and the drops stage lifts it with the same
        // object.
        frameScrollItems->FreezeScroll(true, &*laserMiniGame);
        CallAfter(kLaserDelaySeconds, {*this, &OpticsMiniGame::StartLaserMiniGame});
    } else if (IsAtStage(kDropsStage)) {
        frameScrollItems->FreezeScroll(false, &*laserMiniGame);
        frameScrollItems->PressOnNextFrame();
    }
}

void OpticsMiniGame::StartDioptricGame() {
    SetAllActive(lettersMiniGame, false);
    GlassesMiniGame->SetActive(true);
}

void OpticsMiniGame::StartLaserMiniGame() {
    // Glasses and laser change places in one call, so the glasses stay active until the delay is
    // over.
    GlassesMiniGame->SetActive(false);
    laserMiniGame->SetActive(true);
}

void OpticsMiniGame::StartDaltronMiniGame() {
    if (daltonMiniGame) {
        daltonMiniGame->SetActive(true);
    }
}

void OpticStageHelper::Describe(TypeTable<OpticStageHelper>& type) {
    type.Base<StageChangeHelper>().Required("doll", &OpticStageHelper::doll);
}

void OpticStageHelper::ChangeStage(int frame) {
    StageChangeHelper::ChangeStage(frame);
    // Page 4 with numberNeedItem at 8 brings the doll out; at 9 she is left as she was, not
    // hidden.
    if (frame == kLensPage && MiniGamesWithTable::inst()->numberNeedItem != kFittingStage) {
        doll->SetActive(true);
    }
}

} // namespace wenla
