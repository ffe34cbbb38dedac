/*
 * Follows one held LoadingOperation frame by frame and mirrors its progress in a bar and a text.
 * Show stores the operation and resets the widgets through SetComplete, and OnUpdate then polls
 * it. Once it is done, SetComplete swaps the bar for the completion text and sets paused_, which
 * stops the polling until the next Show.
 */
#include "shell/content/windows/download_progress_panel.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/text_tools.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {

using AddressableLoading::LoadingOperation;

namespace {

/// Of the whole bar, a second.
constexpr float kFillingSpeed = 0.3f;

} // namespace

void DownloadProgressPanel::Describe(TypeTable<DownloadProgressPanel>& type) {
    type.Base<WindowsManager>()
        .Required("bar", &DownloadProgressPanel::bar)
        .Required("fillImage", &DownloadProgressPanel::fillImage)
        .Required("downloadingText", &DownloadProgressPanel::downloadingText)
        .Required("downloadComplete", &DownloadProgressPanel::downloadComplete)
        .Required("downloadingString", &DownloadProgressPanel::downloadingString);
}

void DownloadProgressPanel::Show(LoadingOperation& operation) {
    correspondingOperation_ = Hold(operation);
    SetComplete(false);
    // Must come after SetComplete(false), which empties the bar. An operation already at 0.5 then
    // starts half full instead of creeping up from 0.
    fillImage->fill = operation.HasFailed() ? 0 : operation.GetProgress();
    ShowWindow(true);
}

void DownloadProgressPanel::SetComplete(bool complete) {
    paused_ = complete;
    fillImage->fill = complete ? 1 : 0;
    bar->SetActive(!complete);
    downloadingText->Owner().SetActive(!complete);
    downloadComplete->Owner().SetActive(complete);
}

void DownloadProgressPanel::OnUpdate() {
    if (paused_ || !correspondingOperation_) {
        return;
    }
    if (correspondingOperation_->IsDone()) {
        ProgressComplete();
        return;
    }
    const float progress = correspondingOperation_->GetProgress();
    const std::string percentage = Format("{}%", RoundToInt(progress * 100));
    downloadingText->SetText(
        ReplaceAll(ReplaceAll(downloadingString.Text(), "%count", percentage), "$$", percentage));
    // The bar trails the text: a jump from 0.2 to 0.8 takes two seconds to draw.
    fillImage->fill = MoveTowards(fillImage->fill, progress, kFillingSpeed * Time::Delta());
}

} // namespace wenla
