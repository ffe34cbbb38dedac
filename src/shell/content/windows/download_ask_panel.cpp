/*
 * Asks a yes or no question about a download and passes the answer to the caller's callbacks.
 * `Show` replaces both callbacks, writes the size into the text and opens the window; either
 * button then goes through `Answer`, which empties both events, raises the chosen one and closes
 * the window.
 */
#include "shell/content/windows/download_ask_panel.h"

#include "engine/core/text_tools.h"
#include "engine/localization/number_format.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"
#include "shell/content/download_manager.h"

namespace wenla {

using AddressableLoading::DownloadManager;

namespace {

constexpr float kBytesPerMebibyte = 1024 * 1024;
constexpr int kShownDecimals = 2;

} // namespace

void DownloadAskPanel::Describe(TypeTable<DownloadAskPanel>& type) {
    type.Base<WindowsManager>()
        .Required("sizeTextKey", &DownloadAskPanel::sizeTextKey)
        .Required("downloadSizeText", &DownloadAskPanel::downloadSizeText)
        .Field("onAgree", &DownloadAskPanel::onAgree)
        .Field("onDecline", &DownloadAskPanel::onDecline)
        .Operation("PressYesButton", &DownloadAskPanel::PressYesButton)
        .Operation("PressNoButton", &DownloadAskPanel::PressNoButton);
}

void DownloadAskPanel::Show(std::int64_t size, Callback<> acceptAction, Callback<> declineAction) {
    // Callbacks of an earlier showing that was never answered would otherwise run along with the
    // new ones.
    onAgree.RemoveAll();
    onDecline.RemoveAll();
    onAgree.Add(*this, std::move(acceptAction));
    onDecline.Add(*this, std::move(declineAction));
    // The division is done in floating point to keep the fraction: 5,767,168 bytes come to 5.5
    // mebibytes, shown with two decimals.
    const std::string mebibytes = FixedDecimals(static_cast<float>(size) / kBytesPerMebibyte, kShownDecimals);
    // "$$" brings its own space before the number and "%count" does not, so a text may write "$$"
    // right after a word.
    downloadSizeText->SetText(
        ReplaceAll(ReplaceAll(sizeTextKey.Text(), "%count", mebibytes), "$$", ' ' + mebibytes));
    ShowWindow(true);
}

void DownloadAskPanel::PressYesButton() {
    // The download is asked for before the caller's callback runs.
    DownloadManager::Instance->DownloadAllPacks();
    Answer(onAgree);
}

void DownloadAskPanel::Answer(const Event<>& answer) {
    // The caller goes on only once, though a second tap may land while the window shrinks.
    const Event<> listeners = answer;
    // `answer` refers to one of these two events, so after this line just the copy still knows the
    // listeners.
    onAgree.RemoveAll();
    onDecline.RemoveAll();
    listeners.Raise();
    CloseWindow();
}

} // namespace wenla
