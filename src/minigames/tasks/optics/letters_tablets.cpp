/*
 * Shows one row of a reading chart at a time and changes rows while the chart is hidden. A change
 * runs as a routine on the table's runner: it hides the chart, holds the tools, swaps the row,
 * shows the chart and lets the tools go. The chart also collapses while the table reports a drag.
 * ReadFramesTable is separate and just passes a row number to its own animator.
 */
#include "minigames/tasks/optics/letters_tablets.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "shell/sound/sfx.h"
#include "shell/util/set_all_active.h"

namespace wenla {

namespace {

constexpr float kHiddenSeconds = 2;

// Both halves have to be undone together, so each call with true needs a later one with false, or
// the tools stay off and the tray frozen.
void HoldTools(bool held) {
    MiniGamesWithTable& table = *MiniGamesWithTable::inst();
    table.ChangeStateOfCurrentGions(!held);
    table.frameScrollItems->FreezeScroll(held);
}

} // namespace

void LettersTablets::Describe(TypeTable<LettersTablets>& type) {
    type.Required("tablets", &LettersTablets::tablets)
        .Field("showTablets", &LettersTablets::showTablets)
        .Field("hideTablets", &LettersTablets::hideTablets)
        .Operation("RefreshTablets", &LettersTablets::RefreshTablets)
        .Operation("Close", &LettersTablets::Close);
}

void LettersTablets::OnLoaded() {
    animator_ = Get<Animator>();
}

void LettersTablets::Validate(ContentCheck& check) const {
    if (check.Expect(static_cast<bool>(animator_), "the chart needs an Animator")) {
        animator_->ExpectParameters(check, {"Hidden", "Collapsed"});
    }
}

void LettersTablets::OnStart() {
    MiniGamesWithTable& table = *MiniGamesWithTable::inst();
    table.onBeginDragEvent.Add(*this, &LettersTablets::Collapse);
    table.onEndDragEvent.Add(*this, &LettersTablets::Expand);
    ShowRow(0);
}

void LettersTablets::Collapse() {
    animator_->SetBool("Collapsed", true);
}

void LettersTablets::Expand() {
    animator_->SetBool("Collapsed", false);
}

void LettersTablets::Close() {
    // Clears the fold first, so a chart closed in the middle of a drag does not come back
    // collapsed on that account.
    Expand();
    animator_->SetBool("Hidden", true);
    Sfx::Play(hideTablets);
}

void LettersTablets::RefreshTablets(int part) {
    // Returns at once; the row changes later, in the routine.
    MiniGamesWithTable::corRunner().StartRoutine(ChangeRow(part));
}

Routine LettersTablets::ChangeRow(int row) {
    Close();
    HoldTools(true);
    co_await Seconds(kHiddenSeconds);
    // The rows are swapped only after the two hidden seconds and before "Hidden" is cleared.
    ShowRow(row);
    animator_->SetBool("Hidden", false);
    Sfx::Play(showTablets);
    // The tools stay held for the showing too, for as long as the animator gives for its state.
    co_await Seconds(animator_->StateSeconds());
    HoldTools(false);
}

void LettersTablets::ShowRow(int row) {
    // Takes the old letters out of the list and switches them off, which leaves it empty for the
    // new row. The first call finds it empty already.
    SetAllActive(std::exchange(currentLetters_, {}), false);
    for (const Ref<SceneObject>& tablet : tablets) {
        // Rows count from 0: row 1 gathers the second child of each tablet.
        currentLetters_.emplace_back(tablet->Child(row));
    }
    SetAllActive(currentLetters_, true);
}

void ReadFramesTable::Describe(TypeTable<ReadFramesTable>& type) {
    type.Required("myAnim", &ReadFramesTable::myAnim)
        .Operation("ReadStringNumber", &ReadFramesTable::ReadStringNumber)
        .Operation("OnAnimEnd", &ReadFramesTable::OnAnimEnd)
        .Operation("SeyLettr", &ReadFramesTable::SeyLettr);
}

void ReadFramesTable::Validate(ContentCheck& check) const {
    myAnim->ExpectParameters(check, {"String"});
}

void ReadFramesTable::ReadStringNumber(int number) {
    myAnim->SetInt("String", number);
}

} // namespace wenla
